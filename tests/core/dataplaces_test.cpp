// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dataplaces.h"
#include "core/settings.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

// Reports whether the open, all nine bytes and the flush succeeded, so a failed setup stops the
// row instead of testing the wrong case.
bool makeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("portable\n") == 9 && file.flush();
}

// Whether the folder really refuses a new file: not for root.
bool refusesFiles(const QString& folder) {
    // A folder that accepts the probe has it removed at once, so the check itself leaves nothing
    // behind.
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.remove();
    return false;
}

// Marker is whether the marker's name is unused, a file or a folder. Data is whether the data
// folder is absent, a folder, a plain file, or absent with the program folder made read-only.
enum class Marker { None, File, Folder };
enum class Data { Missing, Folder, File, ReadOnlyProgramFolder };

// Every file goes in one folder beside the program, or each to the user's
// own place: never some here and some there.
TEST(DataPlaces, aWritablePortableCopyKeepsEveryFileBesideTheProgram) {
    // Held for the whole test, so non-portable paths land in a scratch user folder that the rows
    // compare against.
    const ScratchDataFolders scratch;
    const struct {
        const char* name;
        Marker marker;
        Data data;
        bool portable;
        bool problem;
    } rows[] = {
        {"no marker", Marker::None, Data::Missing, false, false},
        {"no marker, a data folder", Marker::None, Data::Folder, false, false},
        {"a folder of the marker's name", Marker::Folder, Data::Missing, false, false},
        {"marker, data folder to make", Marker::File, Data::Missing, true, false},
        {"marker and data folder", Marker::File, Data::Folder, true, false},
        {"marker, a file for the data folder", Marker::File, Data::File, false, true},
        {"marker, read-only program folder", Marker::File, Data::ReadOnlyProgramFolder, false,
         true},
    };
    const struct {
        DataFile file;
        const char* name;
    } files[] = {{DataFile::Settings, "clubdraw.ini"},
                 {DataFile::LeftOutList, "left-out.txt"},
                 {DataFile::History, "history.txt"},
                 {DataFile::CatalogueCopy, "kortliste_eng.txt"}};
    for (const auto& row : rows) {
        const QTemporaryDir program;
        const QDir dir(program.path());
        const QString marker = dir.filePath(QStringLiteral("clubdraw.portable"));
        const QString data = dir.filePath(QStringLiteral("clubdraw-data"));
        // Each clause makes its entry only for rows that ask for it, so a row needing none of them
        // makes nothing.
        const bool made =
            (row.marker != Marker::File || makeFile(marker)) &&
            (row.marker != Marker::Folder || dir.mkdir(QStringLiteral("clubdraw.portable"))) &&
            (row.data != Data::Folder || dir.mkdir(QStringLiteral("clubdraw-data"))) &&
            (row.data != Data::File || makeFile(data));
        ASSERT_TRUE(made) << row.name;
        // Leaves the owner only read and enter rights. Where the probe still succeeds, write
        // access is restored and the row is skipped.
        if (row.data == Data::ReadOnlyProgramFolder) {
            QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::ExeOwner);
            if (!refusesFiles(program.path())) {
                QFile::setPermissions(program.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                continue; // root writes anywhere
            }
        }
        const QStringList before = dir.entryList(QDir::AllEntries | QDir::Hidden);
        const DataPlaces places(program.path());
        EXPECT_EQ(places.isPortable(), row.portable) << row.name;
        EXPECT_EQ(!places.problem().isEmpty(), row.problem) << row.name;
        // Finding out leaves nothing behind.
        EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::Hidden), before) << row.name;
        // A portable copy keeps the fixed file names inside clubdraw-data. Otherwise settings need
        // only lie outside the program folder, and the other files go in the scratch user folder.
        for (const auto& file : files) {
            const QString path = places.pathOf(file.file);
            if (row.portable)
                EXPECT_EQ(path, QDir(data).filePath(QString::fromLatin1(file.name))) << row.name;
            else if (file.file == DataFile::Settings)
                EXPECT_FALSE(path.startsWith(program.path())) << row.name;
            else
                EXPECT_EQ(path, QDir(scratch.userFolder()).filePath(QString::fromLatin1(file.name)))
                    << row.name;
        }
        // Write access is given back so QTemporaryDir can delete the folder when this iteration
        // ends.
        QFile::setPermissions(program.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// The settings of a portable copy are its INI file, made with its folder by
// the first change.
TEST(DataPlaces, aPortableCopysSettingsAreItsOwnFile) {
    const QTemporaryDir program;
    ASSERT_TRUE(makeFile(QDir(program.path()).filePath(QStringLiteral("clubdraw.portable"))));
    const DataPlaces places(program.path());
    const QString ini = places.pathOf(DataFile::Settings);
    // The value is read back through a Settings built on the INI path alone, which shows it lives
    // in that file.
    Settings::open(places)->set<Setting::LeagueManagers>({"Ann", "Bo"});
    ASSERT_TRUE(QFileInfo(ini).isFile());
    EXPECT_EQ(Settings(ini).get<Setting::LeagueManagers>(), (QStringList{"Ann", "Bo"}));
}

} // namespace
