// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/aboutwindow.h"
#include "gui/divisionwindow.h"
#include "gui/historywindow.h"
#include "gui/mainwindow.h"
#include "gui/managerswindow.h"
#include "gui/printbox.h"
#include "gui/thankswindow.h"
#include "guitestsupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

// Records a non-fatal failure when Qt has no accessibility interface for the object, then returns
// whatever Qt gave.
QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(interface, nullptr);
    return interface;
}

struct AccessibilityFixture : ::testing::Test {
    // Each test starts from a main window shown over a two-club catalogue, Arsenal and Chelsea in
    // one English level-1 division, drawing with a ScriptedRandom and racingClock.
    AccessibilityFixture()
        : window(catalogueOf({line("England", "Premier", "(level 1)", 0, "Arsenal"),
                              line("England", "Premier", "(level 1)", 0, "Chelsea")}),
                 std::make_unique<ScriptedRandom>(), racingClock()) {
        window.show();
        // The window must be exposed before the tests read its accessibility tree, visibility or
        // activation.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    MainWindow window;
};

// A screen reader toggles option buttons without a click; the preset must
// apply all the same.
TEST_F(AccessibilityFixture, everyPresetAppliesThroughTheAccessibilityAction) {
    // Each row names a preset button by its objectName and the preset whose ticks it should set.
    const struct {
        const char* button;
        NationPreset preset;
    } rows[] = {{"allNationsPreset", NationPreset::AllNations},
                {"southAmericaPreset", NationPreset::SouthAmerica},
                {"europePreset", NationPreset::Europe},
                {"springAutumnPreset", NationPreset::SpringAutumn},
                {"autumnSpringPreset", NationPreset::AutumnSpring},
                {"nonePreset", NationPreset::None}};
    for (const auto& row : rows) {
        // Every failure in this pass is tagged with the button's name.
        SCOPED_TRACE(row.button);
        QAccessibleActionInterface* actions =
            accessible(child<QAbstractButton>(&window, row.button))->actionInterface();
        ASSERT_NE(actions, nullptr);
        // Without a toggle action the test ends here, as the rest of the row cannot run.
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        // Toggling through the accessibility interface takes the path a screen reader takes, with
        // no mouse event.
        actions->doAction(QAccessibleActionInterface::toggleAction());
        const NationTicks pattern = presetPattern(row.preset);
        // Every nation box, in Nation order from 0 to nationCount - 1, must match the pattern;
        // rows follow one another with no reset, so each preset must set every box, not only tick
        // its own.
        for (int n = 0; n < nationCount; ++n) {
            const QString name = nationBoxName(static_cast<Nation>(n));
            EXPECT_EQ(window.findChild<QCheckBox*>(name)->isChecked(), pattern[n])
                << name.toStdString();
        }
    }
}

TEST_F(AccessibilityFixture, everyControlOfEveryWindowHasAName) {
    // Every secondary window is opened first, the managers window with its left-out list shown, so
    // all their controls exist and are visible when names are checked.
    window.findChild<QAction*>(QStringLiteral("aboutAction"))->trigger();
    window.findChild<QAction*>(QStringLiteral("thanksAction"))->trigger();
    window.findChild<QPushButton*>(QStringLiteral("divisionWindowButton"))->click();
    window.findChild<QAction*>(QStringLiteral("severalManagersAction"))->trigger();
    window.managersWindow()->findChild<QPushButton*>(QStringLiteral("showLeftOutButton"))->click();
    const QTemporaryDir dir;
    // The history window is built on its own over a path in an empty temporary folder.
    HistoryWindow history(dir.filePath(QStringLiteral("history.txt")));
    history.show();
    for (QWidget* top :
         {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.divisionWindow()),
          static_cast<QWidget*>(window.aboutWindow()), static_cast<QWidget*>(window.thanksWindow()),
          static_cast<QWidget*>(window.managersWindow()), static_cast<QWidget*>(&history)}) {
        // A window that the triggers did not create stops the test here.
        ASSERT_NE(top, nullptr);
        for (QWidget* w : top->findChildren<QWidget*>()) {
            // Only interactive kinds count: buttons, item views, line edits, group boxes and
            // PrintBox; labels and plain containers are skipped.
            const bool control = qobject_cast<QAbstractButton*>(w) ||
                                 qobject_cast<QAbstractItemView*>(w) ||
                                 qobject_cast<QLineEdit*>(w) || qobject_cast<QGroupBox*>(w) ||
                                 qobject_cast<PrintBox*>(w);
            if (!control || !w->isVisibleTo(top)) // Qt's hidden menu-bar extension, say
                continue;
            // The message names the control by its objectName.
            EXPECT_FALSE(accessible(w)->text(QAccessible::Name).isEmpty())
                << w->objectName().toStdString();
        }
    }

    // The result labels read as the club itself, described by what they hold.
    QLabel* club = child<QLabel>(&window, "clubLabel");
    // The description tells what a label holds, while its Name, checked after a draw, is the club
    // itself.
    EXPECT_EQ(accessible(club)->text(QAccessible::Description), QStringLiteral("Your team"));
    EXPECT_EQ(accessible(child<QLabel>(&window, "divisionLabel"))->text(QAccessible::Description),
              QStringLiteral("Division"));
    // Ticking England and pressing Find makes a draw; once the result is revealed, with this
    // catalogue and random source it is Arsenal.
    child<QCheckBox>(&window, "englandBox")->click();
    child<QPushButton>(&window, "findButton")->click();
    ASSERT_TRUE(clubdraw::testing::waitForReveal(&window));
    EXPECT_EQ(accessible(club)->text(QAccessible::Name), QStringLiteral("Arsenal"));
}

// Whichever control has the focus, the credit lines are there to read.
TEST_F(AccessibilityFixture, creditBoxesGiveTheirLinesAsText) {
    // Thanks is made active and then About, so one box is read in the active window and the other
    // in one that has lost activation.
    window.findChild<QAction*>(QStringLiteral("aboutAction"))->trigger();
    window.findChild<QAction*>(QStringLiteral("thanksAction"))->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.thanksWindow()));
    window.aboutWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.aboutWindow()));
    const std::pair<QWidget*, QStringList> boxes[] = {
        {window.aboutWindow(), AboutWindow::creditLines()},
        {window.thanksWindow(), ThanksWindow::thanksLines()}};
    for (const auto& [top, lines] : boxes) {
        QAccessibleInterface* box = accessible(child<PrintBox>(top, "creditsBox"));
        QAccessibleTextInterface* text = box->textInterface();
        ASSERT_NE(text, nullptr);
        // The lines joined with one newline between them and none at the end: the length is the
        // letters plus one fewer newline than lines.
        const QString all = lines.join(QLatin1Char('\n'));
        EXPECT_EQ(text->characterCount(), all.size());
        EXPECT_EQ(text->text(0, text->characterCount()), all);
        EXPECT_EQ(box->text(QAccessible::Value), all);
        // A read-only state tells a reader the lines cannot be edited.
        EXPECT_TRUE(box->state().readOnly);
    }
}

} // namespace
