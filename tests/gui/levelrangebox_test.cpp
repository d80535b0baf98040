// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/levelrangebox.h"
#include "guitestsupport.h"

#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

// What a user does to one of the spins: a key, or a text typed over it
// and ended with Enter.
struct KeyStep {
    // Which spin box the step acts on.
    char spin; // 'f' from, 't' to
    Qt::Key key = Qt::Key_unknown;
    // When set, the text is typed instead of pressing key.
    const char* typed = nullptr;
};

// One case: the range set first, the steps applied in order, the range both spins must show
// afterwards and how many rangeChanged signals came.
struct KeyRow {
    const char* name;
    LevelRange start;
    std::vector<KeyStep> steps;
    LevelRange shown;
    int signals; // rangeChanged, each with the range shown then
};

class LevelRangeKeys : public ::testing::TestWithParam<KeyRow> {};

TEST_P(LevelRangeKeys, keepTheLowerLevelFirst) {
    LevelRangeBox box;
    box.setRange(GetParam().start);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    std::vector<LevelRange> emitted;
    // Each signal must carry the range the box holds at that moment, so no half-updated range is
    // ever emitted.
    QObject::connect(&box, &LevelRangeBox::rangeChanged, &box, [&](LevelRange range) {
        EXPECT_EQ(range, box.range());
        emitted.push_back(range);
    });
    auto* from = child<QSpinBox>(&box, "levelFromSpin");
    auto* to = child<QSpinBox>(&box, "levelToSpin");
    ASSERT_TRUE(from && to);
    for (const KeyStep& step : GetParam().steps) {
        QSpinBox* spin = step.spin == 'f' ? from : to;
        spin->setFocus();
        if (step.typed) {
            // Ctrl+A selects the spin's current text, so the typed digits replace it rather than
            // add to it.
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(spin, QString::fromLatin1(step.typed));
            QTest::keyClick(spin, Qt::Key_Return);
        } else {
            QTest::keyClick(spin, step.key);
        }
    }
    EXPECT_EQ(box.range(), GetParam().shown);
    // The spins themselves must show the same range as range() reports.
    EXPECT_EQ(LevelRange({from->value(), to->value()}), GetParam().shown);
    EXPECT_EQ(static_cast<int>(emitted.size()), GetParam().signals);
}

// Reading the rows: 0 is "any"; from {2, 3}, two Up presses on from give {3, 3} then {4, 4},
// dragging to along, with one signal per press; at maxLevel Up changes nothing and emits nothing.
INSTANTIATE_TEST_SUITE_P(
    LevelRangeBox, LevelRangeKeys,
    ::testing::Values(
        KeyRow{"upFromAny", {}, {{'f', Qt::Key_Up}}, {1, 0}, 1},
        KeyRow{"downAtAnyDoesNothing", {}, {{'f', Qt::Key_Down}, {'t', Qt::Key_Down}}, {}, 0},
        KeyRow{"fromPastToMovesTo", {2, 3}, {{'f', Qt::Key_Up}, {'f', Qt::Key_Up}}, {4, 4}, 2},
        KeyRow{
            "toBelowFromMovesFrom", {3, 4}, {{'t', Qt::Key_Down}, {'t', Qt::Key_Down}}, {2, 2}, 2},
        KeyRow{"toBackToAnyKeepsFrom", {1, 1}, {{'t', Qt::Key_Down}}, {1, 0}, 1},
        KeyRow{"fromWithAnOpenTopMovesAlone", {3, 0}, {{'f', Qt::Key_Up}}, {4, 0}, 1},
        // Typed whole: "12" never passes through 1 on the way.
        KeyRow{"typedTo", {3, 5}, {{'t', Qt::Key_unknown, "12"}}, {3, 12}, 1},
        KeyRow{"typedFromPastTo", {1, 3}, {{'f', Qt::Key_unknown, "12"}}, {12, 12}, 1},
        KeyRow{"typedZeroIsAny", {3, 5}, {{'f', Qt::Key_unknown, "0"}}, {0, 5}, 1},
        KeyRow{"upAtTheDeepest",
               {maxLevel, maxLevel},
               {{'t', Qt::Key_Up}, {'f', Qt::Key_Up}},
               {maxLevel, maxLevel},
               0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelRangeBox, setRangeUncrossesAndSignalsOnlyAChange) {
    LevelRangeBox box;
    std::vector<LevelRange> emitted;
    QObject::connect(&box, &LevelRangeBox::rangeChanged, &box,
                     [&](LevelRange range) { emitted.push_back(range); });
    // A crossed range is uncrossed by raising to: {5, 2} becomes {5, 5}. Setting {5, 5} again
    // emits nothing, and maxLevel + 1 is clamped to maxLevel.
    box.setRange({5, 2});
    EXPECT_EQ(box.range(), LevelRange({5, 5}));
    box.setRange({5, 5});
    box.setRange({0, maxLevel + 1});
    EXPECT_EQ(emitted, (std::vector<LevelRange>{{5, 5}, {0, maxLevel}}));
}

} // namespace
