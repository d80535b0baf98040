// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "club.h"
#include "clubsource.h"
#include "drawcode.h"
#include "leaguedraw.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace clubdraw {

class CatalogueLookup;
class LeaveOutList;

// A draw that nobody can steer. Everything the result depends on but the
// randomness is fixed first, as the setup, and its code posted; then every
// manager adds a word, and the seed needs all of them. Whoever keeps a word
// back until the others are fixed makes the result unforeseeable to all.
namespace fair {

// What the seed, the seals and the setup code are made under: a later
// format gives other codes, never the same ones for other rules.
inline constexpr int formatVersion = 2;

// Everything a draw depends on but the randomness.
struct DrawSetup {
    QByteArray catalogueDigest; // SHA-256 of the catalogue's clubs
    ClubSource source;
    QStringList managers; // in row order
    KeptRows kept;
    std::vector<ClubIdentity> leftOut; // those of the catalogue, each once, sorted
    int round = 1;

    bool operator==(const DrawSetup&) const = default;
};

// The setup of a draw from the league's state: the clubs left out that
// the catalogue holds count, in any order, as in a draw code.
DrawSetup makeSetup(const CatalogueLookup& lookup, const ClubSource& source,
                    const QStringList& managers, const KeptRows& kept, const LeaveOutList& leaveOut,
                    int round);

// SHA-256 over every field, each told apart from the next by its length.
QByteArray setupDigest(const DrawSetup& setup);
// The setup's code: 100 bits of its digest, checked. Short enough to post,
// long enough that nobody finds a second setup with the same code.
QString setupCode(const DrawSetup& setup);
// The 100 bits a setup code holds; nothing for a mistyped one or one of
// another format.
std::optional<QByteArray> readSetupCode(const QString& code);

// A secret word made by the system's random source: 100 bits, in groups of
// five, so nobody finds it from its seal by trial.
QString makeSecretWord();
// The seal of a word: it binds the word to this setup and this manager, so
// it cannot be copied from another manager or another evening.
QString sealOf(const QByteArray& setupBits, const QString& manager, const QString& word);
// The bits a seal holds; nothing for a mistyped one.
std::optional<QByteArray> readSealCode(const QString& seal);
// Whether `seal` is the seal of `word`; the seal may be typed in any case,
// with or without dashes.
bool sealMatches(const QString& seal, const QByteArray& setupBits, const QString& manager,
                 const QString& word);

// The seed: SHA-256 over the format, the setup's digest, every row's word
// (normalised as agreed words are; empty for a kept row) and the public
// value, each with its length.
std::uint64_t seedOf(const DrawSetup& setup, const QStringList& words, const QString& publicValue);

// What checking a fair draw found.
struct Verdict {
    enum class Kind {
        Holds,        // the draw is what every manager's word made
        CodeProblem,  // the draw code cannot be read or replayed
        NotFair,      // the draw code is of a draw without every manager's word
        RowsDiffer,   // the managers named are not the code's rows
        SetupDiffers, // the setup code is not that of the draw
        MissingWord,  // a drawn row without a word
        SealMismatch, // a word that is not its seal's
        SeedDiffers,  // the code's seed did not come from these words
    };
    Kind kind = Kind::Holds;
    QString manager; // MissingWord, SealMismatch
    CodeProblem code = CodeProblem::None;
    int round = 0;           // Holds: the draw's round
    std::vector<Club> clubs; // Holds: one per row
};

// Checks a fair draw from what its result holds: the setup code, the draw
// code, the managers in row order with their words and seals (empty where
// there was none), and the public value.
Verdict verify(const CatalogueLookup& lookup, const LeaveOutList& leaveOut,
               const QString& setupCode, const QString& drawCode, const QStringList& managers,
               const QStringList& words, const QStringList& seals, const QString& publicValue);

class FairText {
    Q_DECLARE_TR_FUNCTIONS(FairText)

public:
    static QString verdictText(const Verdict& verdict);
};

} // namespace fair

} // namespace clubdraw
