// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cataloguelocation.h"
#include "core/leaguecode.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

// The catalogue is loaded once, on first use, and shared by every test in this file.
const Catalogue& shipped() {
    static const Catalogue catalogue = loadCatalogue(QStringLiteral(CLUBDRAW_SHIPPED_CATALOGUE));
    return catalogue;
}

// The lookup is built once over the same static catalogue, which lives as long as the lookup does.
const CatalogueLookup& shippedLookup() {
    static const CatalogueLookup lookup(shipped());
    return lookup;
}

// Names are kept in drawn order, so comparisons check the order too.
QStringList namesOf(const std::vector<Club>& clubs) {
    QStringList names;
    for (const Club& c : clubs)
        names << c.name;
    return names;
}

// Known answers: they must be the same on every platform and every run.
TEST(LeagueCode, fixedSeedGivesKnownClubsAndCode) {
    // The request uses seed 42, four England rows, row 1 kept and one club left out. The expected
    // clubs and code are fixed, so any change to the draw or to the encoding fails here.
    LeagueRequest request;
    request.seed = 42;
    request.source = englandSource();
    request.rowCount = 4;
    request.kept = {{1, twoNationsClub(5)}};
    LeaveOutList leaveOut;
    leaveOut.add(twoNationsClub(0));
    const LeagueOutcome outcome = runLeagueDraw(request, twoNationsLookup(), leaveOut);
    EXPECT_EQ(namesOf(outcome.result.clubs), QStringList({"Team 9", "Team 6", "Team 8", "Team 4"}));
    EXPECT_EQ(outcome.code, "22HRF-JGR40-10000-00000-002M6-22BZC-ZEY4G");
    // The same request as the first version wrote it.
    request.codeVersion = 1;
    // With codeVersion 1, the same request gives a different text, framed as the first version
    // frames it.
    EXPECT_EQ(runLeagueDraw(request, twoNationsLookup(), leaveOut).code,
              "15P10-PNR40-10000-00000-002M6-22BZC-ZEY4G");
}

// Codes handed out before replay to the same clubs, however they are pasted.
TEST(LeagueCode, codesHandedOutReplayAsBefore) {
    // This code's clubs are known. Each spelling below must replay them and give back this exact
    // text.
    const QString europe = QStringLiteral("12G47-TT9FF-W0WQB-MBV10-R4KY6-0B56W-ER0");
    const QStringList europeClubs{"\u00d6rebro SK", "Metz", "Beveren", "SSV Ulm 1846"};
    const struct {
        const char* name;
        QString text;
    } rows[] = {
        {"as printed", europe},
        {"lower case", europe.toLower()},
        {"en dashes", QString(europe).replace(u'-', u'\u2013')},
        {"em dashes and a minus sign",
         QString(europe).replace(u'-', u'\u2014').replace(11, 1, u'\u2212')},
    };
    // Lower case, en dashes, em dashes, and a minus sign in place of the second dash all read as
    // the printed code.
    for (const auto& row : rows) {
        const Replay replay = replayLeagueDraw(row.text, shippedLookup(), {});
        ASSERT_EQ(replay.problem, CodeProblem::None) << row.name;
        EXPECT_EQ(namesOf(replay.outcome.result.clubs), europeClubs) << row.name;
        EXPECT_EQ(replay.outcome.code, europe) << row.name;
    }
}

// A code made by hand from one the shipped catalogue's draw gives: England's
// Minimum database, three rows, the first keeping the pool's first club.
QString handMade(const std::function<void(DrawCode&)>& change, const LeaveOutList& leaveOut = {}) {
    // Builds a good code from seed 7, three Minimum England rows and the pool's first club kept on
    // row 0. change then alters fields before encoding, so a code can break a rule the draw itself
    // keeps.
    const CandidatePool pool = englandSource(DatabaseType::Minimum).pool(shipped());
    const LeagueRequest request{7, englandSource(DatabaseType::Minimum), 3, {{0, pool.at(0)}}};
    DrawCode code = makeDrawCode(request, shippedLookup(), leaveOut);
    change(code);
    return code.encode();
}

// Searches linearly by name and returns -1 when no club has it.
int recordOf(const char* name) {
    for (int i = 0; i < shipped().count(); ++i) {
        if (shipped().clubs[static_cast<std::size_t>(i)].name == QString::fromUtf8(name))
            return i;
    }
    return -1;
}

// Whatever a code holds, it is read whole before anything is drawn: a code
// the program never makes is mistyped, and nothing reads past the clubs.
TEST(LeagueCode, aHostileCodeIsRefusedWhole) {
    // This is the record index of the club handMade keeps, used below to keep it twice or to leave
    // it out.
    const int firstEnglish =
        shippedLookup().recordOf(englandSource(DatabaseType::Minimum).pool(shipped()).at(0));
    LeaveOutList firstLeftOut;
    firstLeftOut.add(shipped().clubs[static_cast<std::size_t>(firstEnglish)]);
    // Returns a change that replaces the kept rows.
    const auto keep = [](std::vector<DrawCode::KeptRow> kept) {
        return [kept](DrawCode& code) { code.kept = kept; };
    };
    // Returns a change that switches the code to a draw by the given divisions and drops the kept
    // rows.
    const auto divisions = [](std::vector<int> indexes) {
        return [indexes](DrawCode& code) {
            code.source.kind = ClubSource::Kind::Divisions;
            code.source.divisionIndexes = indexes;
            code.kept.clear();
        };
    };
    // The last division and 32766 rows replay without a problem. A division or club index equal to
    // the catalogue's count, one past its last, is mistyped. Flipping one bit of a fingerprint
    // gives CatalogueDiffers or LeaveOutDiffers rather than Mistyped.
    const struct {
        const char* name;
        QString text;
        CodeProblem problem;
        LeaveOutList leaveOut;
    } rows[] = {
        {"as made", handMade([](DrawCode&) {}), CodeProblem::None, {}},
        {"a kept row after one on the last row",
         "12Z0Z-ZZVZZ-Z0000-00000-000AY-4Y220-B56WE-R0",
         CodeProblem::Mistyped,
         {}},
        {"kept rows past two rows",
         "1RWQE-1WKZZ-Z0000-00000-000A6-46M0M-B56WE-R0",
         CodeProblem::Mistyped,
         {}},
        {"kept rows 1 and 2 of two",
         "1F9MZ-Q2BZZ-Z0000-00000-000A2-42M0P-B56WE-R0",
         CodeProblem::Mistyped,
         {}},
        {"England keeping an Argentine club",
         "1CAB3-EXR40-00000-00000-00022-200B5-6WER0",
         CodeProblem::Mistyped,
         {}},
        {"one club kept on two rows",
         "10WFE-953ZZ-Z0000-00000-000A6-40M4M-B56WE-R0",
         CodeProblem::Mistyped,
         {}},
        {"the same club on two rows",
         handMade(keep({{0, firstEnglish}, {2, firstEnglish}})),
         CodeProblem::Mistyped,
         {}},
        {"a kept club outside the pool",
         handMade(keep({{1, recordOf("Instituto")}})),
         CodeProblem::Mistyped,
         {}},
        {"a kept club left out", handMade([](DrawCode&) {}, firstLeftOut), CodeProblem::Mistyped,
         firstLeftOut},
        {"a kept club past the catalogue",
         handMade(keep({{0, shipped().count()}})),
         CodeProblem::Mistyped,
         {}},
        {"the last division",
         handMade(divisions({shippedLookup().divisions().count() - 1})),
         CodeProblem::None,
         {}},
        {"a division past the catalogue's",
         handMade(divisions({shippedLookup().divisions().count()})),
         CodeProblem::Mistyped,
         {}},
        {"more rows than clubs",
         handMade([](DrawCode& code) { code.rowCount = 32766; }),
         CodeProblem::None,
         {}},
        {"another catalogue",
         handMade([](DrawCode& code) { code.catalogueFingerprint ^= 1; }),
         CodeProblem::CatalogueDiffers,
         {}},
        {"other clubs left out",
         handMade([](DrawCode& code) { code.leaveOutFingerprint ^= 1; }),
         CodeProblem::LeaveOutDiffers,
         {}},
    };
    // Each row replays against its own leave-out list, so the first club is left out only for the
    // row that needs it.
    for (const auto& row : rows) {
        const Replay replay = replayLeagueDraw(row.text, shippedLookup(), row.leaveOut);
        EXPECT_EQ(replay.problem, row.problem) << row.name;
        // For accepted codes, remaking a code from the decoded request must give the same text.
        // The replay's own code is compared only when clubs were drawn, since a request can be
        // read without a draw being made.
        if (row.problem != CodeProblem::None)
            continue;
        // What is read is what the code says: it gives the same code back.
        EXPECT_EQ(makeDrawCode(replay.request, shippedLookup(), row.leaveOut).encode(), row.text)
            << row.name;
        if (replay.outcome.result.drawn()) {
            EXPECT_EQ(replay.outcome.code, row.text) << row.name;
        }
    }
}

// A code replays the same clubs for the same rows, and is refused, saying
// why, when the catalogue or the clubs left out differ. A line naming no
// club of the catalogue changes no draw and no code.
TEST(LeagueCode, aCodeReplaysTheDrawOrSaysWhatDiffers) {
    // One draw is by nations with row 2 kept. The other is by two divisions with an all-ones seed,
    // five rows and none kept.
    const std::vector<std::pair<const char*, LeagueRequest>> requests{
        {"nations", {7, englandSource(DatabaseType::Minimum), 3, {{2, twoNationsClub(5)}}}},
        {"divisions",
         {~0ULL,
          ClubSource::fromDivisions({{"Norway", "Division 2"}, {"England", "Division 1"}}),
          5,
          {}}},
    };
    LeaveOutList leaveOut;
    leaveOut.add(twoNationsClub(2));
    // otherLine adds a line that names no club of the catalogue, while otherClub adds a real club.
    LeaveOutList otherLine = leaveOut;
    otherLine.add(ClubIdentity{"Wales", "Nowhere"});
    LeaveOutList otherClub = leaveOut;
    otherClub.add(twoNationsClub(3));
    // A catalogue generated apart from the two-nation one, so its fingerprint differs.
    const Catalogue otherCatalogue =
        Catalogue::parse(QByteArrayView(generatedCatalogue(12, "England", 3)));
    const CatalogueLookup otherLookup(otherCatalogue);
    for (const auto& [name, request] : requests) {
        const LeagueOutcome drawn = runLeagueDraw(request, twoNationsLookup(), leaveOut);
        ASSERT_TRUE(drawn.result.drawn()) << name;
        // Replaying under otherLine gives the same clubs and code, so a leave-out line matters
        // only when it names a club.
        const Replay replay = replayLeagueDraw(drawn.code, twoNationsLookup(), otherLine);
        EXPECT_EQ(replay.problem, CodeProblem::None) << name;
        EXPECT_EQ(replay.outcome.result.clubs, drawn.result.clubs) << name;
        EXPECT_EQ(replay.outcome.code, drawn.code) << name;
        // One more real club left out, or another catalogue, is refused with the matching problem.
        EXPECT_EQ(replayLeagueDraw(drawn.code, twoNationsLookup(), otherClub).problem,
                  CodeProblem::LeaveOutDiffers)
            << name;
        EXPECT_EQ(replayLeagueDraw(drawn.code, otherLookup, leaveOut).problem,
                  CodeProblem::CatalogueDiffers)
            << name;
    }
}

// A draw no code could replay keeps its clubs but gets no code.
TEST(LeagueCode, aDrawNoCodeCarriesGetsNone) {
    // With no nations ticked and the single row kept, every row is kept, which the draw accepts
    // but no code carries.
    NationTicks none{};
    LeaveOutList leftOut;
    leftOut.add(twoNationsClub(4));
    const struct {
        const char* name;
        LeagueRequest request;
        bool coded;
    } rows[] = {
        {"a row drawn", {3, englandSource(), 2, {{0, twoNationsClub(4)}}}, true},
        {"every row kept",
         {3, ClubSource::fromNations(none, DatabaseType::Normal), 1, {{0, twoNationsClub(1)}}},
         false},
        {"a kept club outside the pool", {3, englandSource(), 2, {{0, twoNationsClub(14)}}}, false},
        {"one club on two kept rows",
         {3, englandSource(), 3, {{0, twoNationsClub(4)}, {2, twoNationsClub(4)}}},
         false},
    };
    // Every request still draws, and only the first gets a code.
    for (const auto& row : rows) {
        const LeagueOutcome outcome = runLeagueDraw(row.request, twoNationsLookup(), {});
        EXPECT_TRUE(outcome.result.drawn()) << row.name;
        EXPECT_EQ(!outcome.code.isEmpty(), row.coded) << row.name;
    }
    // A kept club since left out.
    EXPECT_TRUE(runLeagueDraw(rows[0].request, twoNationsLookup(), leftOut).code.isEmpty());
}

} // namespace
