// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cataloguelookup.h"
#include "core/fairdraw.h"
#include "core/leaguenight.h"
#include "core/leaveoutlist.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace clubdraw;
using namespace clubdraw::testing;
using namespace clubdraw::fair;

namespace {

// One club is left out and row 1 keeps another, so both the leave-out list and the kept rows are
// in the setup. The test below changes one of these at a time.
DrawSetup baseSetup() {
    LeaveOutList leaveOut;
    leaveOut.add(twoNationsClub(2));
    return makeSetup(twoNationsLookup(), englandSource(), {"Ann", "Bo", "Cem"},
                     {{1, twoNationsClub(4)}}, leaveOut, 2);
}

// The empty middle entry is a manager with no word. It sits between two words, so the border case
// below can move letters across it.
const QStringList baseWords{"apple", QString(), "pear"};

// Every field of the setup, and every word, changes the seed; so does the
// public value. Nothing that only looks different does.
TEST(FairDraw, theSeedFollowsEveryFieldAndEveryWord) {
    // base uses no public value. Each lambda below copies baseSetup, changes one thing and
    // recomputes the seed.
    const std::uint64_t base = seedOf(baseSetup(), baseWords, {});
    const std::vector<std::pair<const char*, std::function<std::uint64_t()>>> changed{
        {"catalogue",
         [] {
             DrawSetup s = baseSetup();
             // Flipping the lowest bit of a single digest byte is enough to change the seed.
             s.catalogueDigest[0] = static_cast<char>(s.catalogueDigest[0] ^ 1);
             return seedOf(s, baseWords, {});
         }},
        {"database",
         [] {
             DrawSetup s = baseSetup();
             s.source = englandSource(DatabaseType::Minimum);
             return seedOf(s, baseWords, {});
         }},
        {"divisions instead",
         [] {
             DrawSetup s = baseSetup();
             s.source = ClubSource::fromDivisions({{"England", "Division 1"}});
             return seedOf(s, baseWords, {});
         }},
        {"a name",
         [] {
             DrawSetup s = baseSetup();
             s.managers[2] = QStringLiteral("Dag");
             return seedOf(s, baseWords, {});
         }},
        {"the row order",
         [] {
             DrawSetup s = baseSetup();
             // Same names in another order: the seed depends on which row holds which name.
             std::swap(s.managers[0], s.managers[2]);
             return seedOf(s, baseWords, {});
         }},
        {"the kept row",
         [] {
             DrawSetup s = baseSetup();
             // The same club is kept, but on row 0 instead of row 1.
             s.kept = {{0, twoNationsClub(4)}};
             return seedOf(s, baseWords, {});
         }},
        {"the kept club",
         [] {
             DrawSetup s = baseSetup();
             s.kept = {{1, twoNationsClub(5)}};
             return seedOf(s, baseWords, {});
         }},
        {"a club left out",
         [] {
             DrawSetup s = baseSetup();
             s.leftOut.clear();
             return seedOf(s, baseWords, {});
         }},
        {"the round",
         [] {
             DrawSetup s = baseSetup();
             s.round = 3;
             return seedOf(s, baseWords, {});
         }},
        {"a word",
         [] {
             return seedOf(baseSetup(), {"apple", QString(), "pears"}, {});
         }},
        {"words swapped",
         [] {
             return seedOf(baseSetup(), {"pear", QString(), "apple"}, {});
         }},
        {"a word's border",
         [] {
             // Joined, these are the same letters as baseWords, only split at another place. The
             // seed differing shows the words are kept apart inside it.
             return seedOf(baseSetup(), {"appl", QString(), "epear"}, {});
         }},
        {"a public value",
         [] { return seedOf(baseSetup(), baseWords, QStringLiteral("7 12 31")); }},
    };
    // insert returns false in second when the seed was already there. So each change must differ
    // both from base and from every other change.
    std::set<std::uint64_t> seen{base};
    for (const auto& [name, seed] : changed)
        EXPECT_TRUE(seen.insert(seed()).second) << name;
    // Spaces at either end are dropped and a no-break space counts as a plain space, so these two
    // lists give the same seed.
    EXPECT_EQ(seedOf(baseSetup(), {" apple ", QString(), "pe\u00a0ar"}, {}),
              seedOf(baseSetup(), {"apple", QString(), "pe ar"}, {}));
    // Changing the round changes the setup code, not only the seed.
    EXPECT_NE(setupCode(baseSetup()), setupCode([] {
                  DrawSetup s = baseSetup();
                  s.round = 1;
                  return s;
              }()));
}

// A seal holds its word to its setup and its manager: another word, another
// manager or another evening's setup does not match it.
TEST(FairDraw, aSealRefusesEveryOtherWordAndManager) {
    // readSetupCode gives the bits behind the setup code's text, and seals are made and checked
    // against those bits.
    const QByteArray setup = *readSetupCode(setupCode(baseSetup()));
    const QString word = makeSecretWord();
    const QString seal = sealOf(setup, QStringLiteral("Ann"), word);
    EXPECT_TRUE(sealMatches(seal, setup, QStringLiteral("Ann"), word));
    // A seal still matches in lower case with its dashes removed, and with a space after the
    // manager's name.
    EXPECT_TRUE(sealMatches(seal.toLower().remove(u'-'), setup, QStringLiteral("Ann "), word));
    DrawSetup other = baseSetup();
    other.round = 3;
    const QByteArray otherSetup = *readSetupCode(setupCode(other));
    // Each entry is evaluated once here. The mistyped seal replaces its last character with 1, or
    // with 0 when it is not already 0, so it always differs from the real seal.
    const std::vector<std::pair<const char*, bool>> refused{
        {"another word", sealMatches(seal, setup, QStringLiteral("Ann"), makeSecretWord())},
        {"another manager", sealMatches(seal, setup, QStringLiteral("Bo"), word)},
        {"another setup", sealMatches(seal, otherSetup, QStringLiteral("Ann"), word)},
        {"a mistyped seal", sealMatches(seal.chopped(1) + (seal.endsWith(u'0') ? u'1' : u'0'),
                                        setup, QStringLiteral("Ann"), word)},
        {"a setup code for a seal", sealMatches(setupCode(baseSetup()), setup, "Ann", word)},
    };
    for (const auto& [name, matched] : refused)
        EXPECT_FALSE(matched) << name;
    // Two calls give two different words.
    EXPECT_NE(makeSecretWord(), word);
}

// A fair draw as four managers make it, round 1 then round 2; verify holds
// for what the result says and fails, naming the check, for every change.
TEST(FairDraw, verifyHoldsOnlyForTheDrawAsMade) {
    // Four managers draw from the same England source as baseSetup. The setup code is read before
    // any word or seal is set.
    LeagueNight night(twoNationsLookup());
    night.setManagers({"Ann", "Bo", "Cem", "Dag"}, 4);
    night.setSource(englandSource());
    const QString setup = night.nextSetupCode(false);
    const QByteArray bits = *readSetupCode(setup);
    const QStringList words{"rain", "Tuesday", makeSecretWord(), "42"};
    // Only Cem seals his word. The other three seals stay empty, and setSeal reports no problem
    // for them.
    QStringList seals(4);
    seals[2] = sealOf(bits, QStringLiteral("Cem"), words[2]);
    for (int row = 0; row < 4; ++row) {
        night.setWord(row, words[row]);
        ASSERT_FALSE(night.setSeal(row, seals[row]));
    }
    night.setPublicValue(QStringLiteral("3 14 15 92"));
    ASSERT_FALSE(night.draw());
    // Drawing leaves the setup code as it was shown before the words were gathered, which is what
    // Cem's seal was made against.
    ASSERT_EQ(night.setupCode(), setup);
    const QString code = night.code();
    const QStringList names = night.managers();
    const LeaveOutList none;
    // Every check uses the two-nation catalogue and an empty leave-out list, as the night itself
    // did.
    const auto check = [&](const QString& s, const QString& c, const QStringList& m,
                           const QStringList& w, const QStringList& seal, const QString& p) {
        return verify(twoNationsLookup(), none, s, c, m, w, seal, p);
    };
    // The untouched inputs hold for round 1, and the verdict's clubs match the night's rows in
    // order.
    const Verdict holds = check(setup, code, names, words, seals, night.publicValue());
    ASSERT_EQ(holds.kind, Verdict::Kind::Holds);
    EXPECT_EQ(holds.round, 1);
    std::vector<Club> clubs;
    for (const LeagueRow& row : night.rows())
        clubs.push_back(*row.club);
    EXPECT_EQ(holds.clubs, clubs);

    QStringList otherWord = words;
    otherWord[1] = QStringLiteral("Wednesday");
    QStringList otherSealWord = words;
    otherSealWord[2] = makeSecretWord();
    QStringList swapped = names;
    swapped.swapItemsAt(0, 1);
    QStringList renamed = names;
    renamed[3] = QStringLiteral("Dagny");
    QStringList noWord = words;
    noWord[0].clear();
    using Kind = Verdict::Kind;
    // SealMismatch is expected even where the public value is also dropped, so the seal is checked
    // before the seed is compared. Dropping the first name gives RowsDiffer, while reordering or
    // renaming the rows gives SetupDiffers.
    const std::vector<std::tuple<const char*, Verdict, Kind>> tampered{
        {"a word", check(setup, code, names, otherWord, seals, night.publicValue()),
         Kind::SeedDiffers},
        {"a word not its seal's", check(setup, code, names, otherSealWord, seals, {}),
         Kind::SealMismatch},
        {"the row order", check(setup, code, swapped, words, seals, night.publicValue()),
         Kind::SetupDiffers},
        {"a name", check(setup, code, renamed, words, seals, night.publicValue()),
         Kind::SetupDiffers},
        {"a missing word", check(setup, code, names, noWord, seals, night.publicValue()),
         Kind::MissingWord},
        {"the public value", check(setup, code, names, words, seals, {}), Kind::SeedDiffers},
        {"another setup's code",
         check(setupCode(baseSetup()), code, names, words, seals, night.publicValue()),
         Kind::SetupDiffers},
        {"a row fewer", check(setup, code, names.mid(1), words, seals, night.publicValue()),
         Kind::RowsDiffer},
        {"a mistyped code",
         check(setup, code.chopped(1) + (code.endsWith(u'0') ? u'1' : u'0'), names, words, seals,
               night.publicValue()),
         Kind::CodeProblem},
    };
    // Besides its kind, every failing verdict must have text to show.
    for (const auto& [name, verdict, kind] : tampered) {
        EXPECT_EQ(verdict.kind, kind) << name;
        EXPECT_FALSE(FairText::verdictText(verdict).isEmpty()) << name;
    }

    // Round 2: Bo keeps his club, the others add fresh words.
    ASSERT_FALSE(night.setKept(1, true));
    // With Bo's row kept, drawing again at once is refused with MissingWord. It succeeds only
    // after the new setup code and fresh words.
    EXPECT_EQ(night.drawAgain().kind, LeagueProblem::Kind::MissingWord);
    const QString setup2 = night.nextSetupCode(true);
    // After a row is kept, the next setup code differs from round 1's.
    EXPECT_NE(setup2, setup);
    // Bo's word is empty; his row is the kept one, and drawAgain still succeeds.
    const QStringList words2{"snow", QString(), "blue", "7"};
    for (int row = 0; row < 4; ++row)
        night.setWord(row, words2[row]);
    ASSERT_FALSE(night.drawAgain());
    EXPECT_EQ(night.round(), 2);
    // Round 2 has no seals and verifies as round 2 against its own setup code.
    const Verdict second = check(setup2, night.code(), names, words2, {}, night.publicValue());
    EXPECT_EQ(second.kind, Kind::Holds);
    EXPECT_EQ(second.round, 2);
    // The first round's setup is not the second's.
    EXPECT_EQ(check(setup, night.code(), names, words2, {}, night.publicValue()).kind,
              Kind::SetupDiffers);

    // A plain draw proves nothing, and verify says so.
    LeagueNight plain(twoNationsLookup());
    // No managers or words are set here, and verify reports NotFair for the plain draw's code.
    plain.setSource(englandSource());
    ASSERT_FALSE(plain.draw());
    EXPECT_EQ(check(setup, plain.code(), plain.managers(), {}, {}, {}).kind, Kind::NotFair);
}

// A word that does not match its seal is refused before anything is
// drawn, naming the manager.
TEST(FairDraw, aDrawRefusesAWordThatIsNotItsSeals) {
    // Only Bo's row gets a seal. Ann's word "x" is unsealed, while Bo's word is a fresh secret
    // word, not the one his seal was made with.
    LeagueNight night(twoNationsLookup());
    night.setManagers({"Ann", "Bo"}, 2);
    night.setSource(englandSource());
    const QByteArray bits = *readSetupCode(night.nextSetupCode(false));
    const QString word = makeSecretWord();
    ASSERT_FALSE(night.setSeal(1, sealOf(bits, QStringLiteral("Bo"), word)));
    night.setWord(0, QStringLiteral("x"));
    night.setWord(1, makeSecretWord());
    const LeagueProblem problem = night.draw();
    // The draw stops with SealMismatch naming Bo, and no code is made.
    EXPECT_EQ(problem.kind, LeagueProblem::Kind::SealMismatch);
    EXPECT_EQ(problem.name, QStringLiteral("Bo"));
    EXPECT_TRUE(night.code().isEmpty());
    // A text that is not a seal at all is refused as soon as it is set, with SealMistyped rather
    // than a mismatch.
    EXPECT_EQ(night.setSeal(0, QStringLiteral("not a seal")).kind,
              LeagueProblem::Kind::SealMistyped);
}

} // namespace
