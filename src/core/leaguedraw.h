// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "candidatepool.h"
#include "drawnclubs.h"
#include "leaveoutlist.h"
#include "randomsource.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

namespace clubdraw {

// Rows a league keeps while it draws again for the others: row (from 0) to
// the club it holds.
using KeptRows = std::map<int, Club>;

// The clubs a draw chooses from: the pool's different clubs, less those left
// out. What the window shows as the pool's size.
int clubsLeftIn(const CandidatePool& pool, const LeaveOutList& leaveOut);

struct LeagueResult {
    std::vector<Club> clubs; // one per row; empty when there is a shortfall
    // Of the clubs the rows not kept are drawn from; `available` is counted
    // for a shortfall only (clubsLeftIn() counts for the window).
    DrawOutlook outlook{};
    int rowsToDraw = 0; // the rows not kept

    bool drawn() const { return outlook.shortfall == DrawOutlook::Shortfall::None; }
};

// Draws a club for every row not kept: all different, none that a kept row
// holds, none left out. Kept rows hold their clubs. The rows drawn take
// their clubs as drawClubs() gives them, in row order, so one unkept row
// with nothing left out lands as a single draw does.
LeagueResult drawLeague(const CandidatePool& pool, int rowCount, const KeptRows& kept,
                        const LeaveOutList& leaveOut, RandomSource& random);

} // namespace clubdraw
