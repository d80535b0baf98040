// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "candidatepool.h"
#include "catalogue.h"
#include "checkedbase32.h"
#include "divisionselection.h"
#include "nationselection.h"

#include <optional>
#include <vector>

namespace clubdraw {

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

        void write(BitWriter& out) const;
        // Sets in.failed() for anything write() would not write.
        static Coded read(BitReader& in);

        bool operator==(const Coded&) const = default;
    };

    Kind kind = Kind::Nations;
    NationTicks ticks{};                           // Nations only
    DatabaseType database = DatabaseType::Minimum; // Nations only
    std::vector<DivisionKey> divisions;            // Divisions only

    static ClubSource fromNations(const NationTicks& ticks, DatabaseType database);
    static ClubSource fromDivisions(std::vector<DivisionKey> divisions);

    // Its divisions that `divisions` lists, in the list's order.
    Coded coded(const DivisionList& divisions) const;
    // Nothing when an index lies past the list.
    static std::optional<ClubSource> fromCoded(const Coded& coded, const DivisionList& divisions);

    // The pool the windows would build for it.
    CandidatePool pool(const Catalogue& catalogue) const;

    bool operator==(const ClubSource&) const = default;
};

} // namespace clubdraw
