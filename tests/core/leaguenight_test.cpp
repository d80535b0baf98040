// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/leaguenight.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

using Kind = LeagueProblem::Kind;

// Tests LeagueNight, which holds a night's managers in rows, along with a club source, words,
// seals and kept rows, and draws clubs into a code that can be replayed. The fixture is a static
// catalogue of six level-1 and two level-2 clubs from one nation, a lookup shared by every night,
// and night(), which builds a night with a fixed seed source and a Minimum source. The tests cover
// the naming rules for rows, why a draw fails, plans from the command line checked against the
// catalogue, how kept rows and left-out clubs agree, replaying codes, changes that clear the code,
// seeds taken from words, and which row's word is needed next.
const Catalogue& sixClubs() {
    static const Catalogue catalogue = [] {
        QStringList lines;
        for (const char* club : {"Arsenal", "Chelsea", "Everton", "Fulham", "Leeds", "Wimbledon"})
            lines << line("England", "Premier", "(level 1)", 0, club);
        // Normal only: a Minimum draw cannot reach it.
        lines << line("England", "First", "(level 2)", 1, "Bolton");
        lines << line("England", "First", "(level 2)", 1, "Stockport");
        return catalogueOf(lines);
    }();
    return catalogue;
}

// Built once and shared by every night in these tests.
const CatalogueLookup& lookup() {
    static const CatalogueLookup lookup(sixClubs());
    return lookup;
}

// Rows are added until there are `rows`; if the night already has that many, none are added.
LeagueNight night(int rows = 2) {
    // Seed source 5 is fixed, so a draw without words gives the same clubs each time.
    LeagueNight n(lookup(), [] { return std::uint64_t{5}; });
    while (n.rowCount() < rows)
        n.addRow();
    // With Minimum, only the six level-1 clubs can be drawn.
    n.setSource(englandSource(DatabaseType::Minimum));
    return n;
}

struct RowRow {
    const char* name;
    std::function<LeagueProblem(LeagueNight&)> change;
    QStringList managers; // after the change
    Kind problem;
};

// Names are different, never blank, never below two rows: the same rules
// for the window and the command line.
TEST(LeagueNight, rowsKeepTheirNamesDifferent) {
    // Every row starts from night(3), named Manager 1 to 3. A new row does not get back a number
    // that was freed: with Manager 1 removed, the added row is Manager 4. If row 0 is blanked
    // while another row holds Manager 1, it also gets 4. A trailing blank, or an accent written
    // precomposed or combining, still counts as the name already in use.
    const std::vector<RowRow> rows{
        {"new rows take the next unused number",
         [](LeagueNight& n) {
             n.removeRow(0);
             n.addRow();
             return LeagueProblem();
         },
         {"Manager 2", "Manager 3", "Manager 4"},
         Kind::None},
        {"renamed to a name in use",
         [](LeagueNight& n) { return n.renameRow(0, QStringLiteral("Manager 2 ")); },
         {"Manager 1", "Manager 2", "Manager 3"},
         Kind::NameTaken},
        {"one name however its letters are composed",
         [](LeagueNight& n) {
             n.renameRow(0, QStringLiteral("Jos\u00e9"));
             return n.renameRow(1, QStringLiteral("Jose\u0301"));
         },
         {"Jos\u00e9", "Manager 2", "Manager 3"},
         Kind::NameTaken},
        {"blanked: its own number back",
         [](LeagueNight& n) {
             n.renameRow(1, QStringLiteral("Bo"));
             return n.renameRow(1, QStringLiteral("  "));
         },
         {"Manager 1", "Manager 2", "Manager 3"},
         Kind::None},
        {"blanked while another row has its number",
         [](LeagueNight& n) {
             n.renameRow(0, QStringLiteral("Ann"));
             n.renameRow(2, QStringLiteral("Manager 1"));
             return n.renameRow(0, QString());
         },
         {"Manager 4", "Manager 2", "Manager 1"},
         Kind::None},
        {"blanks and tabs inside made one space",
         [](LeagueNight& n) { return n.renameRow(2, QStringLiteral(" Ann\t\n Bo ")); },
         {"Manager 1", "Manager 2", "Ann Bo"},
         Kind::None},
        {"nothing visible",
         [](LeagueNight& n) { return n.renameRow(0, QStringLiteral("\u200b")); },
         {"Manager 1", "Manager 2", "Manager 3"},
         Kind::NameInvisible},
        {"an escape sequence",
         [](LeagueNight& n) { return n.renameRow(0, QStringLiteral("Ann\x1b[2J")); },
         {"Manager 1", "Manager 2", "Manager 3"},
         Kind::NameHasControls},
        {"a right-to-left override",
         [](LeagueNight& n) { return n.renameRow(0, QStringLiteral("Ann\u202e")); },
         {"Manager 1", "Manager 2", "Manager 3"},
         Kind::NameHasControls},
        {"never fewer than two",
         [](LeagueNight& n) {
             n.removeRow(2);
             return n.removeRow(0);
         },
         {"Manager 1", "Manager 2"},
         Kind::TooFewRows},
        {"moved to the end",
         [](LeagueNight& n) {
             n.moveRow(0, 2);
             return LeagueProblem();
         },
         {"Manager 2", "Manager 3", "Manager 1"},
         Kind::None},
        {"from the command line, some unnamed",
         [](LeagueNight& n) {
             // Two names are given for four rows, so rows 3 and 4 get their default names.
             return n.setManagers({"Manager 2", "Bo"}, 4);
         },
         {"Manager 2", "Bo", "Manager 3", "Manager 4"},
         Kind::None},
        {"from the command line, twice alike",
         [](LeagueNight& n) {
             return n.setManagers({"Ann", "Ann "}, 2);
         },
         {"Manager 1", "Manager 2", "Manager 3"},
         Kind::NameTaken},
        {"from the command line, empty",
         [](LeagueNight& n) { return n.setManagers({""}, 2); },
         {"Manager 1", "Manager 2", "Manager 3"},
         Kind::NameInvisible},
    };
    for (const RowRow& row : rows) {
        LeagueNight n = night(3);
        // A refused change must leave the names as they were, as the expected lists show.
        EXPECT_EQ(row.change(n).kind, row.problem) << row.name;
        EXPECT_EQ(n.managers(), row.managers) << row.name;
    }
}

struct DrawRow {
    const char* name;
    std::function<void(LeagueNight&)> setUp;
    Kind problem;
    int available; // for a shortfall
    std::optional<int> normal;
};

// What stops a draw, said once and before any count.
TEST(LeagueNight, aDrawThatCannotBeMadeSaysWhy) {
    // night() has two rows. Adding five makes seven against the six Minimum clubs, and Normal
    // would offer eight, which is reported in `normal`. With Normal already chosen, nine rows
    // against eight clubs leave nothing larger to suggest.
    const std::vector<DrawRow> rows{
        {"no nation ticked", [](LeagueNight& n) { n.setSource(ClubSource::fromNations({}, {})); },
         Kind::NoNationTicked, 0, std::nullopt},
        {"no division selected", [](LeagueNight& n) { n.setSource(ClubSource::fromDivisions({})); },
         Kind::NoDivisionSelected, 0, std::nullopt},
        {"more rows than clubs, the Normal database has more",
         [](LeagueNight& n) {
             for (int i = 0; i < 5; ++i)
                 n.addRow();
         },
         Kind::TooFewClubs, 6, 8},
        {"more rows than clubs, Normal chosen",
         [](LeagueNight& n) {
             n.setSource(englandSource());
             for (int i = 0; i < 7; ++i)
                 n.addRow();
         },
         Kind::TooFewClubs, 8, std::nullopt},
    };
    for (const DrawRow& row : rows) {
        LeagueNight n = night();
        row.setUp(n);
        const LeagueProblem problem = n.draw();
        EXPECT_EQ(problem.kind, row.problem) << row.name;
        EXPECT_EQ(problem.available, row.available) << row.name;
        EXPECT_EQ(problem.normal, row.normal) << row.name;
        // A failed draw leaves no code, and every kind of problem has text to show.
        EXPECT_TRUE(n.code().isEmpty()) << row.name;
        EXPECT_FALSE(leagueProblemText(problem).isEmpty()) << row.name;
    }
}

// A plan from the command line is checked against the catalogue before
// anything is drawn; what it names wrongly comes back as its problem.
TEST(LeagueNight, aPlanNamesWhatItGetsWrong) {
    // The plan each row starts from: two managers, two rows and the Minimum source.
    LeaguePlan base;
    base.managers = QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")};
    base.rowCount = 2;
    base.source = englandSource(DatabaseType::Minimum);
    LeaguePlan other = base;
    other.managers = QStringList{QStringLiteral("Bob"), QStringLiteral("Ann")};
    // This night differs from the base plan only in the order of its managers, so its setup code
    // cannot match the base plan's.
    LeagueNight reordered(lookup());
    ASSERT_FALSE(reordered.setManagers(other.managers, 2));
    reordered.setSource(other.source);
    const QString otherSetup = reordered.nextSetupCode(false);

    struct Row {
        const char* name;
        std::function<void(LeaguePlan&)> change;
        Kind problem;
        bool aboutSeal;
    };
    // Gives both managers a word, in the name=word form.
    const auto everyWord = [](LeaguePlan& plan) {
        plan.managerWords = QStringList{QStringLiteral("Ann=red"), QStringLiteral("Bob=blue")};
    };
    const std::vector<Row> rows{
        {"a division by its label",
         [](LeaguePlan& plan) {
             // With an empty division source, the division is found by its label; England Third is
             // not in the catalogue.
             plan.source = ClubSource::fromDivisions({});
             plan.divisionLabels = QStringList{QStringLiteral("England First")};
         },
         Kind::None, false},
        {"a division that is not there",
         [](LeaguePlan& plan) {
             plan.source = ClubSource::fromDivisions({});
             plan.divisionLabels = QStringList{QStringLiteral("England Third")};
         },
         Kind::NoSuchDivision, false},
        {"a word for nobody",
         [&](LeaguePlan& plan) {
             everyWord(plan);
             plan.managerWords << QStringLiteral("Cid=green");
         },
         Kind::NoSuchManager, false},
        {"two seals for one row",
         [&](LeaguePlan& plan) {
             everyWord(plan);
             plan.seals = QStringList{QStringLiteral("Ann=x"), QStringLiteral("Ann=y")};
         },
         Kind::GivenTwice, true},
        {"the setup of another draw",
         [&](LeaguePlan& plan) {
             everyWord(plan);
             plan.setup = otherSetup;
         },
         Kind::SetupDiffers, false},
        {"every manager's word", [&](LeaguePlan& plan) { everyWord(plan); }, Kind::None, false},
    };
    for (const Row& row : rows) {
        LeaguePlan plan = base;
        row.change(plan);
        LeagueNight n(lookup());
        const LeagueProblem problem = n.follow(plan);
        EXPECT_EQ(problem.kind, row.problem) << row.name;
        EXPECT_EQ(problem.aboutSeal, row.aboutSeal) << row.name;
        // A code exists only when following the plan succeeded, while the names end as the plan's
        // in every row, the failing ones included.
        EXPECT_EQ(n.code().isEmpty(), row.problem != Kind::None) << row.name;
        EXPECT_EQ(n.managers(), base.managers) << row.name;
    }
}

// Kept rows keep their clubs; a club left out is never kept, however it
// was left out; every row kept draws nothing.
TEST(LeagueNight, keptRowsAndClubsLeftOutAgree) {
    LeagueNight n = night(3);
    EXPECT_EQ(n.setKept(0, true).kind, Kind::NothingToKeep); // nothing drawn yet
    ASSERT_FALSE(n.draw());
    const std::vector<LeagueRow> first = n.rows();
    // Row 1 is kept and the rest are drawn again. Row 1 keeps its club, and only rows 0 and 2
    // count as drawn.
    ASSERT_FALSE(n.setKept(1, true));
    ASSERT_FALSE(n.drawAgain());
    EXPECT_EQ(n.rows()[1].club, first[1].club);
    EXPECT_EQ(n.drawnRows(), (std::vector<int>{0, 2}));

    LeaveOutList list;
    // Leaving out the kept row's club removes its keep and refuses a new one. That leaves five of
    // the six clubs to draw from, and the revealed pool holds the same five.
    list.add(*n.rows()[1].club);
    n.setLeaveOut(list);
    EXPECT_FALSE(n.rows()[1].kept);
    EXPECT_EQ(n.setKept(1, true).kind, Kind::NothingToKeep);
    EXPECT_EQ(n.clubsToDrawFrom(), 5);
    EXPECT_EQ(n.revealPool().count(), 5);

    // With rows 0 and 2 kept and row 1 removed, every row left is kept, so a new draw has nothing
    // to do.
    ASSERT_FALSE(n.setKept(0, true));
    ASSERT_FALSE(n.setKept(2, true));
    n.removeRow(1);
    EXPECT_EQ(n.drawAgain().kind, Kind::EveryRowKept);
}

// The rows follow a replayed code: more rows get default names, fewer drop
// the last ones and say whose; the command line's named rows must match.
TEST(LeagueNight, rowsFollowAReplayedCode) {
    LeagueNight drawn = night(3);
    // Words make the seed, so the code replays to the same clubs.
    drawn.setWords(QStringLiteral("Round 1"));
    ASSERT_FALSE(drawn.draw());
    const QString code = drawn.code();

    struct Row {
        const char* name;
        int rowsBefore;
        bool exact;
        Kind problem;
        QStringList dropped;
    };
    // A replay takes the code's three rows. Two rows grow to three, and five rows drop the last
    // two and name them. With exact set, four named rows are refused.
    const std::vector<Row> rows{
        {"as many rows", 3, false, Kind::None, {}},
        {"fewer rows grow", 2, false, Kind::None, {}},
        {"more rows drop the last", 5, false, Kind::None, {"Manager 4", "Manager 5"}},
        {"named rows must match", 4, true, Kind::CodeRowCount, {}},
    };
    for (const Row& row : rows) {
        LeagueNight n = night(row.rowsBefore);
        EXPECT_EQ(n.replay(code, row.exact).kind, row.problem) << row.name;
        EXPECT_EQ(n.rowsDropped(), row.dropped) << row.name;
        if (row.problem != Kind::None)
            continue;
        EXPECT_EQ(n.rows(), drawn.rows()) << row.name;
        EXPECT_EQ(n.code(), code) << row.name;
    }
    LeagueNight n = night();
    // A text that is not a draw's code is refused as a code problem.
    EXPECT_EQ(n.replay(QStringLiteral("1ABCD")).kind, Kind::Code);
}

// The code replays the rows as drawn: a row added, removed or moved is
// another draw; a rename is not.
TEST(LeagueNight, changedRowsForgetTheCode) {
    const std::vector<std::pair<const char*, std::function<void(LeagueNight&)>>> changes{
        {"added", [](LeagueNight& n) { n.addRow(); }},
        {"removed", [](LeagueNight& n) { n.removeRow(0); }},
        {"moved", [](LeagueNight& n) { n.moveRow(0, 1); }},
    };
    for (const auto& [name, change] : changes) {
        LeagueNight n = night(3);
        ASSERT_FALSE(n.draw());
        // A rename between the draw and the change keeps the code, as checked next.
        n.renameRow(0, QStringLiteral("Ann"));
        EXPECT_FALSE(n.code().isEmpty()) << name;
        change(n);
        EXPECT_TRUE(n.code().isEmpty()) << name;
    }
}

// The seed comes from the words when there are any, else from the seed
// source; the same words give the same clubs.
TEST(LeagueNight, wordsGiveTheSeed) {
    LeagueNight a = night(3);
    // Built by hand with another seed source and one row added, to match a's rows.
    LeagueNight b(lookup(), [] { return std::uint64_t{99}; });
    b.addRow();
    b.setSource(englandSource(DatabaseType::Minimum));
    for (LeagueNight* n : {&a, &b})
        n->setWords(QStringLiteral("Round 1, 10 December"));
    ASSERT_FALSE(a.draw());
    ASSERT_FALSE(b.draw());
    EXPECT_EQ(a.code(), b.code());
    // Blank words count as none, so each night falls back to its own seed source, 5 or 99, and the
    // codes differ.
    for (LeagueNight* n : {&a, &b})
        n->setWords(QStringLiteral(" "));
    ASSERT_FALSE(a.draw());
    ASSERT_FALSE(b.draw());
    EXPECT_NE(a.code(), b.code());
}

} // namespace

// Whose turn the window says is the row the draw would find without a word;
// a kept row needs none.
TEST(LeagueNight, theNextWordIsTheOneTheDrawMisses) {
    LeagueNight n = night(3);
    // Row 0 has a word and row 1 has only blanks, which count as no word. Row 1 is therefore the
    // first row missing one, and the failed draw names its manager.
    n.setWord(0, QStringLiteral("rain"));
    n.setWord(1, QStringLiteral(" \t "));
    EXPECT_EQ(n.nextWordRow(false), 1);
    const LeagueProblem missing = n.draw();
    EXPECT_EQ(missing.kind, Kind::MissingWord);
    EXPECT_EQ(missing.name, n.rows()[1].manager);

    n.setWord(1, QStringLiteral("blue"));
    n.setWord(2, QStringLiteral("42"));
    // Every row now has a word, so no row is waiting.
    EXPECT_EQ(n.nextWordRow(false), -1);
    ASSERT_FALSE(n.draw());
    // Row 0 keeps its club for the next round.
    ASSERT_FALSE(n.setKept(0, true));
    EXPECT_EQ(n.nextWordRow(true), 1); // words are spent; the kept row needs none
}
