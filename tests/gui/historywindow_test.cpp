// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/leaguehistory.h"
#include "gui/historymodel.h"
#include "gui/historywindow.h"
#include "guitestsupport.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

// Builds an entry at 20:minute UTC on a fixed day with round equal to minute, so time and round
// rise together; Ann gets the given club in a Dutch level-1 division and Bob always Roma.
HistoryEntry entry(const QString& code, int minute, const QString& club) {
    HistoryEntry e;
    e.time = QDateTime(QDate(2026, 12, 11), QTime(20, minute), Qt::UTC);
    e.round = minute;
    e.code = code;
    e.rows = {{"Ann", {"Holland", "Eredivisie", "(level 1)", 0, club}, false, {}, {}},
              {"Bob", {"Italy", "Serie A", "", 1, "Roma"}, false, {}, {}}};
    return e;
}

// Oldest first in the file, as draws are added.
const std::vector<HistoryEntry>& entries() {
    // Built once and shared by every test; each code starts with its round, so an order can be
    // read off the codes.
    static const std::vector<HistoryEntry> list{entry("1AAAA", 1, "Ajax"), entry("2BBBB", 2, "PSV"),
                                                entry("3CCCC", 3, "Twente")};
    return list;
}

struct HistoryFixture : ::testing::Test {
    // Each test gets the three entries appended, oldest first, to history.txt in its own temporary
    // folder before any window opens.
    HistoryFixture() {
        for (const HistoryEntry& e : entries())
            LeagueHistory::append(path(), e);
    }
    // Kept out of the constructor so a test can change the file first; calling it again replaces
    // the window with one that reads the file afresh.
    void open() {
        window = std::make_unique<HistoryWindow>(path());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    QString path() const { return dir.filePath(QStringLiteral("history.txt")); }
    QTableView* table() const { return child<QTableView>(window.get(), "historyTable"); }
    QPushButton* button(const char* name) const { return child<QPushButton>(window.get(), name); }
    QLabel* notice() const { return child<QLabel>(window.get(), "historyNotice"); }
    // Reads the code column of whatever model the table shows, top to bottom, so a filter is seen
    // as the user sees it.
    QStringList codes() const {
        QStringList cells;
        const QAbstractItemModel* model = table()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            cells << model->index(row, HistoryModel::CodeColumn).data().toString();
        return cells;
    }
    // A failed open gives a marker that differs from any real contents, including an empty file.
    QByteArray bytes() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    QTemporaryDir dir;
    std::unique_ptr<HistoryWindow> window;
};

// The model alone: the tester in Fatal mode stops at any breach of the item-model rules while
// setHistory resets it.
TEST(HistoryModel, passesTheModelTester) {
    HistoryModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QByteArray bytes;
    for (const HistoryEntry& e : entries())
        bytes += LeagueHistory::toLine(e);
    model.setHistory(LeagueHistory::parse(bytes));
    ASSERT_EQ(model.rowCount(), 3);
    // Rows come newest first: row 0 is the third entry with Twente, and row 2 is round 1.
    EXPECT_EQ(model.index(0, HistoryModel::ClubsColumn).data().toString(),
              "Ann: Twente; Bob: Roma");
    EXPECT_EQ(model.index(2, HistoryModel::RoundColumn).data().toInt(), 1);
    // An empty history leaves no rows, and the tester checks this reset too.
    model.setHistory({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(HistoryFixture, everyCaptionFitsItsControl) {
    open();
    expectCaptionsFit(window.get());
}

struct SearchRow {
    const char* typed;
    // The codes the table should show after the search.
    QStringList shown; // codes, top to bottom
};

// Typed into the search, then copied: the first draw shown, as its result reads.
TEST_F(HistoryFixture, searchesThenCopiesTheHighlightedDraw) {
    // "psv" finds only the second entry, "ROMA" all three since Bob drew Roma in each, "1aa"
    // matches a code whatever its case, and an unknown club matches none; the empty search comes
    // first and shows all, newest first.
    const std::vector<SearchRow> rows{
        {"", {"3CCCC", "2BBBB", "1AAAA"}},
        {"psv", {"2BBBB"}},
        {"ROMA", {"3CCCC", "2BBBB", "1AAAA"}},
        {"1aa", {"1AAAA"}},
        {"Feyenoord", {}},
    };
    open();
    auto* search = child<QLineEdit>(window.get(), "historySearchEdit");
    for (const SearchRow& row : rows) {
        // Ctrl+F from the table, then the search replaces what was typed before.
        table()->setFocus();
        QTest::keyClick(table(), Qt::Key_F, Qt::ControlModifier);
        ASSERT_EQ(QApplication::focusWidget(), search) << row.typed;
        QTest::keyClicks(search, QString::fromUtf8(row.typed));
        // With nothing to type, Delete removes the text Ctrl+F left selected, so the row tests an
        // empty search.
        if (row.typed[0] == '\0')
            QTest::keyClick(search, Qt::Key_Delete);
        EXPECT_EQ(codes(), row.shown) << row.typed;
        // The clipboard is primed so that a copy with no draw shown can be seen to leave it as it
        // was.
        QApplication::clipboard()->setText("before");
        click(button("copyEntryButton"));
        // The expected entry is the one whose code heads the shown list; with nothing shown none
        // is found and "before" is expected.
        const auto it = std::find_if(entries().begin(), entries().end(), [&](const auto& e) {
            return !row.shown.isEmpty() && e.code == row.shown.first();
        });
        EXPECT_EQ(QApplication::clipboard()->text(),
                  it == entries().end() ? QString("before") : it->resultText())
            << row.typed;
    }
}

// Enter on an entry, or Replay, hands its code and managers on.
TEST_F(HistoryFixture, enterReplaysTheHighlightedDraw) {
    open();
    // Each replayRequested emission is recorded with its arguments: the code, then the managers.
    QSignalSpy replayed(window.get(), &HistoryWindow::replayRequested);
    table()->setFocus();
    // From the top row, Down highlights 2BBBB and Return replays it; a second Down reaches 1AAAA,
    // which the button replays.
    QTest::keyClick(table(), Qt::Key_Down);
    QTest::keyClick(table(), Qt::Key_Return);
    QTest::keyClick(table(), Qt::Key_Down);
    click(button("replayEntryButton"));
    ASSERT_EQ(replayed.count(), 2);
    EXPECT_EQ(replayed[0][0].toString(), "2BBBB");
    EXPECT_EQ(replayed[1][0].toString(), "1AAAA");
    // The managers are the row names of the entry, in order.
    EXPECT_EQ(replayed[1][1].toStringList(), (QStringList{"Ann", "Bob"}));
}

struct ClearRow {
    const char* name;
    QMessageBox::ButtonRole answer;
    bool cleared;
};

// Only a confirmed clear empties the file.
TEST_F(HistoryFixture, clearsOnlyWhenConfirmed) {
    // Cancel comes first, so the file still holds all three entries when the confirmed row runs.
    const std::vector<ClearRow> rows{
        {"cancelled", QMessageBox::RejectRole, false},
        {"confirmed", QMessageBox::DestructiveRole, true},
    };
    open();
    const QByteArray old = bytes();
    for (const ClearRow& row : rows) {
        // The clear button opens a modal box that blocks click(); a zero-delay timer queued
        // beforehand runs inside that box's event loop and presses the button with the row's role.
        QTimer::singleShot(0, window.get(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr) << row.name;
            for (QAbstractButton* answer : box->buttons())
                if (box->buttonRole(answer) == row.answer)
                    answer->click();
        });
        click(button("clearHistoryButton"));
        // A confirmed clear leaves an empty file that still exists, since a missing one would read
        // as the unreadable marker.
        EXPECT_EQ(bytes(), row.cleared ? QByteArray() : old) << row.name;
        EXPECT_EQ(codes().size(), row.cleared ? 0 : 3) << row.name;
    }
}

struct NoticeRow {
    const char* name;
    QByteArray appended; // after the three entries; empty: a folder in the file's place
    int rows;
    bool notice;
};

// What cannot be read is said in the window, and the file stays as it is.
TEST_F(HistoryFixture, saysWhatItCannotRead) {
    // The rows change the same file in turn: a blank line appended reads as nothing, keeping three
    // rows and no notice; a line that is not a whole entry brings the notice while the three good
    // entries still show; then a folder in the file's place shows no rows and the notice.
    const std::vector<NoticeRow> rows{
        {"all readable", "\n", 3, false},
        {"an unreadable line", "{\"time\": 7}\n", 3, true},
        {"a folder", {}, 0, true},
    };
    for (const NoticeRow& row : rows) {
        if (row.appended.isEmpty()) {
            QFile::remove(path());
            QDir(dir.path()).mkdir("history.txt");
        } else {
            QFile file(path());
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write(row.appended);
        }
        // Taken after the change, so the check is that opening the window writes nothing to the
        // file.
        const QByteArray old = bytes();
        // Each row opens a new window that reads the file as it now stands.
        open();
        EXPECT_EQ(codes().size(), row.rows) << row.name;
        EXPECT_EQ(notice()->isVisible(), row.notice) << row.name;
        EXPECT_EQ(bytes(), old) << row.name;
    }
}

} // namespace
