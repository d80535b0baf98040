// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "candidatepool.h"
#include "catalogue.h"
#include "checkedbase32.h"
#include "divisionselection.h"
#include "nationselection.h"

#include <QByteArray>
#include <QStringView>

#include <optional>
#include <vector>

namespace clubdraw {

// No pyramid is deeper; a draw code holds no level beyond it.
constexpr int maxLevel = 9999;

// A division's level: the first whole number in its level text, whatever
// blanks or words stand around it (" (level 1)"); nothing when it holds none
// or its number lies past maxLevel. Only ASCII digits count.
std::optional<int> levelOf(QStringView levelText);

// Levels from `from` to `to`; 0 leaves that end open.
struct LevelRange {
    int from = 0;
    int to = 0;

    bool isAny() const { return from == 0 && to == 0; }
    // A division of no level is in no range but the open one.
    bool holds(std::optional<int> level) const {
        return isAny() || (level && (from == 0 || *level >= from) && (to == 0 || *level <= to));
    }
    bool operator==(const LevelRange&) const = default;
};

// A range as a user writes it: "3" (that level alone), "2-5", "3-" (3 and
// every level after it) or "-2" (up to 2), each level 1 to maxLevel,
// the first never past the second. An en dash may stand for the hyphen.
// Nothing for anything else ("5-2", "0", "x", "2-3-4", "-").
std::optional<LevelRange> levelRangeNamed(QStringView text);

// Where a draw takes its clubs from: the nations ticked in the main window
// with its database choice, or the divisions selected in the division window.
struct ClubSource {
    enum class Kind { Nations, Divisions };

    // The source as a draw code holds it: divisions by their place in the
    // catalogue's list, so a code needs no division names.
    struct Coded {
        Kind kind = Kind::Nations;
        NationTicks ticks{};                           // Nations only
        DatabaseType database = DatabaseType::Minimum; // Nations only
        std::vector<int> divisionIndexes;              // Divisions only, ascending
        LevelRange levels; // written by the draw code's later versions only

        void write(BitWriter& out) const;
        // Sets in.failed() for anything write() would not write.
        static Coded read(BitReader& in);

        bool operator==(const Coded&) const = default;
    };

    Kind kind = Kind::Nations;
    NationTicks ticks{};                           // Nations only
    DatabaseType database = DatabaseType::Minimum; // Nations only
    std::vector<DivisionKey> divisions;            // Divisions only
    LevelRange levels;

    static ClubSource fromNations(const NationTicks& ticks, DatabaseType database);
    static ClubSource fromDivisions(std::vector<DivisionKey> divisions);

    // Its divisions that `divisions` lists, in the list's order.
    Coded coded(const DivisionList& divisionList) const;
    // Nothing when an index lies past the list.
    static std::optional<ClubSource> fromCoded(const Coded& coded,
                                               const DivisionList& divisionList);

    // The pool the windows would build for it, within the levels.
    CandidatePool pool(const Catalogue& catalogue) const;
    // Every field, each told from the next, the divisions in one order: what
    // a setup of a fair draw holds of it.
    QByteArray canonicalBytes() const;

    bool operator==(const ClubSource&) const = default;
};

} // namespace clubdraw
