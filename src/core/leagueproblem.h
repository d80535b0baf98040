// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawcode.h"

#include <QString>

#include <optional>

namespace clubdraw {

// Why a league night refused a change or a draw. Carries what its text needs.
struct LeagueProblem {
    enum class Kind {
        None,
        NameInvisible,      // nothing in the name can be seen
        NameHasControls,    // control characters, which a terminal or a chat would act on
        NameTaken,          // another row has the name
        TooFewRows,         // a league has at least minimumRows
        NothingToKeep,      // the row has no club, or one left out
        NoNationTicked,     // drawing from nations, none ticked
        NoDivisionSelected, // drawing from divisions, none selected
        EveryRowKept,       // nothing left to draw
        TooFewClubs,        // fewer clubs than rows to draw
        FewerThanTwo,       // a draw needs minimumDrawSize clubs to choose from
        Code,               // a code that cannot be replayed
        CodeRowCount,       // the code is for another number of rows than those named
        MissingWord,        // a row to draw without its manager's word
        SealMismatch,       // a word that is not its seal's
        SealMistyped,       // a seal that is no seal of ours
        NoSuchManager,      // a word or seal given as NAME=VALUE for no row
        GivenTwice,         // two words, or two seals, for one row
        DivisionUnclear,    // a division's name that reads as several
        NoSuchDivision,     // a division's name that reads as none
        SetupDiffers,       // the setup code given is not the draw's
    };

    Kind kind = Kind::None;
    QString name; // the names, MissingWord and the seals: the manager; the text given
    // NoSuchManager, GivenTwice: a seal rather than a word
    bool aboutSeal = false;
    // DivisionUnclear: the divisions it could mean; NoSuchDivision: a suggestion
    QStringList candidates;
    int available = 0;         // TooFewClubs, FewerThanTwo
    int rows = 0;              // TooFewClubs, CodeRowCount: the rows to draw or the code's
    int named = 0;             // CodeRowCount
    std::optional<int> normal; // TooFewClubs: the clubs the Normal database would give
    CodeProblem code = CodeProblem::None;

    LeagueProblem() = default;
    explicit LeagueProblem(Kind kind, QString name = {}) : kind(kind), name(std::move(name)) {}
    static LeagueProblem shortOf(Kind kind, int available, int rows);

    explicit operator bool() const { return kind != Kind::None; }
    bool operator==(const LeagueProblem&) const = default;
};

} // namespace clubdraw
