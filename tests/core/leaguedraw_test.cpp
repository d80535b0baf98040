// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clubsource.h"
#include "core/leaguedraw.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

// Tests drawLeague on a pool built by englandSource over twoNations, with clubs picked by
// twoNationsClub index. The first test runs a table of rule rows, each over 50 seeds. Across every
// row it checks four rules: the draw succeeds with exactly the requested rows, no club identity
// appears twice, each kept row holds its club at its index, and no other row holds a left-out
// club. The second test leaves out too many clubs and checks that the result reports the
// shortfall's numbers and holds no clubs.
struct RuleRow {
    const char* name;
    int rows;
    KeptRows kept;
    std::vector<int> leftOut;
};

// Whatever the seed: no club twice, kept rows as they were, nothing left
// out, and not a club a kept row holds.
TEST(LeagueDraw, honoursKeptRowsAndClubsLeftOut) {
    // Ten clubs left out leave two in the shortfall test below, so the pool holds twelve. In the
    // last row, leaving out clubs 0 to 7 leaves four; club 11 is kept at row 2, so exactly three
    // clubs remain for the other three rows.
    const std::vector<RuleRow> rows{
        {"all drawn", 12, {}, {}},
        {"kept rows", 5, {{0, twoNationsClub(3)}, {4, twoNationsClub(7)}}, {}},
        {"left out", 6, {}, {0, 1, 2, 3, 4, 5}},
        {"both, pool just enough", 4, {{2, twoNationsClub(11)}}, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    const CandidatePool pool = englandSource().pool(twoNations());
    for (const RuleRow& row : rows) {
        LeaveOutList leaveOut;
        for (const int i : row.leftOut)
            leaveOut.add(twoNationsClub(i));
        // Fifty seeds run each rule over many random orders, not just one that happens to pass.
        for (std::uint64_t seed = 0; seed < 50; ++seed) {
            SeededRandomSource random(seed);
            const LeagueResult result = drawLeague(pool, row.rows, row.kept, leaveOut, random);
            // ASSERT, not EXPECT: the loop below indexes result.clubs up to row.rows, so a failed
            // or short draw must stop the test first.
            ASSERT_TRUE(result.drawn()) << row.name;
            ASSERT_EQ(static_cast<int>(result.clubs.size()), row.rows) << row.name;
            // Duplicates are judged by clubIdentity, so two clubs with the same identity count as
            // the same club.
            QSet<ClubIdentity> seen;
            for (int r = 0; r < row.rows; ++r) {
                const Club& drawn = result.clubs[static_cast<std::size_t>(r)];
                EXPECT_FALSE(seen.contains(clubIdentity(drawn))) << row.name;
                seen.insert(clubIdentity(drawn));
                const auto kept = row.kept.find(r);
                if (kept != row.kept.end())
                    EXPECT_EQ(drawn, kept->second) << row.name;
                else
                    EXPECT_FALSE(leaveOut.contains(drawn)) << row.name;
            }
        }
    }
}

// Too few clubs: both numbers, and nothing drawn.
TEST(LeagueDraw, aShortfallGivesBothNumbersAndNoClubs) {
    const CandidatePool pool = englandSource().pool(twoNations());
    LeaveOutList leaveOut;
    for (int i = 0; i < 10; ++i)
        leaveOut.add(twoNationsClub(i));
    EXPECT_EQ(clubsLeftIn(pool, leaveOut), 2);
    SeededRandomSource random(1);
    // Worked case: four rows with row 0 kept, so three rows to draw. Of the two clubs left in,
    // club 10 is already held by the kept row, so one is available, and 1 is less than 3.
    const LeagueResult result = drawLeague(pool, 4, {{0, twoNationsClub(10)}}, leaveOut, random);
    EXPECT_FALSE(result.drawn());
    EXPECT_TRUE(result.clubs.empty());
    EXPECT_EQ(result.outlook.available, 1); // club 10 is kept, so club 11 is left
    EXPECT_EQ(result.rowsToDraw, 3);
}

} // namespace
