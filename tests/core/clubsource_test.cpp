// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clubsource.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <optional>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

// One case for levelOf: a row name, the division text, and the level expected, or none.
struct LevelRow {
    const char* name;
    const char16_t* text;
    std::optional<int> level;
};

class LevelOfText : public ::testing::TestWithParam<LevelRow> {};

// levelOf reads the first run of ASCII digits in the text, so "3rd tier, group 2" gives 3 and
// "(level 007)" gives 7.
TEST_P(LevelOfText, isItsFirstWholeNumber) {
    EXPECT_EQ(levelOf(QString::fromUtf16(GetParam().text)), GetParam().level);
}

// Levels run from 0 to 9999. Five digits or more give no level, even when the number would
// overflow any integer. Each case is named after its row, so a failure names its text.
INSTANTIATE_TEST_SUITE_P(
    ClubSource, LevelOfText,
    ::testing::Values(LevelRow{"leadingBlank", u" (level 1)", 1},
                      LevelRow{"plain", u"(level 2)", 2}, LevelRow{"letterOnly", u"/A", {}},
                      LevelRow{"empty", u"", {}},
                      LevelRow{"twoDigitsThenWords", u"Level 10 north", 10},
                      LevelRow{"firstOfTwoNumbers", u"3rd tier, group 2", 3},
                      // Level 0 is a level: only a range open at its lower end takes it.
                      LevelRow{"zero", u"(level 0)", 0},
                      LevelRow{"leadingZeros", u"(level 007)", 7},
                      LevelRow{"deepest", u"(level 9999)", 9999},
                      LevelRow{"pastTheDeepest", u"(level 10000)", {}},
                      LevelRow{"huge", u"(level 99999999999999999999)", {}},
                      // Digits of other scripts are no level, nor do they end one.
                      LevelRow{"arabicIndicDigit", u"(level \u0662)", {}},
                      LevelRow{"fullwidthDigit", u"(level \uff12)", {}},
                      LevelRow{"asciiAfterOtherDigits", u"\u0663 / 4", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// One case for levelRangeNamed: the text and the range expected, or none when the text is refused.
struct RangeRow {
    const char* name;
    const char16_t* text;
    std::optional<LevelRange> range;
};

class RangeNamed : public ::testing::TestWithParam<RangeRow> {};

// A range is one level, or two joined by a hyphen or an en dash, or one with an end left out. An
// open end is stored as 0, so "3-" reads {3, 0} and "-2" reads {0, 2}.
TEST_P(RangeNamed, readsAsWritten) {
    EXPECT_EQ(levelRangeNamed(QString::fromUtf16(GetParam().text)), GetParam().range);
}

// Refused texts include a lower end above the upper, a written 0 at either end, more than one
// dash, a dash alone, a leading blank or sign, other scripts' digits and numbers past 9999.
INSTANTIATE_TEST_SUITE_P(
    ClubSource, RangeNamed,
    ::testing::Values(
        RangeRow{"oneLevel", u"3", LevelRange{3, 3}}, RangeRow{"fromTo", u"2-5", LevelRange{2, 5}},
        RangeRow{"sameEnds", u"4-4", LevelRange{4, 4}},
        RangeRow{"openTop", u"3-", LevelRange{3, 0}},
        RangeRow{"openBottom", u"-2", LevelRange{0, 2}},
        RangeRow{"enDash", u"2\u20135", LevelRange{2, 5}},
        RangeRow{"deepest", u"9999", LevelRange{9999, 9999}},
        RangeRow{"crossed", u"5-2", std::nullopt}, RangeRow{"zero", u"0", std::nullopt},
        RangeRow{"zeroEnd", u"0-3", std::nullopt}, RangeRow{"letters", u"x", std::nullopt},
        RangeRow{"threeEnds", u"2-3-4", std::nullopt}, RangeRow{"dashAlone", u"-", std::nullopt},
        RangeRow{"empty", u"", std::nullopt}, RangeRow{"blank", u" 3", std::nullopt},
        RangeRow{"signed", u"+3", std::nullopt}, RangeRow{"pastTheDeepest", u"10000", std::nullopt},
        RangeRow{"huge", u"1-99999999999999999999", std::nullopt},
        RangeRow{"otherDigits", u"\u0663", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Two clubs at each of levels 1 to 3, one of no level, one of level 0; in
// two nations, so a draw by nation keeps to the nations ticked.
const Catalogue pyramid = catalogueOf({
    line("England", "Premier", "(level 1)", 0, "Arsenal"),
    line("England", "Premier", "(level 1)", 0, "Chelsea"),
    line("England", "First", " (level 2)", 0, "Fulham"),
    line("England", "First", " (level 2)", 1, "Watford"),
    line("England", "Second", "Level 3 south", 0, "Reading"),
    line("England", "Second", "Level 3 south", 0, "Millwall"),
    line("England", "Sunday", "", 0, "Pub Eleven"),
    line("England", "Youth", "(level 0)", 0, "Juniors"),
    line("Scotland", "Premier", "(level 1)", 0, "Celtic"),
    line("Scotland", "First", "(level 2)", 0, "Falkirk"),
});

// Both expected pools list club names in catalogue order.
struct PoolRow {
    const char* name;
    LevelRange levels;
    QStringList byNation;   // England, Normal database
    QStringList byDivision; // England Premier, First and Sunday
};

class PoolWithinLevels : public ::testing::TestWithParam<PoolRow> {};

// The same range is set on a pool by nation and on a pool by division, so one row checks that the
// range filters both alike.
TEST_P(PoolWithinLevels, keepsOnlyTheClubsOfThoseLevels) {
    NationTicks england{};
    // Only England is ticked, so neither Scottish club can enter the nation pool at any range.
    ticked(england, Nation::England) = true;
    ClubSource byNation = ClubSource::fromNations(england, DatabaseType::Normal);
    byNation.levels = GetParam().levels;
    EXPECT_EQ(clubNames(byNation.pool(pyramid)), GetParam().byNation);

    ClubSource byDivision = ClubSource::fromDivisions(
        {{"England", "Premier"}, {"England", "First"}, {"England", "Sunday"}});
    byDivision.levels = GetParam().levels;
    EXPECT_EQ(clubNames(byDivision.pool(pyramid)), GetParam().byDivision);
}

// An empty range keeps every club, the one of no level included. A set range drops clubs whose
// text has no level. Level 0 passes only {0, 1}, whose lower end is open. {4, 0} starts below the
// deepest listed level, 3, and leaves nothing.
INSTANTIATE_TEST_SUITE_P(
    ClubSource, PoolWithinLevels,
    ::testing::Values(
        PoolRow{"any",
                {},
                {"Arsenal", "Chelsea", "Fulham", "Watford", "Reading", "Millwall", "Pub Eleven",
                 "Juniors"},
                {"Arsenal", "Chelsea", "Fulham", "Watford", "Pub Eleven"}},
        PoolRow{"oneLevel", {2, 2}, {"Fulham", "Watford"}, {"Fulham", "Watford"}},
        PoolRow{
            "range", {2, 3}, {"Fulham", "Watford", "Reading", "Millwall"}, {"Fulham", "Watford"}},
        PoolRow{
            "openTop", {2, 0}, {"Fulham", "Watford", "Reading", "Millwall"}, {"Fulham", "Watford"}},
        PoolRow{"openBottom", {0, 1}, {"Arsenal", "Chelsea", "Juniors"}, {"Arsenal", "Chelsea"}},
        PoolRow{"pastTheDeepest", {4, 0}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
