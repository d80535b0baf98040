// SPDX-License-Identifier: GPL-3.0-or-later
#include "leaguedraw.h"

#include "clubidentityset.h"
#include "nationselection.h"

#include <algorithm>

namespace clubdraw {

namespace {

// The clubs left out and those kept rows hold. Views into both: they
// outlive the draw.
ClubIdentitySet barredClubs(const LeaveOutList& leaveOut, const KeptRows& kept,
                            std::size_t poolSize) {
    ClubIdentitySet barred;
    // Room for the pool too: a draw of several adds its clubs.
    barred.reserve(leaveOut.lines().size() + kept.size() + poolSize);
    for (const ClubIdentity& identity : leaveOut.lines())
        barred.insert(identity);
    for (const auto& [row, club] : kept)
        barred.insert(club);
    return barred;
}

} // namespace

int clubsLeftIn(const CandidatePool& pool, const LeaveOutList& leaveOut) {
    ClubIdentitySet barred = barredClubs(leaveOut, {}, pool.entries().size());
    return static_cast<int>(entriesToChooseFrom(pool, minimumDrawSize, barred).size());
}

LeagueResult drawLeague(const CandidatePool& pool, int rowCount, const KeptRows& kept,
                        const LeaveOutList& leaveOut, RandomSource& random) {
    LeagueResult result;
    result.rowsToDraw = rowCount - static_cast<int>(kept.size());
    if (result.rowsToDraw <= 0) {
        // Nothing to draw: every row keeps its club.
        result.outlook = {DrawOutlook::Shortfall::None, 0};
        for (const auto& [row, club] : kept)
            result.clubs.push_back(club);
        return result;
    }
    // Entries in pool order, barred clubs dropped, so drawClubs() chooses as
    // it does for a single draw.
    ClubIdentitySet barred = barredClubs(leaveOut, kept, pool.entries().size());
    std::vector<const Club*> entries = entriesToChooseFrom(pool, result.rowsToDraw, barred);
    const int available = static_cast<int>(entries.size());
    std::vector<Club> drawn = drawClubs(std::move(entries), result.rowsToDraw, random);
    if (drawn.empty()) {
        result.outlook = drawOutlook(available, result.rowsToDraw);
        return result;
    }
    // Found by drawClubs() already; not counted twice.
    result.outlook = {DrawOutlook::Shortfall::None, -1};
    auto next = drawn.begin();
    for (int row = 0; row < rowCount; ++row) {
        const auto keptRow = kept.find(row);
        if (keptRow != kept.end())
            result.clubs.push_back(keptRow->second);
        else
            result.clubs.push_back(std::move(*next++));
    }
    return result;
}

} // namespace clubdraw
