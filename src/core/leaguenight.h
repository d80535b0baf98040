// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "candidatepool.h"
#include "cataloguelookup.h"
#include "club.h"
#include "clubsource.h"
#include "drawcode.h"
#include "fairdraw.h"
#include "leaguecode.h"
#include "leagueproblem.h"
#include "leaveoutlist.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace clubdraw {

// One manager's row: the name is never empty, the club is the latest draw's.
struct LeagueRow {
    QString manager;
    std::optional<Club> club;
    bool kept = false;
    // For a draw by every manager's word: the word (and seal, if one was
    // posted) for the next draw, and those the latest draw used.
    QString word;
    QString seal;
    QString usedWord;
    QString usedSeal;

    bool operator==(const LeagueRow&) const = default;
};

// What a result shows of how its draw was made: the words, seals and setup
// of a fair draw, or the agreed words, and the code.
struct DrawProof {
    struct Word {
        QString manager;
        QString word;
        QString seal;
    };
    SeedKind kind = SeedKind::Random;
    QString setupCode;
    std::vector<Word> words; // the rows drawn, in row order
    QString publicValue;
    QString agreedWords;
    QString code;
};

// How a drawn club reads, in the window's copied result and on the command line.
class LeagueText {
    Q_DECLARE_TR_FUNCTIONS(LeagueText)

public:
    // "Ann: Ajax in Holland, Eredivisie (level 1)"; without a manager, the
    // club and its division line alone.
    static QString clubLine(const QString& manager, const QString& club,
                            const QString& divisionLine);
    // "Round 3", above a result after the first round.
    static QString roundLine(int round);
    // "Code: …", the last line of a printed or copied result.
    static QString codeLine(const QString& code);
    // The lines under a result's clubs, the code last.
    static QStringList proofLines(const DrawProof& proof);
};

// A draw as the command line asks for it, each part as it was given;
// LeagueNight::follow() checks it whole against the catalogue.
struct LeaguePlan {
    QStringList managers;       // the named rows
    int rowCount = 1;           // the rows past the named ones take default names
    QString leaveOutFile;       // none when empty
    QString replay;             // a draw's code, which fixes everything below
    ClubSource source;          // by division, its divisions are those labelled
    QStringList divisionLabels; // as the division window lists them
    QString words;              // agreed words, which give the seed
    std::optional<std::uint64_t> seed;
    // A draw by every manager's word: "NAME=WORD", "NAME=SEAL".
    QStringList managerWords;
    QStringList seals;
    QString publicValue;
    QString setup;          // the setup code posted before the words
    bool setupOnly = false; // the setup is all that is wanted: draw nothing
};

// The text of a problem, for the window and the command line alike.
QString leagueProblemText(const LeagueProblem& problem);

// One evening's league: the managers' rows, where the clubs come from, the
// agreed words and the clubs left out, and the rules every front end shares.
// The lookup must outlive it.
class LeagueNight {
    Q_DECLARE_TR_FUNCTIONS(LeagueNight)

public:
    // One club is no league.
    static constexpr int minimumRows = 2;

    // A seed for a draw without words; the system's by default.
    using SeedSource = std::function<std::uint64_t()>;

    explicit LeagueNight(const CatalogueLookup& lookup, SeedSource seeds = {});

    const CatalogueLookup& lookup() const { return m_lookup; }
    const std::vector<LeagueRow>& rows() const { return m_rows; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    QStringList managers() const;

    // The default name of a new row: "Manager N" with the lowest N from the
    // row count up that no row has.
    QString unusedName() const;
    // Rows from the command line: each named, or unnamed (empty) for a
    // default name. Replaces every row.
    LeagueProblem setManagers(const QStringList& names, int rowCount);
    // Adds a row at the end with unusedName(); its index.
    int addRow();
    LeagueProblem removeRow(int row);
    // Puts a row back where it was, as an undone Remove does.
    void insertRow(int at, LeagueRow row);
    // False when either row is out of range.
    bool moveRow(int from, int to);
    // A blank name gives the row a default one.
    LeagueProblem renameRow(int row, const QString& name);
    LeagueProblem setKept(int row, bool kept);

    const ClubSource& source() const { return m_source; }
    void setSource(ClubSource source);
    const QString& words() const { return m_words; }
    void setWords(const QString& words) { m_words = words; }
    // Each manager's word for the next draw, and its seal when one was
    // posted first. Any of them makes the draw one by every manager's word.
    void setWord(int row, const QString& word);
    LeagueProblem setSeal(int row, const QString& seal);
    // A text known only after every word is in, such as lottery numbers.
    const QString& publicValue() const { return m_publicValue; }
    void setPublicValue(const QString& value) { m_publicValue = value; }
    // Whether the next draw (the next round when `again`) needs every
    // manager's word.
    bool byEveryWord(bool again = false) const;
    // The setup of the next draw: Draw (round 1) or Draw again (the next round,
    // with the rows kept).
    fair::DrawSetup nextSetup(bool again) const;
    QString nextSetupCode(bool again) const;
    void setSeed(std::optional<std::uint64_t> seed) { m_seed = seed; }
    // The first row the next draw still needs a word for, or -1; a word of
    // blanks is none, as the draw reads it.
    int nextWordRow(bool again) const;

    const LeaveOutList& leaveOut() const { return m_leaveOut; }
    // A club left out is never kept: rows that kept one are kept no more.
    void setLeaveOut(LeaveOutList list);

    // Whether a row keeps its club, so that Draw again is the next round.
    bool anyKept() const;
    // Whether a row holds a club of the latest draw.
    bool anyDrawn() const;
    // The clubs a reveal flickers through: the source's, none left out.
    CandidatePool revealPool() const;

    // NoNationTicked or NoDivisionSelected, or none.
    LeagueProblem sourceProblem() const;
    // The clubs a draw chooses from, those left out not counted.
    int clubsToDrawFrom() const;

    // Draws every row afresh; drawAgain() keeps the rows kept. On success the
    // rows hold their clubs and code() the draw's code.
    LeagueProblem draw();
    LeagueProblem drawAgain();
    // Replays a code: the rows follow it, growing with default names or
    // losing the last ones. `exactRows` refuses a code for another number of
    // rows instead (the command line, whose rows are named by hand).
    LeagueProblem replay(const QString& code, bool exactRows = false);
    // Replaces the rows, the source, the words and the clubs left out with
    // those of `plan`, then draws or replays as it asks (nothing for a setup
    // alone). Throws a RunError when the list of clubs left out cannot be read.
    LeagueProblem follow(const LeaguePlan& plan);
    // Each manager's word and seal, given as "NAME=VALUE", onto the rows.
    LeagueProblem giveWords(const QStringList& words, const QStringList& seals);

    // How the latest draw got its seed, its round and its setup code (for
    // a draw by every word).
    SeedKind seedKind() const { return m_seedKind; }
    int round() const { return m_round; }
    const QString& setupCode() const { return m_setupCode; }

    // The latest draw's code; empty until a draw, and after rows were added,
    // removed or moved, since it replays the rows as drawn.
    const QString& code() const { return m_code; }
    // The rows the latest draw gave a new club, in row order.
    const std::vector<int>& drawnRows() const { return m_drawnRows; }
    // The rows replay() took away, by name, since the code had fewer.
    const QStringList& rowsDropped() const { return m_dropped; }

    // What proves how the latest draw was made, then its code: the lines
    // under its clubs.
    QStringList proofLines() const;
    DrawProof proof() const;
    // "Copy the result": the round, a line per row, then the proof lines.
    QString resultText() const;

private:
    LeagueProblem checkedName(int row, const QString& name, QString& normalised) const;
    LeagueProblem run(const KeptRows& kept, std::uint64_t seed, SeedKind kind, int round);
    KeptRows keptRows(bool again) const;
    void takeOutcome(const LeagueRequest& request, const LeagueOutcome& outcome);
    LeagueProblem shortfall(int available, int rowsToDraw) const;
    void forgetCode();

    const CatalogueLookup& m_lookup;
    SeedSource m_seeds;
    std::vector<LeagueRow> m_rows;
    ClubSource m_source;
    QString m_words;
    std::optional<std::uint64_t> m_seed;
    LeaveOutList m_leaveOut;
    QString m_usedWords; // the agreed words the latest draw was made from
    QString m_publicValue;
    QString m_code;
    QString m_setupCode;
    SeedKind m_seedKind = SeedKind::Random;
    int m_round = 0;
    std::vector<int> m_drawnRows;
    QStringList m_dropped;
};

} // namespace clubdraw
