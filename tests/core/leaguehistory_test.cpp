// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fairdraw.h"
#include "core/leaguehistory.h"
#include "core/leaguenight.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

// Checks LeagueHistory's file of past draws. toLine writes each HistoryEntry as one newline-ended
// line of JSON, and fromLine reads it back. parse and read turn a whole file into entries, newest
// first, plus a count of lines they could not read. append adds one entry's line, and clear
// empties the file. The tests cover names with any characters, entries copied from a LeagueNight,
// strict JSON reading, keeping lines that cannot be read, failed writes through an injected
// Writer, files that cannot be read at all, ordering and search. The helpers below build fixed
// entries and read and write raw bytes.
QDateTime at(int minute, int second = 0) {
    return QDateTime(QDate(2026, 12, 11), QTime(20, minute, second), Qt::UTC);
}

// Builds a two-row entry. Only the first row's manager and club vary; the second row is fixed and
// has its flag set. The default arguments keep tests that care only about code and time short.
HistoryEntry entry(const QString& code, const QDateTime& time, const QString& manager = "Ann",
                   const Club& club = {"Holland", "Eredivisie", "(level 1)", 0, "Ajax"}) {
    HistoryEntry e;
    e.time = time;
    e.code = code;
    e.rows = {{manager, club, false, {}, {}},
              {"Bob", {"Italy", "Serie A", "", 1, "Roma"}, true, {}, {}}};
    return e;
}

// A file that fails to open gives a marker text, so it never compares equal to any expected
// content, not even to empty bytes.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Because ASSERT is used in a void helper, a failure returns from this helper only, and the
// calling test goes on.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The order of the entries is kept because the tests compare ordered lists of codes.
std::vector<QString> codes(const std::vector<HistoryEntry>& entries) {
    std::vector<QString> list;
    for (const HistoryEntry& e : entries)
        list.push_back(e.code);
    return list;
}

struct OddRow {
    const char* name;
    QString manager;
    Club club;
};

// Whatever a name holds, the entry stays on one line and reads back the same.
TEST(LeagueHistory, namesWithAnyCharactersRoundTrip) {
    // The names hold JSON's special characters, raw control characters, line and paragraph
    // separators, characters beyond the basic plane, and extreme values such as 32767 and -32768
    // in the club's number field.
    const std::vector<OddRow> rows{
        {"commas, quotes, equals", "A \"B\", C=D", {"England", "Hull, \"City\"", "=", 0, "x=y,z"}},
        {"backslashes and braces", "\\u0041\\", {"}{", "\\n", "]", -1, "{\"a\":1}"}},
        {"control characters", "Ann", {"Wales", "Line\nbreak\r", "\t", 32767, "Club\x01\x1b[2J"}},
        {"line and paragraph separators", "Ann\u2028", {"Norway", "Div\u2029", "", 1, "Brann"}},
        {"any Unicode",
         "Jos\u00e9 \U0001F600",
         {"Norge", "\u00c6\u00d8\u00c5", "", -32768,
          "Troms\u00f8 \u0627\u0644\u0623\u0647\u0644\u064a"}},
    };
    for (const OddRow& row : rows) {
        const HistoryEntry original = entry("1ABCD-EFGH", at(1), row.manager, row.club);
        const QByteArray line = LeagueHistory::toLine(original);
        // The first newline must be the last byte, so nothing in a name may come out as a raw line
        // break.
        EXPECT_EQ(line.indexOf('\n'), line.size() - 1) << row.name;
        EXPECT_EQ(LeagueHistory::fromLine(line), original) << row.name;
        // Two copies joined must split into exactly two entries, with none unreadable.
        const LeagueHistory twice = LeagueHistory::parse(line + line);
        EXPECT_EQ(twice.entries().size(), 2u) << row.name;
        EXPECT_EQ(twice.unreadable(), 0) << row.name;
    }
}

// Static so the catalogue is built only once. One club name holds a comma and quotes, so a drawn
// club's name also tests escaping.
const Catalogue& fiveClubs() {
    static const Catalogue catalogue =
        catalogueOf({line("England", "Premier", "(level 1)", 0, "Arsenal"),
                     line("England", "Premier", "(level 1)", 0, "Chelsea, \"Blues\""),
                     line("England", "Premier", "(level 1)", 0, "Everton"),
                     line("England", "Premier", "(level 1)", 0, "Fulham"),
                     line("England", "Premier", "(level 1)", 0, "Leeds")});
    return catalogue;
}

struct NightRow {
    const char* name;
    std::function<void(LeagueNight&)> draw;
};

// The entry copies as the window copies the draw, and reads back the same.
TEST(LeagueHistory, anEntryCopiesAsTheNightsResult) {
    // Each lambda brings the night to a different kind of result: no words, agreed words with
    // extra blanks, every manager's word with a seal and a public value, and a second round with
    // one row kept.
    const std::vector<NightRow> rows{
        {"this computer alone", [](LeagueNight& n) { n.draw(); }},
        {"agreed words",
         [](LeagueNight& n) {
             n.setWords("  full   moon ");
             n.draw();
         }},
        {"every word, a seal and a public value",
         [](LeagueNight& n) {
             // The seal for row 1 is made from this setup, row 1's manager and the same word it is
             // given below, so the seal matches its word.
             const QByteArray setup = *fair::readSetupCode(n.nextSetupCode(false));
             n.setWord(0, "apple");
             n.setWord(1, "pear");
             n.setSeal(1, fair::sealOf(setup, n.managers()[1], "pear"));
             n.setPublicValue("7 14 21");
             n.draw();
         }},
        {"a later round, one row kept",
         [](LeagueNight& n) {
             n.draw();
             n.setKept(0, true);
             n.drawAgain();
         }},
    };
    const CatalogueLookup lookup(fiveClubs());
    for (const NightRow& row : rows) {
        // A fixed seed source, so draws without words repeat.
        LeagueNight night(lookup, [] { return std::uint64_t{11}; });
        // The renamed first manager holds a comma and quotes, so manager names also go through
        // escaping. A false problem means the rename was accepted.
        ASSERT_FALSE(night.renameRow(0, "Ann, \"the boss\""));
        // Only one nation is ticked, and the database is Minimum.
        NationTicks ticks{};
        ticked(ticks, Nation::England) = true;
        night.setSource(ClubSource::fromNations(ticks, DatabaseType::Minimum));
        row.draw(night);
        ASSERT_FALSE(night.code().isEmpty()) << row.name;
        // A time with seconds and milliseconds, so the round trip below covers whatever part of
        // them the entry keeps.
        const HistoryEntry made = HistoryEntry::fromNight(night, at(3, 7).addMSecs(450));
        EXPECT_EQ(made.resultText(), night.resultText()) << row.name;
        EXPECT_EQ(made.managers(), night.managers()) << row.name;
        EXPECT_EQ(LeagueHistory::fromLine(LeagueHistory::toLine(made)), made) << row.name;
    }
}

struct LineRow {
    const char* name;
    QByteArray from; // in the line of a good entry
    QByteArray to;
    bool readable;
};

// Only a whole entry of valid JSON is read; a later version's keys are skipped.
TEST(LeagueHistory, readsOnlyWholeEntries) {
    const HistoryEntry good = entry("1ABCD", at(1));
    const QByteArray line = LeagueHistory::toLine(good);
    // Each row replaces the first occurrence of `from` in the good line with `to`; an empty `from`
    // leaves the line as written. Readable rows must give back exactly the good entry, so blanks,
    // escapes and unknown keys change nothing. The fraction 1.0e0 is read, but 1.5 is refused, as
    // are a duplicate key, a month of 13, 20 nested brackets and 100000 brackets that never close.
    const std::vector<LineRow> rows{
        {"as written", "", "", true},
        {"blanks, escapes and a later key", "\"code\":\"1ABCD\"",
         " \"code\" :\t\"1\\u0041BCD\" , \"later\": [{\"a\": null}, -1.5e3, true] ", true},
        {"a whole number written as a fraction", "\"round\":1", "\"round\":1.0e0", true},
        {"a fraction", "\"round\":1", "\"round\":1.5", false},
        {"a key twice", "\"round\":1", "\"round\":1,\"round\":2", false},
        {"a key missing", "\"code\":\"1ABCD\",", "", false},
        {"a raw control character", "Ajax", "Aj\x01ax", false},
        {"an unknown escape", "Ajax", "Aj\\xax", false},
        {"a short \\u", "Ajax", "Aj\\u04", false},
        {"a sign in \\u", "Ajax", "Aj\\u+041", false},
        {"not UTF-8", "Ajax", "Aj\xE9x", false},
        {"text after the object", "]}", "]}x", false},
        {"nested too deep", "\"code\"",
         "\"deep\":" + QByteArray(20, '[') + QByteArray(20, ']') + ",\"code\"", false},
        {"nested without end", "\"code\"", "\"deep\":" + QByteArray(100000, '[') + ",\"code\"",
         false},
        {"an empty name", "\"manager\":\"Ann\"", "\"manager\":\"\"", false},
        {"a time that is none", "2026-12-11", "2026-13-11", false},
    };
    for (const LineRow& row : rows) {
        QByteArray changed = line;
        if (!row.from.isEmpty()) {
            // If the marker text is missing, the row would quietly test the unchanged line, so
            // that case stops the test.
            ASSERT_TRUE(changed.contains(row.from)) << row.name;
            changed.replace(changed.indexOf(row.from), row.from.size(), row.to);
        }
        const std::optional<HistoryEntry> read = LeagueHistory::fromLine(changed);
        EXPECT_EQ(read.has_value(), row.readable) << row.name << ": " << changed.toStdString();
        // The entry is compared only when one was read and the row expects one.
        if (read && row.readable) {
            EXPECT_EQ(*read, good) << row.name;
        }
    }
}

// A line this version cannot read is counted, never dropped: the next
// entry goes after it, and a partial last line gets a line of its own.
TEST(LeagueHistory, keepsLinesItCannotRead) {
    const QByteArray good = LeagueHistory::toLine(entry("GOOD", at(1)));
    QByteArray wrongType = good;
    wrongType.replace("\"round\":1", "\"round\":\"1\"");
    QByteArray flagTooLarge = good;
    flagTooLarge.replace("\"flag\":1", "\"flag\":40000");
    QByteArray unknownSeed = good;
    unknownSeed.replace("this-computer-alone", "my-lucky-dice");
    // After one good line come lines the reader must refuse: plain text, a value of the wrong
    // type, a value that is too large, an unknown seed kind, an object without most keys, a blank
    // line, and half a line with no newline.
    const QByteArray old = good + "not json at all\n" + wrongType + flagTooLarge + unknownSeed +
                           "{\"time\":\"2026-12-11T20:00:00Z\",\"rows\":[]}\n\n" +
                           good.left(good.size() / 2);

    QTemporaryDir dir;
    const QString path = dir.filePath("history.txt");
    write(path, old);
    const LeagueHistory before = LeagueHistory::read(path);
    EXPECT_EQ(codes(before.entries()), std::vector<QString>{"GOOD"});
    EXPECT_EQ(before.unreadable(), 6);

    // The old bytes stay as they are. A newline is added first to end the partial last line, and
    // then the new entry's line follows.
    LeagueHistory::append(path, entry("NEW", at(2)));
    const QByteArray after = bytesOf(path);
    EXPECT_EQ(after, old + '\n' + LeagueHistory::toLine(entry("NEW", at(2))));
    const LeagueHistory read = LeagueHistory::read(path);
    // NEW comes first although it was appended after GOOD, because its time is later.
    EXPECT_EQ(codes(read.entries()), (std::vector<QString>{"NEW", "GOOD"}));
    EXPECT_EQ(read.unreadable(), 6);

    LeagueHistory::clear(path);
    // bytesOf gives its marker for a file it cannot open, so this also shows that clear leaves an
    // existing, empty file.
    EXPECT_EQ(bytesOf(path), QByteArray());
}

struct FailedWriteRow {
    const char* name;
    LeagueHistory::Writer writer;
};

// A write that fails leaves the file as it was, and says so.
TEST(LeagueHistory, aFailedAppendLeavesTheFileAsItWas) {
    // Each writer fails in its own way. One writes 9 bytes and then reports an error, one reports
    // an error without writing, and one writes all but the last byte and reports that short count
    // as success.
    const std::vector<FailedWriteRow> rows{
        {"half written",
         [](QIODevice& file, const QByteArray& bytes) {
             return file.write(bytes.left(9)) > 0 ? -1 : 0;
         }},
        {"nothing written", [](QIODevice&, const QByteArray&) { return qint64(-1); }},
        {"short, without an error",
         [](QIODevice& file, const QByteArray& bytes) { return file.write(bytes.chopped(1)); }},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("history.txt");
    // The file ends in an unfinished line, so an append would have had to add a newline first. The
    // check below shows that even that byte is not left behind.
    write(path, LeagueHistory::toLine(entry("OLD", at(1))) + "partial");
    const QByteArray old = bytesOf(path);
    for (const FailedWriteRow& row : rows) {
        const auto error = thrownError(
            [&] { LeagueHistory::append(path, entry("NEW", at(2)), row.writer); }, row.name);
        // The error's number and where are checked only when an error came back.
        if (error) {
            EXPECT_EQ(error->number(), RunError::FileUnreadable) << row.name;
            EXPECT_TRUE(error->where().contains("history.txt")) << row.name;
        }
        EXPECT_EQ(bytesOf(path), old) << row.name;
    }
}

struct UnreadableRow {
    const char* name;
    std::function<QString(const QTemporaryDir&)> make; // the history's path
    int number;
};

// A history that cannot be read at all is reported, and never added to.
TEST(LeagueHistory, refusesAFileItCannotRead) {
    // A folder, a sparse file one byte over maxBytes and, on Unix only, a link whose target does
    // not exist.
    const std::vector<UnreadableRow> rows{
        {"a folder",
         [](const QTemporaryDir& dir) {
             QDir(dir.path()).mkdir("history.txt");
             return dir.filePath("history.txt");
         },
         RunError::FileUnreadable},
        {"too large",
         [](const QTemporaryDir& dir) {
             QFile file(dir.filePath("history.txt"));
             // Sparse: it costs no disk.
             if (!file.open(QIODevice::WriteOnly) || !file.resize(LeagueHistory::maxBytes + 1))
                 ADD_FAILURE() << "cannot make the file";
             return file.fileName();
         },
         RunError::FileTooLarge},
#ifdef Q_OS_UNIX // Windows makes a shortcut file, no link
        {"a link to nothing",
         [](const QTemporaryDir& dir) {
             QFile::link(dir.filePath("gone.txt"), dir.filePath("history.txt"));
             return dir.filePath("history.txt");
         },
         RunError::FileUnreadable},
#endif
    };
    for (const UnreadableRow& row : rows) {
        QTemporaryDir dir;
        const QString path = row.make(dir);
        // Size and folder state are recorded first, so that both read and append are shown to
        // leave the path as it was.
        const QFileInfo before(path);
        if (const auto error = thrownError([&] { LeagueHistory::read(path); }, row.name)) {
            EXPECT_EQ(error->number(), row.number) << row.name;
        }
        if (const auto error =
                thrownError([&] { LeagueHistory::append(path, entry("NEW", at(2))); }, row.name)) {
            EXPECT_EQ(error->number(), row.number) << row.name;
        }
        const QFileInfo after(path);
        EXPECT_EQ(after.size(), before.size()) << row.name;
        EXPECT_EQ(after.isDir(), before.isDir()) << row.name;
        // Appending through the dangling link would create its target, so the target must still be
        // absent.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("gone.txt"))) << row.name;
    }
}

// Newest by the time; in one second, the one added last; a clock put back
// does not put its draw on top.
TEST(LeagueHistory, newestFirst) {
    QTemporaryDir dir;
    // The folders do not exist yet; the five entries read back only if append creates them.
    const QString path = dir.filePath("sub/folder/history.txt");
    // A has a time earlier than B although it was added later, like a clock put back. C and D
    // share a second, so D, added last, goes above C. The order by time then gives D, C, E, B, A.
    for (const auto& [code, time] : std::vector<std::pair<QString, QDateTime>>{
             {"B", at(5)}, {"A", at(1)}, {"C", at(9, 30)}, {"D", at(9, 30)}, {"E", at(7)}})
        LeagueHistory::append(path, entry(code, time));
    EXPECT_EQ(codes(LeagueHistory::read(path).entries()),
              (std::vector<QString>{"D", "C", "E", "B", "A"}));
}

struct SearchRow {
    QString text;
    std::vector<QString> found;
};

TEST(LeagueHistory, searchesNamesClubsAndCodes) {
    // This entry also has a seed kind and a setup code, so a search can find it by part of its
    // setup code.
    HistoryEntry fair =
        entry("3QRST-UVWX", at(3), "Cecilie", {"Norway", "Eliteserien", "", 0, "Brann"});
    fair.seedKind = SeedKind::EveryManager;
    fair.setupCode = "S7KLM-NPQR";
    QByteArray bytes = LeagueHistory::toLine(entry("1ABCD-EFGH", at(1))) +
                       LeagueHistory::toLine(entry("2JKLM-NPQR", at(2), "Dag")) +
                       LeagueHistory::toLine(fair);
    const LeagueHistory history = LeagueHistory::parse(bytes);
    // Search ignores case and the surrounding blanks, and matches any part of a name, club or
    // code. An empty text finds every entry, newest first. The nation and division, joined by a
    // comma, match as written.
    const std::vector<SearchRow> rows{
        {"", {"3QRST-UVWX", "2JKLM-NPQR", "1ABCD-EFGH"}},
        {"  AJAX ", {"2JKLM-NPQR", "1ABCD-EFGH"}},
        {"cecilie", {"3QRST-UVWX"}},
        {"ann", {"3QRST-UVWX", "1ABCD-EFGH"}}, // Brann too
        {"jklm", {"2JKLM-NPQR"}},
        {"7klm", {"3QRST-UVWX"}},
        {"norway, eliteserien", {"3QRST-UVWX"}},
        {"Rosenborg", {}},
    };
    for (const SearchRow& row : rows) {
        std::vector<QString> found;
        for (const HistoryEntry* e : history.search(row.text))
            found.push_back(e->code);
        EXPECT_EQ(found, row.found) << row.text.toStdString();
    }
}

} // namespace
