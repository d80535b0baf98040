// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cataloguelookup.h"
#include "clubsource.h"
#include "drawcode.h"
#include "leaguedraw.h"
#include "leaveoutlist.h"

#include <QString>

#include <cstdint>

namespace clubdraw {

// What a draw is asked for; with the catalogue and the list left out it
// decides the result.
struct LeagueRequest {
    std::uint64_t seed = 0;
    ClubSource source;
    int rowCount = 1;
    KeptRows kept;
    SeedKind seedKind = SeedKind::Random;
    int round = 1;
    // A code read back is made again in its own version, so an old code
    // replays to itself.
    int codeVersion = DrawCode::currentVersion;
};

struct LeagueOutcome {
    LeagueResult result;
    // Empty when nothing was drawn, and when no code can carry the request:
    // every row kept, or a kept club outside the source's pool, left out or
    // held by two rows.
    QString code;
};

// The draw with SeededRandomSource(seed), and its code.
LeagueOutcome runLeagueDraw(const LeagueRequest& request, const CatalogueLookup& lookup,
                            const LeaveOutList& leaveOut);

// The code of a request; kept clubs must be clubs of the catalogue.
DrawCode makeDrawCode(const LeagueRequest& request, const CatalogueLookup& lookup,
                      const LeaveOutList& leaveOut);

struct CodeReading {
    CodeProblem problem = CodeProblem::None;
    LeagueRequest request; // when problem is None
};

// A code checked whole against the catalogue and the list left out: its
// fingerprints, then that everything in it is what runLeagueDraw() makes a
// code of. Anything else is Mistyped, so a request read is safe to draw,
// and makeDrawCode() gives the same code back.
CodeReading readLeagueCode(const QString& text, const CatalogueLookup& lookup,
                           const LeaveOutList& leaveOut);

struct Replay {
    CodeProblem problem = CodeProblem::None;
    LeagueRequest request; // rebuilt from the code, when problem is None
    LeagueOutcome outcome;
};

// Replays a code: the same clubs for the same rows, or why not.
Replay replayLeagueDraw(const QString& text, const CatalogueLookup& lookup,
                        const LeaveOutList& leaveOut);

} // namespace clubdraw
