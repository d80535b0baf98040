// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/exitstatus.h"
#include "core/leaguehistory.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

// Holds what one console run returned: its exit status and everything it wrote to standard output
// and to standard error, each captured as text.
struct Outcome {
    int status;
    QString out;
    QString err;
};

// Built once on first use and shared by every test: a program folder whose catalogue holds three
// England Premier clubs at level 1, which is all a draw with the "all" preset can pick from here.
const ProgramFolder& catalogueFolder() {
    static const ProgramFolder folder(
        QString(line("England", "Premier", "(level 1)", 0, "Arsenal") +
                line("England", "Premier", "(level 1)", 0, "Chelsea") +
                line("England", "Premier", "(level 1)", 0, "Everton"))
            .toLatin1());
    return folder;
}

// Puts "clubdraw" in front as the program's name, then runs the console with the shared
// catalogue's folder, and captures its output and errors through text streams over the Outcome's
// two strings.
Outcome run(const QStringList& arguments) {
    Outcome o;
    QTextStream out(&o.out);
    QTextStream err(&o.err);
    o.status = runConsole(QStringList{"clubdraw"} + arguments, catalogueFolder().path(), out, err);
    return o;
}

// Runs "history --json" with any further arguments and expects success. If the output is not a
// JSON array, QJsonDocument gives an empty array, so the callers' checks then fail on the contents
// rather than here.
QJsonArray listed(const QStringList& more = {}) {
    const Outcome o = run(QStringList{"history", "--json"} + more);
    EXPECT_EQ(o.status, exitStatus::success) << o.err.toStdString();
    return QJsonDocument::fromJson(o.out.toUtf8()).array();
}

// Collects each entry's "code" string in list order, so a comparison also checks the order of the
// entries.
QStringList codesOf(const QJsonArray& entries) {
    QStringList codes;
    for (const QJsonValue& value : entries)
        codes << value[QLatin1String("code")].toString();
    return codes;
}

// The scratch data folder is the whole program's: each test starts on an
// empty history.
struct HistoryCommand : ::testing::Test {
    // Removes the whole folder that holds the history file, not just the file. This also undoes a
    // test that put a folder where the file should be.
    HistoryCommand() { QDir(QFileInfo(path()).absolutePath()).removeRecursively(); }
    static QString path() { return defaultHistoryPath(); }

    // A draw with managers; its code.
    static QString draw(const QStringList& managers) {
        // "--json" makes the draw print a JSON array; the code is read from its first element.
        QStringList arguments{"draw", "--preset", "all", "--json"};
        for (const QString& manager : managers)
            arguments << "--manager" << manager;
        const Outcome o = run(arguments);
        EXPECT_EQ(o.status, exitStatus::success) << o.err.toStdString();
        return QJsonDocument::fromJson(o.out.toUtf8()).array()[0][QLatin1String("code")].toString();
    }
};

// Every draw with managers is kept, newest first; search finds, clear empties.
TEST_F(HistoryCommand, keepsEveryDrawWithManagers) {
    const QString first = draw({"Ann", "Bob"});
    run({"draw", "--preset", "all", "--count", "2"}); // no managers: not kept
    // The second manager's name holds a comma and double quotes, and the check below expects it
    // back exactly as given.
    const QString second = draw({"Cecilie", "Dag, \"the boss\""});
    const QJsonArray entries = listed();
    // The manager-less draw is absent, and the newer draw comes first.
    EXPECT_EQ(codesOf(entries), (QStringList{second, first}));
    const QJsonArray managers = entries[0][QLatin1String("managers")].toArray();
    ASSERT_EQ(managers.size(), 2);
    EXPECT_EQ(managers[1][QLatin1String("manager")].toString(), "Dag, \"the boss\"");
    // The lower-case "Ann" is found by "ANN", and only the entry that holds it is listed.
    EXPECT_EQ(codesOf(listed({"--search", "ANN"})), QStringList{first});

    const Outcome text = run({"history"});
    EXPECT_EQ(text.status, exitStatus::success);
    const QStringList lines = text.out.split('\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_TRUE(lines[0].endsWith("  " + LeagueText::roundLine(1))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("  Cecilie: ")) << lines[1].toStdString();
    EXPECT_EQ(lines[3], "  " + LeagueText::codeLine(second));

    const Outcome cleared = run({"history", "--clear"});
    EXPECT_EQ(cleared.status, exitStatus::success);
    EXPECT_TRUE(listed().isEmpty());
    // QFileInfo reports size 0 both for an emptied file and for a missing one.
    EXPECT_EQ(QFileInfo(path()).size(), 0);
}

// One command line and the exit status it must give.
struct StatusRow {
    QStringList arguments;
    int status;
};

// A history that cannot be read fails the listing, never a draw.
TEST_F(HistoryCommand, aBrokenHistoryFailsOnlyTheListing) {
    // With a folder at the history file's path, reading the history fails.
    ASSERT_TRUE(QDir().mkpath(path())); // a folder in the file's place
    // Listing fails with failure. Misused options give wrongArguments before any reading: --clear
    // with --json, --search without its text, or an extra word. A draw with managers still
    // succeeds although its history cannot be kept. Each row must write something to standard
    // error.
    const std::vector<StatusRow> rows{
        {{"history"}, exitStatus::failure},
        {{"history", "--json"}, exitStatus::failure},
        {{"history", "--clear", "--json"}, exitStatus::wrongArguments},
        {{"history", "--search"}, exitStatus::wrongArguments},
        {{"history", "extra"}, exitStatus::wrongArguments},
        {{"draw", "--preset", "all", "--manager", "Ann", "--manager", "Bob"}, exitStatus::success},
    };
    for (const StatusRow& row : rows) {
        const Outcome o = run(row.arguments);
        EXPECT_EQ(o.status, row.status) << row.arguments.join(' ').toStdString();
        EXPECT_FALSE(o.err.isEmpty()) << row.arguments.join(' ').toStdString();
    }
    // The draw is run again to check that its printed result still carries its code.
    const Outcome drawn = run({"draw", "--preset", "all", "--manager", "Ann", "--manager", "Bob"});
    EXPECT_TRUE(drawn.out.contains("Code: ")) << drawn.out.toStdString();
    // Nothing replaced the folder.
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

// A club's name from the catalogue reaches the terminal without its controls.
TEST_F(HistoryCommand, namesReachTheTerminalPrintable) {
    HistoryEntry entry;
    entry.time = QDateTime(QDate(2026, 1, 2), QTime(3, 4), Qt::UTC);
    entry.code = "1ABCD";
    // The club's name holds an escape character and a bell character. The entry goes straight into
    // the history file through LeagueHistory::append, without any draw.
    entry.rows = {{"Ann", {"Wales", "League", "", 0, "Evil\x1b]0;owned\x07 FC"}, false, {}, {}}};
    LeagueHistory::append(path(), entry);
    // Both the text listing and the JSON listing are checked.
    for (const QStringList& arguments :
         {QStringList{"history"}, QStringList{"history", "--json"}}) {
        const Outcome o = run(arguments);
        EXPECT_EQ(o.status, exitStatus::success);
        EXPECT_FALSE(o.out.contains(QChar(0x1b))) << o.out.toStdString();
        EXPECT_FALSE(o.out.contains(QChar(0x07))) << o.out.toStdString();
    }
    // The JSON output holds neither control character as a raw byte, since JSON escapes them, yet
    // once parsed the team's name equals the stored one, control characters included.
    EXPECT_EQ(listed()[0][QLatin1String("managers")][0][QLatin1String("team")].toString(),
              entry.rows[0].club.name);
}

} // namespace
