// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/leaveoutlist.h"
#include "core/printable.h"
#include "core/runerror.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

struct FileRow {
    const char* name;
    QByteArray bytes;
    std::vector<ClubIdentity> lines; // empty with `badLine` set
    int badLine = 0;
    int number = 0; // the error's, with `badLine`
};

QByteArray utf16(const QString& text, bool littleEndian) {
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
    }
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Odd list files: what each reads as, and that what it reads is written back
// in a form that reads the same; a line that is not two texts is an error
// naming the file and the line, never dropped.
TEST(LeaveOutList, readsOddFilesAsTheCatalogueAndWritesThemBack) {
    const ClubIdentity brondby{"Denmark", "Br\u00F8ndby IF"};
    const ClubIdentity tromso{"Norway", "Troms\u00F8"};
    const std::vector<FileRow> rows{
        {"quoted and not",
         "\"England\",\"Hull, City\"\r\n  Norway , Molde \n\nItaly,Roma",
         {{"England", "Hull, City"}, {"Norway", "Molde"}, {"Italy", "Roma"}}},
        {"UTF-8 with a mark", "\xEF\xBB\xBF\"Norway\",\"Troms\xC3\xB8\"\n", {tromso}},
        {"Windows code page", "\"Norway\",\"Troms\xF8\"\n", {tromso}},
        {"one line of each encoding",
         "\"Norway\",\"Troms\xF8\"\n\"Denmark\",\"Br\xC3\xB8ndby IF\"\n",
         {tromso, brondby}},
        {"UTF-16, little-endian",
         utf16("\"Norway\",\"Troms\u00F8\"\r\n\"Denmark\",\"Br\u00F8ndby IF\"\r\n", true),
         {tromso, brondby}},
        {"UTF-16, big-endian", utf16("Norway,Troms\u00F8", false), {tromso}},
        {"text after a quote dropped", "\"Norway\"x,Molde\n", {{"Norway", "Molde"}}},
        {"a quote inside an unquoted name", "Denmark,Ros\"enborg\n", {{"Denmark", "Ros\"enborg"}}},
        {"empty nation", "\"\",\"Molde\"\n,Brann\n", {{"", "Molde"}, {"", "Brann"}}},
        {"one field", "\"Norway\",\"Molde\"\n\"Norway\"\n", {}, 2, RunError::MalformedLine},
        {"three fields", "Norway,Molde,Brann\n", {}, 1, RunError::MalformedLine},
        {"empty club", "Norway,\n", {}, 1, RunError::MalformedLine},
        {"quote never closed",
         "\"Norway\",\"Mol\n\nNorway,Brann\n",
         {},
         1,
         RunError::QuoteNeverClosed},
        {"quote closed on another line",
         "\"Norway\",\"Mol\nde\"\n",
         {},
         1,
         RunError::QuoteNeverClosed},
    };
    QTemporaryDir dir;
    for (const FileRow& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(QString::fromUtf8(row.name) + ".txt");
        writeFile(path, row.bytes);
        if (row.badLine != 0) {
            if (const auto error = thrownError([&] { LeaveOutList::read(path); }, row.name)) {
                EXPECT_EQ(error->number(), row.number) << row.name;
                EXPECT_TRUE(error->where().startsWith(
                    QStringLiteral("Line %1 of %2").arg(row.badLine).arg(shownPath(path))))
                    << row.name << ": " << error->where().toStdString();
            }
            continue;
        }
        const LeaveOutList list = LeaveOutList::read(path);
        EXPECT_EQ(list.lines(), row.lines) << row.name;
        list.save(path);
        EXPECT_EQ(LeaveOutList::read(path), list) << row.name << ": " << fileBytes(path).data();
    }
}

struct ClubRow {
    const char* name;
    ClubIdentity club;
    bool writable;
};

// Each club is written in a form that reads back the same, or refused
// before anything is written.
TEST(LeaveOutList, refusesOnlyClubsNoLineCanHold) {
    const std::vector<ClubRow> rows{
        {"plain", {"England", "Arsenal"}, true},
        {"comma and blanks", {" England", "Hull, City "}, true},
        {"empty nation", {"", "Arsenal"}, true},
        {"quote inside", {"Denmark", "Ros\"enborg"}, true},
        {"quote in the nation", {"Den\"mark", "Molde"}, true},
        {"quotes all round", {"Denmark", "\"Rosenborg\""}, false},
        {"quote and comma", {"Denmark", "Ros\"enborg, FC"}, false},
        {"quote and a blank at the end", {"Denmark", "Ros\"enborg "}, false},
        {"line end", {"England", "Two\r\nlines"}, false},
        {"lone CR", {"England", "Two\rlines"}, false},
        {"line end in the nation", {"Eng\nland", "Arsenal"}, false},
        {"no name", {"England", ""}, false},
    };
    for (const ClubRow& row : rows) {
        LeaveOutList list;
        list.add(ClubIdentity{"Norway", "Molde"});
        if (!row.writable) {
            if (const auto error = thrownError([&] { list.add(row.club); }, row.name)) {
                EXPECT_EQ(error->number(), RunError::CannotLeaveOut) << row.name;
            }
            EXPECT_EQ(list.count(), 1) << row.name;
            continue;
        }
        EXPECT_TRUE(list.add(row.club)) << row.name;
        EXPECT_EQ(LeaveOutList::parse(list.toBytes()), list)
            << row.name << ": " << list.toBytes().data();
    }
}

// A line the catalogue does not know stays in the list and in the file.
TEST(LeaveOutList, keepsLinesItCannotMatch) {
    const Catalogue catalogue =
        Catalogue::parse(QByteArrayView(clubdraw::testing::generatedCatalogue(3)));
    LeaveOutList list;
    list.add(ClubIdentity{"England", "Team 2"});
    list.add(ClubIdentity{"England", "Gone, United"});
    list.add(catalogue.clubs[0]);
    EXPECT_EQ(list.notFound(CatalogueLookup(catalogue)), std::vector<int>{1});
    EXPECT_EQ(LeaveOutList::parse(list.toBytes()), list);
}

// A missing file is an empty list only where the window has yet to make it;
// what is no regular file is refused before it is opened, so a FIFO never
// blocks.
TEST(LeaveOutList, readsOnlyARegularFile) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("nothing-yet.txt");
    EXPECT_TRUE(LeaveOutList::read(missing).isEmpty());
    if (const auto error =
            thrownError([&] { LeaveOutList::read(missing, LeaveOutList::Missing::IsError); })) {
        EXPECT_EQ(error->number(), RunError::FileNotFound);
    }
    std::vector<QString> notFiles{dir.path()};
#ifdef Q_OS_UNIX
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    notFiles.push_back(fifo);
#endif
    for (const QString& path : notFiles) {
        for (const auto missingIs :
             {LeaveOutList::Missing::IsEmpty, LeaveOutList::Missing::IsError})
            if (const auto error = thrownError([&] { LeaveOutList::read(path, missingIs); })) {
                EXPECT_EQ(error->number(), RunError::FileUnreadable) << path.toStdString();
            }
    }
}

// A write that fails leaves the old file as it was, and says so.
TEST(LeaveOutList, aFailedSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    LeaveOutList list;
    list.add(ClubIdentity{"Norway", "Molde"});
    // A name as long as a name can be leaves no room for the temporary
    // file beside it, so the save fails after the file was opened.
    const QString full = dir.filePath(QString(255, u'x'));
    writeFile(full, "\"Norway\",\"Brann\"\n");
    if (const auto error = thrownError([&] { list.save(full); })) {
        EXPECT_EQ(error->number(), RunError::FileUnreadable);
    }
    EXPECT_EQ(LeaveOutList::read(full).lines(), (std::vector<ClubIdentity>{{"Norway", "Brann"}}));
}

// Every change reads the file again: lines added elsewhere stay, and a file
// broken elsewhere is refused and left as it is.
TEST(LeaveOutFile, changesWhatIsInTheFileNow) {
    QTemporaryDir dir;
    const QString path = dir.filePath("left-out.txt");
    writeFile(path, "Norway,Molde\n");
    LeaveOutFile file(path);
    file.read();
    writeFile(path, "Norway,Molde\nNorway,Brann\nNorway,Viking\n");
    EXPECT_TRUE(file.leaveOut(ClubIdentity{"Norway", "Rosenborg"}));
    EXPECT_TRUE(file.putBack(ClubIdentity{"Norway", "Molde"}));
    const std::vector<ClubIdentity> expected{
        {"Norway", "Brann"}, {"Norway", "Viking"}, {"Norway", "Rosenborg"}};
    EXPECT_EQ(LeaveOutList::read(path).lines(), expected);
    EXPECT_EQ(file.list().lines(), expected);
    EXPECT_FALSE(file.leaveOut(ClubIdentity{"Norway", "Brann"}));

    const QByteArray broken = "Norway,Brann\nno club here\n";
    writeFile(path, broken);
    if (const auto error = thrownError([&] { file.leaveOut(ClubIdentity{"Norway", "Odd"}); })) {
        EXPECT_EQ(error->number(), RunError::MalformedLine);
    }
    EXPECT_FALSE(file.isReadable());
    EXPECT_TRUE(file.list().isEmpty());
    EXPECT_EQ(fileBytes(path), broken);
}

// Without a data folder nothing can be kept, and reading says so.
TEST(LeaveOutFile, withoutAFolderIsAnErrorOfItsOwn) {
    LeaveOutFile file{QString()};
    if (const auto error = thrownError([&] { file.leaveOut(ClubIdentity{"Norway", "Odd"}); })) {
        EXPECT_EQ(error->number(), RunError::FileUnreadable);
        EXPECT_FALSE(error->where().isEmpty());
    }
    EXPECT_FALSE(file.isReadable());
}

// Run by tests/core/full_disk_test.sh with the list on a full filesystem:
// the save fails at the flush, and the list keeps its clubs.
TEST(LeaveOutFile, aFullDiskKeepsTheList) {
    const QString path = qEnvironmentVariable("CLUBDRAW_FULL_DISK_LIST");
    if (path.isEmpty())
        GTEST_SKIP() << "only on a full filesystem, from full_disk_test.sh";
    const QByteArray before = fileBytes(path);
    LeaveOutFile file(path);
    file.read();
    ASSERT_EQ(file.list().count(), 3);
    if (const auto error = thrownError([&] { file.leaveOut(ClubIdentity{"Norway", "Odd"}); })) {
        EXPECT_EQ(error->number(), RunError::FileUnreadable);
        EXPECT_TRUE(error->where().contains(shownPath(path))) << error->where().toStdString();
    }
    EXPECT_EQ(fileBytes(path), before);
}

} // namespace
