// SPDX-License-Identifier: GPL-3.0-or-later
#include "leaguenight.h"

#include "candidatepool.h"
#include "divisionselection.h"
#include "drawnclubs.h"
#include "leaguedraw.h"
#include "managervalues.h"
#include "namesuggestion.h"
#include "nationselection.h"
#include "seedwords.h"

#include <algorithm>

namespace clubdraw {

namespace {

// The bidirectional embedding, override and isolate marks, with the left-to-right, right-to-left
// and Arabic letter marks, are Unicode format characters (Cf), not controls (Cc), so the
// Other_Control test in hasControls would let them through without this check.
bool isBidiControl(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F || c == 0x061C;
}

// Converts to UCS-4 first so that a character outside the Basic Multilingual Plane is tested as
// one code point rather than as two surrogate halves. A name is refused if any character is in the
// Cc control category or is a bidirectional mark.
bool hasControls(const QString& name) {
    const QList<uint> characters = name.toUcs4();
    return std::any_of(characters.begin(), characters.end(), [](uint c) {
        return QChar::category(c) == QChar::Other_Control || isBidiControl(c);
    });
}

// The translated default row name. Numbers start at 1, so the row at index i is first offered
// number i + 1.
QString defaultName(int number) {
    return LeagueNight::tr("Manager %1").arg(number);
}

// The divisions `labels` name, added to `keys`; why not, or nothing.
LeagueProblem addLabelled(const Catalogue& catalogue, const QStringList& labels,
                          std::vector<DivisionKey>& keys) {
    // No labels means nothing is looked up, and the catalogue's divisions are not collected at
    // all.
    if (labels.isEmpty())
        return {};
    // Collected once and shared by every label in the loop.
    const DivisionList list = collectDivisions(catalogue);
    for (const QString& label : labels) {
        const LabelledDivisions found = divisionsLabelled(list, label);
        // Stops at the first unclear label. Keys already added for earlier labels stay in `keys`,
        // so a caller that must not keep half a result passes a copy, as follow() does with its
        // local source.
        if (!found.unclear.isEmpty()) {
            LeagueProblem problem(LeagueProblem::Kind::DivisionUnclear, label);
            problem.candidates = found.unclear;
            return problem;
        }
        if (found.keys.empty()) {
            LeagueProblem problem(LeagueProblem::Kind::NoSuchDivision, label);
            // The single nearest label becomes the only candidate, which leagueProblemText offers
            // through didYouMean.
            problem.candidates << nearestName(label, list.labels());
            return problem;
        }
        // Keys are appended as found; a division named by two labels is added twice.
        keys.insert(keys.end(), found.keys.begin(), found.keys.end());
    }
    return {};
}

} // namespace

// With an empty manager, only "club in division" is returned, without the "manager: " prefix.
QString LeagueText::clubLine(const QString& manager, const QString& club,
                             const QString& divisionLine) {
    //: A drawn club, then its division line: "Ajax in Holland, Eredivisie (level 1)"
    const QString line = tr("%1 in %2").arg(club, divisionLine);
    //: A manager's row: the manager, then the drawn club's line
    return manager.isEmpty() ? line : tr("%1: %2").arg(manager, line);
}

QString LeagueText::roundLine(int round) {
    //: Above a draw's result: how many draws of the evening came before
    return tr("Round %1").arg(round);
}

QString LeagueText::codeLine(const QString& code) {
    //: Last line of a copied or printed result
    return tr("Code: %1").arg(code);
}

// Only kind, available and rows are set; `normal`, `named` and the other fields keep their
// defaults.
LeagueProblem LeagueProblem::shortOf(Kind kind, int available, int rows) {
    LeagueProblem problem(kind);
    problem.available = available;
    problem.rows = rows;
    return problem;
}

// Maps each problem kind to one translated sentence. Kind::None gives an empty string, which
// callers can treat as no message.
QString leagueProblemText(const LeagueProblem& problem) {
    using Kind = LeagueProblem::Kind;
    switch (problem.kind) {
    case Kind::None:
        return {};
    case Kind::NameInvisible:
        return LeagueNight::tr("A manager's name needs something that can be seen.");
    case Kind::NameHasControls:
        return LeagueNight::tr("A manager's name cannot hold control characters.");
    case Kind::NameTaken:
        return LeagueNight::tr("Two rows cannot both be named \"%1\".").arg(problem.name);
    case Kind::TooFewRows:
        return LeagueNight::tr("A league needs at least %n manager(s).", "",
                               LeagueNight::minimumRows);
    case Kind::NothingToKeep:
        return LeagueNight::tr("Only a club that was drawn, and is not left out, can be kept.");
    case Kind::NoNationTicked:
        return LeagueNight::tr("No nation is ticked in the main window.");
    case Kind::NoDivisionSelected:
        return LeagueNight::tr("No division is selected in the division window.");
    case Kind::EveryRowKept:
        return LeagueNight::tr("Every row is kept: there is nothing to draw.");
    case Kind::TooFewClubs: {
        //: %1 is "N clubs", %2 is "N managers"
        QString text = LeagueNight::tr("Only %1 to draw from for %2: nothing was drawn.")
                           .arg(LeagueNight::tr("%n club(s)", "", problem.available),
                                LeagueNight::tr("%n manager(s)", "", problem.rows));
        // `normal` is set only by shortfall(), when the Normal database would offer more clubs
        // than the Minimum one did.
        if (problem.normal)
            text += u' ' + LeagueNight::tr("The Normal database has %n.", "", *problem.normal);
        return text;
    }
    case Kind::FewerThanTwo:
        return LeagueNight::tr("Only %n club(s) to draw from, and a draw needs %1 or more: "
                               "nothing was drawn.",
                               "", problem.available)
            .arg(minimumDrawSize);
    // Code problems are worded by codeProblemText, not here.
    case Kind::Code:
        return codeProblemText(problem.code);
    case Kind::MissingWord:
        return LeagueNight::tr("%1 has no word yet: every manager whose row is drawn adds one.")
            .arg(problem.name);
    case Kind::SealMismatch:
        return LeagueNight::tr("%1's word does not match %1's seal.").arg(problem.name);
    case Kind::SealMistyped:
        return LeagueNight::tr("%1's seal is mistyped: its check does not match.")
            .arg(problem.name);
    case Kind::CodeRowCount:
        //: %1 is the number of managers named
        return LeagueNight::tr("The code is for %n manager(s), not %1.", "", problem.rows)
            .arg(problem.named);
    // The same kind serves words and seals; aboutSeal picks which syntax the message asks for.
    case Kind::NoSuchManager:
        return problem.aboutSeal
                   ? LeagueNight::tr("The seal %1 names no manager of the draw: give NAME=SEAL "
                                     "with a manager's name.")
                         .arg(problem.name)
                   : LeagueNight::tr("The word %1 names no manager of the draw: give NAME=WORD "
                                     "with a manager's name.")
                         .arg(problem.name);
    case Kind::GivenTwice:
        return problem.aboutSeal ? LeagueNight::tr("%1 is given two seals.").arg(problem.name)
                                 : LeagueNight::tr("%1 is given two words.").arg(problem.name);
    // Candidates are joined as "a", "b", "c": the outer quotes are added here and the inner ones
    // come from the join separator.
    case Kind::DivisionUnclear:
        //: %2 lists the divisions, each in quotes
        return LeagueNight::tr("\"%1\" could mean more than one division: %2; give the name as "
                               "written.")
            .arg(problem.name, u'"' + problem.candidates.join(QStringLiteral("\", \"")) + u'"');
    case Kind::NoSuchDivision:
        // value(0) yields an empty string when there are no candidates, so didYouMean gets nothing
        // to suggest.
        return LeagueNight::tr("The catalogue has no division \"%1\"%2")
            .arg(problem.name, didYouMean(problem.candidates.value(0)));
    case Kind::SetupDiffers:
        return LeagueNight::tr("The setup code %1 is not this draw's: the managers, their order, "
                               "the clubs left out, what is drawn from or the catalogue differ.")
            .arg(problem.name);
    }
    // Reached only for a value outside the listed kinds, since each case returns.
    return {};
}

// A null seed source falls back to randomSeed. The night starts with minimumRows rows, each named
// by addRow with the first free default name.
LeagueNight::LeagueNight(const CatalogueLookup& lookup, SeedSource seeds)
    : m_lookup(lookup), m_seeds(seeds ? std::move(seeds) : SeedSource(randomSeed)) {
    for (int i = 0; i < minimumRows; ++i)
        addRow();
}

// In row order; default names count, since every row holds a name.
QStringList LeagueNight::managers() const {
    QStringList names;
    for (const LeagueRow& row : m_rows)
        names << row.manager;
    return names;
}

// Starts at rowCount() + 1 and counts up past taken names. For example, with rows "Manager 1" and
// "Manager 3", it tries 3, which is taken, then returns "Manager 4". The loop ends because only
// finitely many names are taken.
QString LeagueNight::unusedName() const {
    const QStringList names = managers();
    for (int number = rowCount() + 1;; ++number) {
        QString name = defaultName(number);
        if (!names.contains(name))
            return name;
    }
}

// Builds max(rowCount, names.size()) rows; for example, two names with rowCount 4 give four rows,
// the first two named. Names are checked as from the command line (row -1), so a blank name is
// refused, and duplicates are caught among the given names only.
LeagueProblem LeagueNight::setManagers(const QStringList& names, int rowCount) {
    std::vector<LeagueRow> rows(
        static_cast<std::size_t>(std::max<qsizetype>(rowCount, names.size())));
    QStringList taken;
    for (qsizetype i = 0; i < names.size(); ++i) {
        QString name;
        if (LeagueProblem problem = checkedName(-1, names[i], name))
            return problem;
        if (taken.contains(name))
            return LeagueProblem(LeagueProblem::Kind::NameTaken, name);
        taken << name;
        rows[static_cast<std::size_t>(i)].manager = name;
    }
    // Rows are committed only after every name has passed, so a refused name leaves the current
    // rows untouched.
    m_rows = std::move(rows);
    // Unnamed rows take the numbers no named row has.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (!m_rows[i].manager.isEmpty())
            continue;
        // managers() is recomputed on each try, so names given in this loop are seen. For example,
        // names ["Manager 3"] with rowCount 3: index 1 gets "Manager 2", and index 2 tries 3,
        // which is taken, so it gets "Manager 4".
        for (int number = static_cast<int>(i) + 1;; ++number) {
            if (!managers().contains(defaultName(number))) {
                m_rows[i].manager = defaultName(number);
                break;
            }
        }
    }
    // The stored code described the old rows, so it is dropped.
    forgetCode();
    return {};
}

// Appends an unnamed-by-hand row with no club, not kept, and returns its index.
int LeagueNight::addRow() {
    m_rows.push_back({unusedName(), std::nullopt, false, {}, {}, {}, {}});
    forgetCode();
    return rowCount() - 1;
}

// An index out of range is ignored without a problem. Removal is refused once only minimumRows
// rows remain.
LeagueProblem LeagueNight::removeRow(int row) {
    if (row < 0 || row >= rowCount())
        return {};
    if (rowCount() <= minimumRows)
        return LeagueProblem(LeagueProblem::Kind::TooFewRows);
    m_rows.erase(m_rows.begin() + row);
    forgetCode();
    return {};
}

void LeagueNight::insertRow(int at, LeagueRow row) {
    // An out-of-range position inserts at the nearer end. The row's name is not checked against
    // the others here.
    at = std::clamp(at, 0, rowCount());
    m_rows.insert(m_rows.begin() + at, std::move(row));
    forgetCode();
}

// Returns false only for an index out of range. A move onto itself succeeds without forgetting the
// code.
bool LeagueNight::moveRow(int from, int to) {
    if (from < 0 || to < 0 || from >= rowCount() || to >= rowCount())
        return false;
    if (from == to)
        return true;
    LeagueRow moved = std::move(m_rows[static_cast<std::size_t>(from)]);
    m_rows.erase(m_rows.begin() + from);
    // `to` indexes the vector after the erase. For example, from 0 to 2 in three rows: after the
    // erase there are two rows, and inserting at 2 puts the row last.
    m_rows.insert(m_rows.begin() + to, std::move(moved));
    forgetCode();
    return true;
}

// `row` is the row being renamed, or negative for names from the command line, which are not
// compared with the current rows.
LeagueProblem LeagueNight::checkedName(int row, const QString& name, QString& normalised) const {
    // As words are read: "José" typed either way, and "Ann " and "Ann", are
    // one name; tabs and line ends are blanks.
    normalised = normalisedName(name);
    // Empty after normalising covers both blank input and input made only of characters that
    // normalise away.
    if (normalised.isEmpty()) {
        // Blanked in the window, the row takes a default name; from the
        // command line a name must be given.
        if (row >= 0 && name.trimmed().isEmpty())
            return {};
        return LeagueProblem(LeagueProblem::Kind::NameInvisible, name);
    }
    if (hasControls(normalised))
        return LeagueProblem(LeagueProblem::Kind::NameHasControls, name);
    // Skipped when row < 0; setManagers checks duplicates among its own list instead.
    for (int i = 0; row >= 0 && i < rowCount(); ++i) {
        if (i != row && m_rows[static_cast<std::size_t>(i)].manager == normalised)
            return LeagueProblem(LeagueProblem::Kind::NameTaken, normalised);
    }
    return {};
}

// An index out of range is ignored without a problem.
LeagueProblem LeagueNight::renameRow(int row, const QString& name) {
    if (row < 0 || row >= rowCount())
        return {};
    QString normalised;
    if (LeagueProblem problem = checkedName(row, name, normalised))
        return problem;
    LeagueRow& r = m_rows[static_cast<std::size_t>(row)];
    if (normalised.isEmpty()) {
        // Its own number when free, as a new row would be named.
        r.manager.clear();
        const QString own = defaultName(row + 1);
        r.manager = managers().contains(own) ? unusedName() : own;
    } else {
        r.manager = normalised;
    }
    return {};
}

// Unkeeping is always allowed. Keeping needs a drawn club that is not on the leave-out list.
LeagueProblem LeagueNight::setKept(int row, bool kept) {
    if (row < 0 || row >= rowCount())
        return {};
    LeagueRow& r = m_rows[static_cast<std::size_t>(row)];
    if (kept && (!r.club || m_leaveOut.contains(*r.club)))
        return LeagueProblem(LeagueProblem::Kind::NothingToKeep);
    r.kept = kept;
    return {};
}

void LeagueNight::setSource(ClubSource source) {
    m_source = std::move(source);
}

void LeagueNight::setLeaveOut(LeaveOutList list) {
    m_leaveOut = std::move(list);
    // A kept row whose club is now left out loses only its kept flag; the club stays shown.
    for (LeagueRow& row : m_rows) {
        if (row.kept && row.club && m_leaveOut.contains(*row.club))
            row.kept = false;
    }
}

// A nation source with no tick, or a division source with nothing selected, is refused before any
// draw. Other sources pass.
LeagueProblem LeagueNight::sourceProblem() const {
    if (m_source.kind == ClubSource::Kind::Nations &&
        std::none_of(m_source.ticks.begin(), m_source.ticks.end(), [](bool t) { return t; }))
        return LeagueProblem(LeagueProblem::Kind::NoNationTicked);
    if (m_source.kind == ClubSource::Kind::Divisions && m_source.divisions.empty())
        return LeagueProblem(LeagueProblem::Kind::NoDivisionSelected);
    return {};
}

// A kept flag counts only together with a club, as keptRows() counts it.
bool LeagueNight::anyKept() const {
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const LeagueRow& row) { return row.kept && row.club; });
}

bool LeagueNight::anyDrawn() const {
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const LeagueRow& row) { return row.club.has_value(); });
}

// The source's pool with every left-out club removed, in the pool's order.
CandidatePool LeagueNight::revealPool() const {
    const CandidatePool all = m_source.pool(m_lookup.catalogue());
    CandidatePool pool;
    for (const Club& club : all.entries())
        if (!m_leaveOut.contains(club))
            pool.add(club);
    return pool;
}

int LeagueNight::clubsToDrawFrom() const {
    return clubsLeftIn(m_source.pool(m_lookup.catalogue()), m_leaveOut);
}

// Unkeeps every row first, so drawAgain makes a fresh first-round draw of all rows.
LeagueProblem LeagueNight::draw() {
    for (LeagueRow& row : m_rows)
        row.kept = false;
    return drawAgain();
}

// With `again` false the map is empty. Otherwise it maps each kept row with a club to that club,
// by row index.
KeptRows LeagueNight::keptRows(bool again) const {
    KeptRows kept;
    for (int i = 0; again && i < rowCount(); ++i) {
        const LeagueRow& row = m_rows[static_cast<std::size_t>(i)];
        if (row.kept && row.club)
            kept.emplace(i, *row.club);
    }
    return kept;
}

// Otherwise, any row holding a word or seal makes this a draw by every manager's word.
bool LeagueNight::byEveryWord(bool again) const {
    // The next round of a draw by every word is one too: it cannot fall
    // back to this computer's seed because the words were spent.
    if (again && m_seedKind == SeedKind::EveryManager && !m_code.isEmpty())
        return true;
    return std::any_of(m_rows.begin(), m_rows.end(), [](const LeagueRow& row) {
        return !row.word.isEmpty() || !row.seal.isEmpty();
    });
}

fair::DrawSetup LeagueNight::nextSetup(bool again) const {
    const KeptRows kept = keptRows(again);
    // A draw with rows kept is the next round; a fresh one is the first.
    const int round = kept.empty() ? 1 : m_round + 1;
    return fair::makeSetup(m_lookup, m_source, managers(), kept, m_leaveOut, round);
}

QString LeagueNight::nextSetupCode(bool again) const {
    return fair::setupCode(nextSetup(again));
}

// Returns the first row that is not kept and still lacks a word once normalised, or -1 when every
// drawn row has one.
int LeagueNight::nextWordRow(bool again) const {
    const KeptRows kept = keptRows(again);
    for (int i = 0; i < rowCount(); ++i) {
        if (!kept.contains(i) &&
            normalisedWords(m_rows[static_cast<std::size_t>(i)].word).isEmpty())
            return i;
    }
    return -1;
}

// Stored as given; words are normalised only where read. An index out of range is ignored.
void LeagueNight::setWord(int row, const QString& word) {
    if (row >= 0 && row < rowCount())
        m_rows[static_cast<std::size_t>(row)].word = word;
}

LeagueProblem LeagueNight::setSeal(int row, const QString& seal) {
    if (row < 0 || row >= rowCount())
        return {};
    LeagueRow& r = m_rows[static_cast<std::size_t>(row)];
    // A blank seal clears the row's seal. A non-blank seal must read as a seal code, or it is
    // refused and the old seal stays.
    if (!seal.trimmed().isEmpty() && !fair::readSealCode(seal))
        return LeagueProblem(LeagueProblem::Kind::SealMistyped, r.manager);
    r.seal = seal.trimmed();
    return {};
}

// Checks the source, then refuses when every row is kept. The seed comes from, in order of
// preference: every manager's word, the agreed words, then a fixed seed or this computer's seed
// source.
LeagueProblem LeagueNight::drawAgain() {
    if (LeagueProblem problem = sourceProblem())
        return problem;
    const KeptRows kept = keptRows(true);
    if (static_cast<int>(kept.size()) == rowCount())
        return LeagueProblem(LeagueProblem::Kind::EveryRowKept);
    const int round = kept.empty() ? 1 : m_round + 1;
    if (byEveryWord(!kept.empty())) {
        const fair::DrawSetup setup = nextSetup(true);
        // The setup is turned into its code and read back as bits, because seals are matched
        // against those bits.
        const QByteArray setupBits = *fair::readSetupCode(fair::setupCode(setup));
        QStringList words;
        for (int i = 0; i < rowCount(); ++i) {
            const LeagueRow& row = m_rows[static_cast<std::size_t>(i)];
            if (kept.contains(i)) {
                // A kept row adds an empty placeholder, so the words stay aligned with row
                // indexes.
                words << QString();
                continue;
            }
            if (normalisedWords(row.word).isEmpty())
                return LeagueProblem(LeagueProblem::Kind::MissingWord, row.manager);
            // A seal is optional; when one is given, the word must match it.
            if (!row.seal.isEmpty() &&
                !fair::sealMatches(row.seal, setupBits, row.manager, row.word))
                return LeagueProblem(LeagueProblem::Kind::SealMismatch, row.manager);
            words << row.word;
        }
        LeagueProblem problem =
            run(kept, fair::seedOf(setup, words, m_publicValue), SeedKind::EveryManager, round);
        // On a shortfall the words are not spent and stay in their rows, so the draw can be tried
        // again.
        if (problem)
            return problem;
        // Set after run(), because takeOutcome() clears it.
        m_setupCode = fair::setupCode(setup);
        // Spent: the next round needs fresh words, or whoever saw these could
        // foresee it.
        for (int i = 0; i < rowCount(); ++i) {
            LeagueRow& row = m_rows[static_cast<std::size_t>(i)];
            if (kept.contains(i))
                continue;
            // The word and seal move to usedWord and usedSeal, which proof() lists; the row is
            // left empty for the next round.
            row.usedWord = std::exchange(row.word, QString());
            row.usedSeal = std::exchange(row.seal, QString());
        }
        return {};
    }
    if (!normalisedWords(m_words).isEmpty()) {
        LeagueProblem problem = run(kept, seedFromWords(m_words), SeedKind::AgreedWords, round);
        if (!problem)
            m_usedWords = normalisedWords(m_words);
        return problem;
    }
    // A seed fixed by the plan wins over the seed source.
    return run(kept, m_seed ? *m_seed : m_seeds(), SeedKind::Random, round);
}

LeagueProblem LeagueNight::run(const KeptRows& kept, std::uint64_t seed, SeedKind kind, int round) {
    LeagueRequest request;
    request.seed = seed;
    request.source = m_source;
    request.rowCount = rowCount();
    request.kept = kept;
    request.seedKind = kind;
    request.round = round;
    const LeagueOutcome outcome = runLeagueDraw(request, m_lookup, m_leaveOut);
    // When nothing was drawn, the night's state is left unchanged and the shortfall is described.
    if (!outcome.result.drawn())
        return shortfall(outcome.result.outlook.available, outcome.result.rowsToDraw);
    takeOutcome(request, outcome);
    return {};
}

// Clears the setup code and used words, so callers that need them set them afterwards.
// outcome.result.clubs is read by row index for every row, so it must hold rowCount() entries.
void LeagueNight::takeOutcome(const LeagueRequest& request, const LeagueOutcome& outcome) {
    m_drawnRows.clear();
    m_setupCode.clear();
    m_usedWords.clear();
    for (int i = 0; i < rowCount(); ++i) {
        LeagueRow& row = m_rows[static_cast<std::size_t>(i)];
        row.kept = request.kept.contains(i);
        row.club = outcome.result.clubs[static_cast<std::size_t>(i)];
        // Only drawn rows are listed and lose the words of an earlier round; kept rows keep
        // theirs.
        if (!row.kept) {
            m_drawnRows.push_back(i);
            row.usedWord.clear();
            row.usedSeal.clear();
        }
    }
    m_code = outcome.code;
    m_seedKind = request.seedKind;
    m_round = request.round;
}

LeagueProblem LeagueNight::shortfall(int available, int rowsToDraw) const {
    // For example, one row to draw from a single club gives FewerThanTwo rather than TooFewClubs.
    if (rowsToDraw == 1 && available < minimumDrawSize)
        return LeagueProblem::shortOf(LeagueProblem::Kind::FewerThanTwo, available, rowsToDraw);
    LeagueProblem problem =
        LeagueProblem::shortOf(LeagueProblem::Kind::TooFewClubs, available, rowsToDraw);
    // The Minimum database may be what limits it.
    if (m_source.kind == ClubSource::Kind::Nations && m_source.database == DatabaseType::Minimum) {
        ClubSource normalSource = m_source;
        normalSource.database = DatabaseType::Normal;
        const CandidatePool normalPool = normalSource.pool(m_lookup.catalogue());
        // Counted as the draw counts: entries for one club, clubs for more.
        const int normal = rowsToDraw == 1 && m_leaveOut.isEmpty()
                               ? drawOutlook(normalPool, 1).available
                               : clubsLeftIn(normalPool, m_leaveOut);
        if (normal > available)
            problem.normal = normal;
    }
    return problem;
}

// The catalogue and leave-out list come from this night, not the code. The code supplies the
// source, row count, kept rows and outcome.
LeagueProblem LeagueNight::replay(const QString& code, bool exactRows) {
    const Replay replayed = replayLeagueDraw(code, m_lookup, m_leaveOut);
    if (replayed.problem != CodeProblem::None) {
        LeagueProblem problem(LeagueProblem::Kind::Code);
        problem.code = replayed.problem;
        return problem;
    }
    const int rows = replayed.request.rowCount;
    if (exactRows && rows != rowCount()) {
        // Reuses shortOf with available 0, so `rows` carries the code's row count and `named` the
        // current one.
        LeagueProblem problem = LeagueProblem::shortOf(LeagueProblem::Kind::CodeRowCount, 0, rows);
        problem.named = rowCount();
        return problem;
    }
    const LeagueResult& result = replayed.outcome.result;
    if (!result.drawn())
        return shortfall(result.outlook.available, result.rowsToDraw);
    m_dropped.clear();
    // Missing rows are added with default names. Rows beyond the code's count are recorded in
    // m_dropped before being cut off.
    while (rowCount() < rows)
        m_rows.push_back({unusedName(), std::nullopt, false, {}, {}, {}, {}});
    for (int i = rows; i < rowCount(); ++i)
        m_dropped << m_rows[static_cast<std::size_t>(i)].manager;
    m_rows.resize(static_cast<std::size_t>(rows));
    // The code's source replaces this night's source, so later rounds draw from what the code drew
    // from.
    m_source = replayed.request.source;
    takeOutcome(replayed.request, replayed.outcome);
    return {};
}

LeagueProblem LeagueNight::follow(const LeaguePlan& plan) {
    // The order matters: names, then the leave-out list, then either a replay or the source with
    // its labelled divisions, then words, the setup check and the draw.
    if (LeagueProblem problem = setManagers(plan.managers, plan.rowCount))
        return problem;
    setLeaveOut(plan.leaveOutFile.isEmpty()
                    ? LeaveOutList()
                    : LeaveOutList::read(plan.leaveOutFile, LeaveOutList::Missing::IsError));
    // Rows named by hand must be the code's rows.
    if (!plan.replay.isEmpty())
        return replay(plan.replay, !plan.managers.isEmpty());
    ClubSource source = plan.source;
    if (LeagueProblem problem =
            addLabelled(m_lookup.catalogue(), plan.divisionLabels, source.divisions))
        return problem;
    m_source = std::move(source);
    m_words = plan.words;
    m_seed = plan.seed;
    m_publicValue = plan.publicValue;
    // Stops before words are given or anything is drawn, leaving the source and seeds set for
    // reading the setup code.
    if (plan.setupOnly)
        return {};
    if (LeagueProblem problem = giveWords(plan.managerWords, plan.seals))
        return problem;
    // Compares the codes as parsed bits. A given code that cannot be read yields no value, so it
    // is reported as differing.
    if (!plan.setup.isEmpty() &&
        fair::readSetupCode(plan.setup) != fair::readSetupCode(nextSetupCode(false)))
        return LeagueProblem(LeagueProblem::Kind::SetupDiffers, plan.setup.trimmed());
    return draw();
}

// Both lists are matched to managers before any row changes. A mistyped seal, however, stops the
// loop after earlier rows have taken their words and seals.
LeagueProblem LeagueNight::giveWords(const QStringList& words, const QStringList& seals) {
    const ManagerValues wordsByRow = valuesByManager(managers(), words);
    if (wordsByRow.problem)
        return wordsByRow.problem;
    const ManagerValues sealsByRow = valuesByManager(managers(), seals, true);
    if (sealsByRow.problem)
        return sealsByRow.problem;
    for (int row = 0; row < rowCount(); ++row) {
        setWord(row, wordsByRow.byRow[row]);
        if (LeagueProblem problem = setSeal(row, sealsByRow.byRow[row]))
            return problem;
    }
    return {};
}

// Only the code is cleared; the setup code, words and round stay.
void LeagueNight::forgetCode() {
    m_code.clear();
}

// Words come from usedWord, so only rows drawn by every manager's word are listed. A public value
// shows only for that kind of draw.
DrawProof LeagueNight::proof() const {
    DrawProof proof;
    proof.kind = m_seedKind;
    proof.setupCode = m_setupCode;
    for (const LeagueRow& row : m_rows) {
        if (!row.usedWord.isEmpty())
            proof.words.push_back({row.manager, row.usedWord, row.usedSeal});
    }
    proof.publicValue = m_seedKind == SeedKind::EveryManager ? m_publicValue : QString();
    proof.agreedWords = m_usedWords;
    proof.code = m_code;
    return proof;
}

QStringList LeagueNight::proofLines() const {
    return LeagueText::proofLines(proof());
}

// The lines depend on the seed kind; the code line is always last.
QStringList LeagueText::proofLines(const DrawProof& proof) {
    QStringList lines;
    switch (proof.kind) {
    case SeedKind::EveryManager:
        lines << tr("Setup: %1").arg(proof.setupCode);
        for (const DrawProof::Word& word : proof.words)
            lines << (word.seal.isEmpty()
                          ? tr("%1's word: %2").arg(word.manager, word.word)
                          : tr("%1's word: %2, seal: %3").arg(word.manager, word.word, word.seal));
        // A public value that normalises to nothing is not shown.
        if (!normalisedWords(proof.publicValue).isEmpty())
            lines << tr("Public value: %1").arg(proof.publicValue);
        lines << tr("Drawn from every manager's word: clubdraw verify checks that nobody chose "
                    "the result.");
        break;
    case SeedKind::AgreedWords:
        // A replayed code holds the seed, not the words.
        if (!proof.agreedWords.isEmpty())
            lines << tr("Agreed words: %1").arg(proof.agreedWords);
        lines << tr("Drawn from one shared word: fair only if nobody brought it from home.");
        break;
    case SeedKind::Random:
        lines << tr("Drawn by this computer alone: nothing shows it was not drawn again until "
                    "someone liked it.");
        break;
    }
    lines << codeLine(proof.code);
    return lines;
}

// The round line appears only from round 2. Rows without a club are skipped, and the proof lines
// close the text.
QString LeagueNight::resultText() const {
    QString text;
    if (m_round > 1)
        text += LeagueText::roundLine(m_round) + u'\n';
    for (const LeagueRow& row : m_rows) {
        if (row.club)
            text +=
                LeagueText::clubLine(row.manager, row.club->name, divisionLine(*row.club)) + u'\n';
    }
    for (const QString& line : proofLines())
        text += line + u'\n';
    return text;
}

} // namespace clubdraw
