// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/leaveoutlist.h"
#include "core/settings.h"
#include "gui/leaguerowsmodel.h"
#include "gui/mainwindow.h"
#include "gui/managerswindow.h"
#include "guitestsupport.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

// Six clubs in one English division, enough for every draw below to have distinct clubs to spare.
Catalogue sixClubs() {
    QStringList lines;
    for (const char* club : {"Arsenal", "Chelsea", "Everton", "Fulham", "Leeds", "Wimbledon"})
        lines << line("England", "Premier", "(level 1)", 0, club);
    return catalogueOf(lines);
}

struct ManagersFixture : ::testing::Test {
    // Every test starts with the window already built and shown.
    ManagersFixture() { open(); }

    void open() {
        // Only England ticked, so the nations source offers the six clubs; the divisions source
        // offers none.
        NationTicks england{};
        ticked(england, Nation::England) = true;
        // The sources are functions the window calls for a fresh ClubSource; the nations one
        // copies the ticks it was given.
        window = std::make_unique<ManagersWindow>(
            catalogue, random, racingClock(),
            ManagersWindow::Sources{[=] { return ClubSource::fromNations(england, {}); },
                                    [] { return ClubSource::fromDivisions({}); }},
            leaveOutPath(), dir.filePath(QStringLiteral("history.txt")));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    QString leaveOutPath() const { return dir.filePath(QStringLiteral("left-out.txt")); }
    QTableView* table() const { return child<QTableView>(window.get(), "managersTable"); }
    QAbstractItemModel* rows() const { return table()->model(); }
    QPushButton* button(const char* name) const { return child<QPushButton>(window.get(), name); }
    QLineEdit* edit(const char* name) const { return child<QLineEdit>(window.get(), name); }
    QString message() const { return child<QLabel>(window.get(), "messageLabel")->text(); }
    QStringList column(int c) const {
        QStringList cells;
        for (int row = 0; row < rows()->rowCount(); ++row)
            cells << rows()->index(row, c).data().toString();
        return cells;
    }
    // Where a user's key goes: to whatever has the focus.
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
        // Goes to QApplication::focusWidget(), so a test must give something focus first.
        QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    }
    // Waits for revealFinished only if the reveal is still running after the click; with the
    // racing clock it may already have landed. Five seconds at most.
    void drawAndLand(const char* which = "drawButton") {
        QSignalSpy landed(window.get(), &ManagersWindow::revealFinished);
        click(button(which));
        ASSERT_TRUE(!window->isRevealing() || landed.wait(5000));
    }
    void activate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The window is declared last, so it is destroyed before the catalogue and the scripted random
    // it was given.
    QTemporaryDir dir;
    Catalogue catalogue = sixClubs();
    ScriptedRandom random;
    std::unique_ptr<ManagersWindow> window;
};

using Column = LeagueRowsModel::Column;

TEST_F(ManagersFixture, everyCaptionFitsItsControl) {
    click(button("showLeftOutButton"));
    // The left-out panel is opened first, so its controls are measured too.
    clubdraw::testing::expectCaptionsFit(window.get());
}

TEST(LeagueRowsModel, passesTheModelTester) {
    const Catalogue catalogue = sixClubs();
    const CatalogueLookup lookup(catalogue);
    // A function that always returns 3 is given to the night.
    LeagueNight night(lookup, [] { return std::uint64_t{3}; });
    NationTicks england{};
    ticked(england, Nation::England) = true;
    night.setSource(ClubSource::fromNations(england, {}));
    LeagueRowsModel model(night);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Three rows now; the two moves check that the model's move signals stay consistent for the
    // tester.
    model.addRow();
    model.moveRow(0, 2);
    model.moveRow(2, 1);
    // draw() is expected to return a falsy value with these rows and six clubs.
    ASSERT_FALSE(night.draw());
    model.reload();
    model.startReveal(night.drawnRows());
    // During a reveal a pick shows in the club column, and the keep column cannot be ticked.
    model.showPick(1, QStringLiteral("Leeds"), QStringLiteral("England, Premier (level 1)"));
    EXPECT_EQ(model.index(1, Column::ClubColumn).data().toString(), QStringLiteral("Leeds"));
    EXPECT_FALSE(model.flags(model.index(1, Column::KeepColumn)) & Qt::ItemIsUserCheckable);
    model.landAll();
    // Landing shows the clubs in bold.
    EXPECT_EQ(model.index(1, Column::ClubColumn).data(Qt::FontRole).value<QFont>().bold(), true);
    EXPECT_TRUE(model.setData(model.index(0, Column::KeepColumn), Qt::Checked, Qt::CheckStateRole));
    // Renaming row 0 to the manager of row 1 is refused: two rows cannot share a name.
    EXPECT_FALSE(model.setData(model.index(0, Column::ManagerColumn), night.rows()[1].manager));
    model.removeRow(0);
}

// The window's own keys, wherever the focus is in it; Enter in the words
// field draws, and Enter in the code field replays.
TEST_F(ManagersFixture, managersAreAddedRenamedMovedAndRemovedByKeyboard) {
    // A new window starts with two managers.
    EXPECT_EQ(column(Column::ManagerColumn), (QStringList{"Manager 1", "Manager 2"}));
    activate();
    // Focus sits in the code field, yet Insert still adds managers, since the window's keys work
    // wherever the focus is.
    edit("drawCodeEdit")->setFocus();
    key(Qt::Key_Insert);
    key(Qt::Key_Insert);
    EXPECT_EQ(column(Column::ManagerColumn),
              (QStringList{"Manager 1", "Manager 2", "Manager 3", "Manager 4"}));
    table()->setCurrentIndex(rows()->index(0, 0));
    // F2 opens the editor on the current cell; the typed name is committed by Return.
    key(Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ann"));
    key(Qt::Key_Return);
    QCoreApplication::processEvents(); // the edit is committed by a queued call
    // Ctrl+Down twice moves Ann from row 0 to row 2.
    key(Qt::Key_Down, Qt::ControlModifier);
    key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(column(Column::ManagerColumn),
              (QStringList{"Manager 2", "Manager 3", "Ann", "Manager 4"}));
    // Four Deletes would leave none, but removal stops at two rows.
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Delete);
    EXPECT_EQ(rows()->rowCount(), 2); // never fewer than two

    // A name in use is refused, and says so.
    table()->setCurrentIndex(rows()->index(0, 0));
    key(Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), column(Column::ManagerColumn)[1]);
    key(Qt::Key_Return);
    QCoreApplication::processEvents();
    // The two names still differ after typing row 1's name into row 0, and a message is shown.
    EXPECT_NE(column(Column::ManagerColumn)[0], column(Column::ManagerColumn)[1]);
    EXPECT_FALSE(message().isEmpty());

    edit("agreedWordsEdit")->setFocus();
    // Enter in the agreed words field starts a draw.
    key(Qt::Key_Return);
    EXPECT_TRUE(window->isRevealing());
}

// Nothing tells the clubs before they land: the code, its copy and the
// result wait for the last row; rows cannot change meanwhile.
TEST_F(ManagersFixture, drawRevealsRowByRowAndDrawAgainKeepsTheKeptRow) {
    // Two more managers make four rows, so four clubs are drawn from six.
    click(button("addManagerButton"));
    click(button("addManagerButton"));
    edit("agreedWordsEdit")->setText(QStringLiteral("Round 1, 10 December"));
    click(button("drawButton"));
    ASSERT_TRUE(window->isRevealing());
    // The code stays empty until every row has landed.
    EXPECT_TRUE(edit("drawCodeEdit")->text().isEmpty());
    for (const char* name : {"copyCodeButton", "copyResultButton", "addManagerButton",
                             "removeManagerButton", "moveUpButton", "renameManagerButton"})
        EXPECT_FALSE(button(name)->isEnabled()) << name;
    // Escape lands every row at once.
    QTest::keyClick(window.get(), Qt::Key_Escape); // skips to the results
    EXPECT_FALSE(window->isRevealing());
    const QStringList first = column(Column::ClubColumn);
    // The four clubs drawn are all different.
    EXPECT_EQ(QSet<QString>(first.begin(), first.end()).size(), 4);
    EXPECT_TRUE(rows()->index(3, Column::ClubColumn).data(Qt::FontRole).value<QFont>().bold());
    const QString code = edit("drawCodeEdit")->text();
    EXPECT_FALSE(code.isEmpty());
    EXPECT_TRUE(button("copyCodeButton")->isEnabled());

    // Row 1 is kept, so drawing again must leave its club and redraw the other three, still all
    // different, under a new code.
    rows()->setData(rows()->index(1, Column::KeepColumn), Qt::Checked, Qt::CheckStateRole);
    edit("agreedWordsEdit")->setText(QStringLiteral("Round 2"));
    drawAndLand("drawAgainButton");
    const QStringList second = column(Column::ClubColumn);
    EXPECT_EQ(second[1], first[1]);
    EXPECT_EQ(QSet<QString>(second.begin(), second.end()).size(), 4);
    EXPECT_NE(edit("drawCodeEdit")->text(), code);

    // The first code, typed in, gives the first clubs again.
    edit("drawCodeEdit")->setText(code.toLower());
    click(button("replayButton"));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(column(Column::ClubColumn), first);
    // Changing the last character (0 to 1, otherwise to 0) gives a code that is refused with a
    // message; the clubs stay as they were.
    edit("drawCodeEdit")->setText(code.left(code.size() - 1) + (code.endsWith('0') ? '1' : '0'));
    click(button("replayButton"));
    EXPECT_FALSE(message().isEmpty());
    EXPECT_EQ(column(Column::ClubColumn), first);
}

// A club left out, from its row or from the list, is never drawn and never
// kept.
TEST_F(ManagersFixture, aClubLeftOutIsNeverDrawnNorKept) {
    drawAndLand();
    const QString leftOut = column(Column::ClubColumn)[0];
    // Row 0 is kept first, to show that leaving its club out also unticks keep.
    rows()->setData(rows()->index(0, Column::KeepColumn), Qt::Checked, Qt::CheckStateRole);
    table()->setCurrentIndex(rows()->index(0, 0));
    click(button("leaveOutRowButton"));
    EXPECT_EQ(rows()->index(0, Column::KeepColumn).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Five managers now, and with one of six clubs left out exactly five remain, so every club
    // still in the pool is drawn, yet never the one left out.
    for (int i = 0; i < 3; ++i)
        click(button("addManagerButton"));
    drawAndLand();
    EXPECT_FALSE(column(Column::ClubColumn).contains(leftOut));
}

// Every change the window makes to its rows and its list is a step that
// Ctrl+Z undoes and Ctrl+Shift+Z redoes.
TEST_F(ManagersFixture, everyChangeIsUndoneAndRedone) {
    drawAndLand();
    activate();
    // One string for everything a change can touch: manager names joined by |, the keep state of
    // row 0 and the number of left-out lines in the file, e.g. "Manager 1|Manager 2#0#0".
    const auto state = [this] {
        return column(Column::ManagerColumn).join(u'|') + u'#' +
               QString::number(
                   rows()->index(0, Column::KeepColumn).data(Qt::CheckStateRole).toInt()) +
               u'#' + QString::number(LeaveOutList::read(leaveOutPath()).count());
    };
    const auto select = [this](int row) { table()->setCurrentIndex(rows()->index(row, 0)); };
    // Applied in order, each one on top of the previous; each must change the state or the undo
    // check below would prove nothing.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"keep",
         [&] {
             rows()->setData(rows()->index(0, Column::KeepColumn), Qt::Checked, Qt::CheckStateRole);
         }},
        {"leave out",
         [&] {
             select(1);
             click(button("leaveOutRowButton"));
         }},
        {"rename",
         [&] { rows()->setData(rows()->index(1, Column::ManagerColumn), QStringLiteral("Bo")); }},
        {"move",
         [&] {
             select(0);
             click(button("moveDownButton"));
         }},
        {"add", [&] { click(button("addManagerButton")); }},
        {"remove",
         [&] {
             select(0);
             click(button("removeManagerButton"));
         }},
    };
    for (const auto& [name, change] : changes) {
        const QString before = state();
        change();
        const QString after = state();
        ASSERT_NE(after, before) << name;
        // Ctrl+Z must bring back the state before the change, then Ctrl+Shift+Z the state after
        // it.
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(state(), before) << name;
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(state(), after) << name;
    }
    // During a reveal nothing is undone under it.
    click(button("drawButton"));
    ASSERT_TRUE(window->isRevealing());
    // While the reveal runs, the undo action is disabled.
    EXPECT_FALSE(child<QAction>(window.get(), "undoAction")->isEnabled());
}

// The next evening starts with this one's managers, source and levels.
TEST_F(ManagersFixture, theLeagueIsKeptForTheNextStart) {
    // The settings file lives in the temporary folder, so nothing outside the test is read or
    // written.
    Settings settings(dir.filePath(QStringLiteral("clubdraw.ini")));
    const auto reopen = [&] {
        // Both sources are empty here; only what the settings bring back matters.
        window = std::make_unique<ManagersWindow>(
            catalogue, random, racingClock(),
            ManagersWindow::Sources{[] { return ClubSource::fromNations({}, {}); },
                                    [] { return ClubSource::fromDivisions({}); }},
            leaveOutPath(), dir.filePath(QStringLiteral("history.txt")), &settings);
    };
    reopen();
    click(button("addManagerButton"));
    // Row 2 is the manager just added.
    rows()->setData(rows()->index(2, Column::ManagerColumn), QStringLiteral("Cem"));
    click(child<QRadioButton>(window.get(), "divisionsSourceButton"));
    child<QSpinBox>(window.get(), "levelFromSpin")->setValue(2);
    // The window is destroyed before reopening, so what it keeps must be in the settings by then.
    window.reset();
    reopen();
    EXPECT_EQ(column(Column::ManagerColumn), (QStringList{"Manager 1", "Manager 2", "Cem"}));
    EXPECT_TRUE(child<QRadioButton>(window.get(), "divisionsSourceButton")->isChecked());
    EXPECT_EQ(child<QSpinBox>(window.get(), "levelFromSpin")->value(), 2);
    window.reset(); // before the settings it keeps to
}

// The main window hands over its choice; the menu opens one window.
TEST(ManagersMenu, opensOneWindowThatFollowsTheMainWindowsTicks) {
    MainWindow main(sixClubs(), std::make_unique<ScriptedRandom>(), racingClock());
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Ctrl+M opens the managers window; triggering the action again must return the same window,
    // not a second one.
    QTest::keyClick(&main, Qt::Key_M, Qt::ControlModifier);
    ManagersWindow* window = main.managersWindow();
    ASSERT_NE(window, nullptr);
    child<QAction>(&main, "severalManagersAction")->trigger();
    EXPECT_EQ(main.managersWindow(), window);
    auto* pool = child<QLabel>(window, "poolLabel");
    // Ticking England in the main window reaches the managers window, whose pool label must come
    // to show the six clubs; it is awaited since the update may come later.
    click(child<QCheckBox>(&main, "englandBox"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pool->text().contains(QLatin1String("6")); }));
    // With the divisions source chosen and no division window open, the label says so and shows no
    // count.
    click(child<QRadioButton>(window, "divisionsSourceButton"));
    QCoreApplication::processEvents();
    // No division window yet: it says so, with no count.
    EXPECT_FALSE(pool->text().isEmpty());
    EXPECT_FALSE(pool->text().contains(QLatin1String("6")));
}

} // namespace
