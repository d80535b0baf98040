// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/leftoutpanel.h"
#include "guitestsupport.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

// Five lines in one English division, with Arsenal listed twice; the first test expects the club
// list to show four clubs, so the repeated Arsenal line gives one row, not two.
Catalogue someClubs() {
    QStringList lines;
    for (const char* club : {"Arsenal", "Chelsea", "Fulham", "Arsenal", "Leeds"})
        lines << line("England", "Premier", "(level 1)", 0, club);
    return catalogueOf(lines);
}

// Fails the current test if the file cannot be opened or not every byte is written; WriteOnly
// truncates, so afterwards the file holds exactly these bytes and nothing left from before.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file that cannot be opened reads as an empty array, so a missing file compares equal to an
// empty one.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Display text of column 0, row by row in model order, so a whole list can be compared with one
// QStringList.
QStringList rows(const QAbstractItemModel* model) {
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

// Each test gets a fresh temporary folder; the panel is only built by open(), so a test can write
// the left-out file first and the panel reads it at construction.
struct PanelFixture : ::testing::Test {
    // The spies are made right after the panel, so they count only signals from calls the test
    // makes later.
    void open() {
        panel = std::make_unique<LeftOutPanel>(lookup, path());
        changed = std::make_unique<QSignalSpy>(panel.get(), &LeftOutPanel::changed);
        problems = std::make_unique<QSignalSpy>(panel.get(), &LeftOutPanel::problem);
    }
    void showPanel() {
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }
    QString path() const { return dir.filePath(QStringLiteral("left-out.txt")); }
    QListView* list(const char* name) const { return child<QListView>(panel.get(), name); }
    // Picks the row and presses Enter on it, as the keyboard does.
    void activate(QListView* view, int row) const {
        // Focus first, so the Return key goes to this view and not to the last focused control.
        view->setFocus();
        view->setCurrentIndex(view->model()->index(row, 0));
        QTest::keyClick(view, Qt::Key_Return);
    }

    // Members are built in this order: the catalogue before the lookup that is made from it; the
    // panel and spies are destroyed first, before the lookup they refer to.
    QTemporaryDir dir;
    Catalogue catalogue = someClubs();
    CatalogueLookup lookup{catalogue};
    std::unique_ptr<LeftOutPanel> panel;
    std::unique_ptr<QSignalSpy> changed;
    std::unique_ptr<QSignalSpy> problems;
};

// Both lists are models over the panel's state, consistent through every
// change: picks, puts back, lines added by hand, a broken file, reading again.
TEST_F(PanelFixture, theListsFollowTheFileThroughEveryChange) {
    // Quoted fields: the list later shows this line as "Chelsea (England)", so quotes are read
    // away.
    writeFile(path(), "\"England\",\"Chelsea\"\n");
    open();
    QAbstractItemModel* clubs = list("catalogueList")->model();
    QAbstractItemModel* leftOut = list("leftOutList")->model();
    // Fatal mode aborts at the first inconsistent signal or row count, so every change below is
    // also checked for model correctness.
    QAbstractItemModelTester clubsTester(clubs,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester leftOutTester(leftOut,
                                           QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The catalogue list stays empty until the panel is first shown.
    EXPECT_EQ(clubs->rowCount(), 0); // not before it is shown
    showPanel();
    // Sorted by name, nation in parentheses, and Arsenal only once though the catalogue has it
    // twice.
    EXPECT_EQ(rows(clubs), (QStringList{"Arsenal (England)", "Chelsea (England)",
                                        "Fulham (England)", "Leeds (England)"}));

    // Upper-case "FUL" still matches Fulham, so the search ignores case; it leaves exactly one
    // row.
    child<QLineEdit>(panel.get(), "clubSearchEdit")->setText("FUL");
    ASSERT_EQ(clubs->rowCount(), 1);
    // Enter on that row leaves Fulham out, which writes the file and emits changed once.
    activate(list("catalogueList"), 0);
    EXPECT_EQ(changed->count(), 1);
    // A line added by hand meanwhile stays, and shows as not found.
    writeFile(path(), fileBytes(path()) + "Spain,Nowhere\n");
    // Leeds joins after the hand-added line: the list keeps the file's order, appending new clubs
    // at its end.
    EXPECT_TRUE(panel->leaveOut(ClubIdentity{"England", "Leeds"}));
    EXPECT_EQ(rows(leftOut), (QStringList{"Chelsea (England)", "Fulham (England)",
                                          "Nowhere (Spain) – not found", "Leeds (England)"}));

    // Row 1 is Fulham; putting it back removes only its line and leaves the hand-added Spain line
    // in the file.
    activate(list("leftOutList"), 1);
    EXPECT_EQ(LeaveOutList::read(path()).lines(),
              (std::vector<ClubIdentity>{
                  {"England", "Chelsea"}, {"Spain", "Nowhere"}, {"England", "Leeds"}}));
    EXPECT_EQ(rows(leftOut),
              (QStringList{"Chelsea (England)", "Nowhere (Spain) – not found", "Leeds (England)"}));
    EXPECT_TRUE(problems->isEmpty());

    // The second line has no comma, so the file cannot be read as a list.
    const QByteArray broken = "England,Chelsea\nno club here\n";
    writeFile(path(), broken);
    // The panel rereads before changing: it refuses, says so once, turns itself off (no rows,
    // notice shown, button disabled) and leaves the broken bytes untouched.
    EXPECT_FALSE(panel->putBack(ClubIdentity{"England", "Chelsea"}));
    EXPECT_EQ(problems->count(), 1);
    EXPECT_FALSE(panel->canChange());
    EXPECT_EQ(leftOut->rowCount(), 0);
    EXPECT_TRUE(panel->notice()->isVisible());
    EXPECT_FALSE(child<QPushButton>(panel.get(), "leaveOutPickedButton")->isEnabled());
    EXPECT_EQ(fileBytes(path()), broken);

    writeFile(path(), "England,Chelsea\n");
    // Once the file is readable again, reading it again turns the panel back on with its content.
    click(child<QPushButton>(panel.get(), "readLeftOutAgainButton"));
    EXPECT_TRUE(panel->canChange());
    EXPECT_FALSE(panel->notice()->isVisible());
    EXPECT_EQ(rows(leftOut), QStringList{"Chelsea (England)"});
}

// A club no line of the list can hold is refused with a message, and the
// file stays as it was.
TEST_F(PanelFixture, aClubTheListCannotHoldIsRefused) {
    writeFile(path(), "England,Chelsea\n");
    open();
    // A club name containing a line break cannot be one line of the file, so it is refused with
    // one problem while the panel stays usable and the file is unchanged.
    EXPECT_FALSE(panel->leaveOut(ClubIdentity{"England", "Two\nlines"}));
    EXPECT_EQ(problems->count(), 1);
    EXPECT_TRUE(panel->canChange());
    EXPECT_EQ(fileBytes(path()), "England,Chelsea\n");
}

// Without a folder to keep the list in, the panel is off and says which
// variable to set; nothing ends the program.
TEST_F(PanelFixture, aDataFolderThatCannotBeUsedTurnsTheListOff) {
    // Kept here and set back at the end, since each case below changes them for the whole process.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    // Named cases: a HOME that is unset, and on Unix one whose bytes are not valid UTF-8.
    const std::vector<std::pair<const char*, QByteArray>> rows{
        {"no home", QByteArray()},
#ifdef Q_OS_UNIX
        {"home not UTF-8", QByteArray("/tmp/\xFF")},
#endif
    };
    for (const auto& [name, home] : rows) {
        SCOPED_TRACE(name);
        // With XDG_DATA_HOME unset, only HOME is left to find a data folder from.
        qunsetenv("XDG_DATA_HOME");
        if (home.isEmpty())
            qunsetenv("HOME");
        else
            qputenv("HOME", home);
        // No path is given, and with the environment above the panel is expected to have no usable
        // file: it cannot change, refuses a club and says so once.
        LeftOutPanel off(lookup, QString());
        QSignalSpy said(&off, &LeftOutPanel::problem);
        EXPECT_FALSE(off.canChange());
        EXPECT_FALSE(off.leaveOut(ClubIdentity{"England", "Chelsea"}));
        EXPECT_EQ(said.count(), 1);
#ifndef Q_OS_WIN
        // The label must name the HOME variable; this is not checked on Windows.
        EXPECT_TRUE(child<QLabel>(&off, "leftOutFileLabel")->text().contains("HOME"));
#endif
    }
    qputenv("HOME", oldHome);
    qputenv("XDG_DATA_HOME", oldData);
}

// A screen reader names every control, the search's clear button too.
TEST_F(PanelFixture, everyControlHasAnAccessibleName) {
    open();
    showPanel();
    // Typing makes the line edit show its clear button, so that button is among the children
    // checked below.
    child<QLineEdit>(panel.get(), "clubSearchEdit")->setText("a"); // shows the clear button
    const auto controls = panel->findChildren<QWidget*>();
    int named = 0;
    for (QWidget* control : controls) {
        // Controls that take focus are checked; tool buttons are checked even without focus, which
        // takes in the search's clear button.
        if (control->focusPolicy() == Qt::NoFocus && !qobject_cast<QToolButton*>(control))
            continue;
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(interface, nullptr);
        EXPECT_FALSE(interface->text(QAccessible::Name).isEmpty())
            << control->metaObject()->className() << " " << control->objectName().toStdString();
        ++named;
    }
    // At least six controls must have been checked, so the loop cannot pass by skipping
    // everything.
    EXPECT_GE(named, 6);
}

} // namespace
