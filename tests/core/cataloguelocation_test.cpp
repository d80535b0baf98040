// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/catalogue.h"
#include "core/cataloguelocation.h"
#include "core/runerror.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

TEST(CatalogueLocation, theFirstPlaceHoldingTheFileWins) {
    // Indexes the folders and origins arrays below, in search order.
    enum Place { Beside, Portable, User, System };
    // A portable copy's own catalogue stands in for the user's: the
    // computer it runs on changes nothing.
    const struct {
        // Whether the portable marker file exists, which places hold a catalogue, and which place
        // must be found.
        bool marker, beside, portable, user, system;
        Place found;
    } rows[] = {
        {false, true, false, true, true, Beside},  {false, false, false, true, true, User},
        {false, false, true, false, true, System}, {false, false, false, false, true, System},
        {true, true, true, true, true, Beside},    {true, false, true, true, true, Portable},
        {true, false, false, true, true, System},
    };
    for (const auto& row : rows) {
        // Fresh scratch data folders and program folder for each row, so no row sees another's
        // files.
        const ScratchDataFolders data;
        const ProgramFolder program;
        // The portable copy's data folder lies inside the program folder.
        const QString portable = QDir(program.path()).filePath(QStringLiteral("clubdraw-data"));
        if (row.marker) {
            QFile marker(QDir(program.path()).filePath(QStringLiteral("clubdraw.portable")));
            ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        }
        if (row.beside)
            ScratchDataFolders::put(program.path(), "A,B,,0,C\n");
        if (row.portable)
            ScratchDataFolders::put(portable, "A,B,,0,C\n");
        if (row.user)
            ScratchDataFolders::put(data.userFolder(), "A,B,,0,C\n");
        if (row.system)
            ScratchDataFolders::put(data.systemFolder(), "A,B,,0,C\n");
        const CatalogueFile found = findRegularCatalogueFile(program.path());
        const QString folders[] = {program.path(), portable, data.userFolder(),
                                   data.systemFolder()};
        // A portable copy's catalogue reports the UserData origin, as the user's does.
        const CatalogueOrigin origins[] = {CatalogueOrigin::BesideProgram,
                                           CatalogueOrigin::UserData, CatalogueOrigin::UserData,
                                           CatalogueOrigin::SystemData};
        EXPECT_EQ(found.origin, origins[row.found]) << row.found;
        // Paths are compared after cleanPath, so the way they are joined does not matter.
        EXPECT_EQ(QDir::cleanPath(found.path), QDir::cleanPath(cataloguePathIn(folders[row.found])))
            << row.found;
        // A given file wins over all of them, whether or not it exists.
        EXPECT_EQ(findRegularCatalogueFile(program.path(), QStringLiteral("x.txt")).origin,
                  CatalogueOrigin::Given);
    }
}

// With no catalogue anywhere, the error lists the program's file, the user's copy and the system's
// copy first, in that order. Without the marker, no portable place is expected among them.
TEST(CatalogueLocation, noneFoundIsError53NamingEveryPlaceInOrder) {
    const ScratchDataFolders data;
    const ProgramFolder program;
    if (const auto error = thrownError([&] { findRegularCatalogueFile(program.path()); })) {
        EXPECT_EQ(error->number(), RunError::FileNotFound);
        const QStringList places = error->places();
        ASSERT_GE(places.size(), 3);
        EXPECT_EQ(places.mid(0, 3),
                  (QStringList{QDir::toNativeSeparators(program.file()),
                               QDir::toNativeSeparators(cataloguePathIn(data.userFolder())),
                               QDir::toNativeSeparators(cataloguePathIn(data.systemFolder()))}));
    }
}

#ifdef Q_OS_UNIX // $XDG_DATA_DIRS
// With many data folders the box still fits the screen: the first places,
// one to a line, then how many more; stderr has them all.
TEST(CatalogueLocation, error53ShowsTheFirstPlacesAndCountsTheRest) {
    // Twelve XDG data folders plus the three standard places make 15. The message shows the
    // heading, the first placesShown places and "and 10 more", which makes placesShown 5. The
    // one-line form lists all 15.
    const ScratchDataFolders data;
    const ProgramFolder program;
    QStringList dirs;
    for (int i = 0; i < 12; ++i)
        dirs << program.path() + QStringLiteral("/share%1").arg(i);
    qputenv("XDG_DATA_DIRS", dirs.join(u':').toLocal8Bit());
    if (const auto error = thrownError([&] { findRegularCatalogueFile(program.path()); })) {
        const QStringList places = error->places();
        ASSERT_EQ(places.size(), 15);
        const QStringList lines = error->message().split(u'\n');
        EXPECT_EQ(lines.mid(lines.size() - RunError::placesShown - 2),
                  QStringList{QStringLiteral("Tried, in this order:")} +
                      places.mid(0, RunError::placesShown) +
                      QStringList{QStringLiteral("and 10 more")});
        EXPECT_TRUE(error->oneLine().endsWith(places.join(QStringLiteral("; ")) + u')'));
    }
}
#endif

// Reading the system copy instead would bring back clubs the user removed;
// a FIFO would block every start.
TEST(CatalogueLocation, aBrokenUserCopyIsError75NotTheSystemCopy) {
    // Each row turns the user's catalogue path into something that is not a regular file.
    const struct {
        const char* name;
        bool (*make)(const QString& path);
        const char* says;
    } rows[] = {
        {"folder", [](const QString& path) { return QDir().mkpath(path); }, "is a folder"},
#ifdef Q_OS_UNIX // Windows makes a shortcut file, no link
        {"dangling link",
         [](const QString& path) {
             // A link to a file that does not exist, in the folder above.
             return QFile::link(QDir::cleanPath(path + QStringLiteral("/../gone.txt")), path);
         },
         "is a link to"},
        {"fifo",
         [](const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         "is not a regular file"},
#endif
    };
    for (const auto& row : rows) {
        const ScratchDataFolders data;
        const ProgramFolder program;
        // A readable system copy exists, so the error below shows that the search does not fall
        // back to it.
        ScratchDataFolders::put(data.systemFolder(), "A,B,,0,C\n");
        ASSERT_TRUE(QDir().mkpath(data.userFolder()));
        ASSERT_TRUE(row.make(userCataloguePath())) << row.name;
        // The place is still the user's copy; only reading it as a regular file fails, with error
        // 75.
        EXPECT_EQ(findCataloguePlace(program.path()).origin, CatalogueOrigin::UserData);
        if (const auto error =
                thrownError([&] { findRegularCatalogueFile(program.path()); }, row.name)) {
            EXPECT_EQ(error->number(), RunError::FileUnreadable) << row.name;
            EXPECT_TRUE(error->where().startsWith(QDir::toNativeSeparators(userCataloguePath())));
            EXPECT_TRUE(error->where().contains(QString::fromLatin1(row.says)))
                << error->where().toStdString();
        }
    }
}

#ifdef Q_OS_UNIX
// A relative or missing home is no place of the user's: the copy would move
// with the current folder, or land in "/".
TEST(CatalogueLocation, theUsersFolderNeedsAFullPath) {
    const ScratchDataFolders data;
    // HOME is saved here and set back after the loop.
    const QByteArray oldHome = qgetenv("HOME");
    const struct {
        const char* xdgDataHome;
        const char* home;
        // The data folder expected for the two variables; empty means none. A relative
        // XDG_DATA_HOME, including one starting with "~", is passed over for HOME's .local/share.
        // A relative or empty HOME gives no folder.
        const char* folder;
    } rows[] = {
        {"/data", "/home/u", "/data/clubdraw"},
        {"~/data", "/home/u", "/home/u/.local/share/clubdraw"},
        {"", "/home/u", "/home/u/.local/share/clubdraw"},
        {"data", "", ""},
        {"", "home", ""},
    };
    for (const auto& row : rows) {
        qputenv("XDG_DATA_HOME", row.xdgDataHome);
        qputenv("HOME", row.home);
        EXPECT_EQ(userDataFolder(), QString::fromLatin1(row.folder)) << row.xdgDataHome << row.home;
        // Every candidate path is absolute, even in rows where the user has no data folder.
        for (const CatalogueFile& candidate : catalogueCandidates(QStringLiteral("/opt/x")))
            EXPECT_TRUE(QDir::isAbsolutePath(candidate.path)) << candidate.path.toStdString();
    }
    qputenv("HOME", oldHome);
}

// Sets a variable, or unsets it for nullptr, for as long as it lives.
class ScopedVariable {
public:
    // Records whether the variable was set and its old value before changing it.
    ScopedVariable(const char* name, const char* value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    // Sets back the old value, or unsets the variable if it was not set before.
    ~ScopedVariable() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    // Copying is deleted, so only one object ever restores the variable.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Stored as a pointer, not a copy, so the name must outlive this object; the callers pass
    // string literals.
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// A variable that cannot name a path is refused where it is read, and only
// there: a catalogue beside the program needs none.
TEST(CatalogueLocation, aVariableThatIsNotUtf8IsRefusedOnlyWhereItIsUsed) {
    // Holds a lone 0xE9 byte, which is not valid UTF-8.
    const char* const bad = "/tmp/h\xe9me";
    const struct {
        const char* xdgDataHome;
        const char* home;
        const char* xdgConfigHome;
        const char* dataRefusal;     // what the data folder's error starts with
        const char* settingsRefusal; // the settings'; nullptr: none
    } rows[] = {
        {nullptr, bad, nullptr, "$HOME ", "$HOME "},
        {bad, "/home/u", nullptr, "$XDG_DATA_HOME ", nullptr},
        {"/data", bad, "/config", nullptr, nullptr},
        {"/data", "/home/u", bad, nullptr, "$XDG_CONFIG_HOME "},
        {nullptr, nullptr, nullptr, "You have no data folder of your own: set HOME", nullptr},
    };
    // What an action's RunError says; empty when it throws none.
    const auto refusal = [](const auto& action) {
        try {
            action();
        } catch (const RunError& error) {
            return error.where();
        }
        return QString();
    };
    // A null start means no error is expected, so the refusal must be empty.
    const auto says = [](const QString& where, const char* start) {
        return start ? where.startsWith(QLatin1String(start)) : where.isEmpty();
    };
    const ScratchDataFolders data;
    // "beside" holds a catalogue. "empty" has none, so the search goes on to the user's and
    // system's places.
    const ProgramFolder beside("A,B,,0,C\n");
    const ProgramFolder empty;
    ScratchDataFolders::put(data.systemFolder(), "A,B,,0,C\n");
    for (const auto& row : rows) {
        // Names the row in messages, with "-" for an unset variable.
        const std::string name = std::string(row.xdgDataHome ? row.xdgDataHome : "-") + " " +
                                 (row.home ? row.home : "-") + " " +
                                 (row.xdgConfigHome ? row.xdgConfigHome : "-");
        const ScopedVariable xdgData("XDG_DATA_HOME", row.xdgDataHome);
        const ScopedVariable home("HOME", row.home);
        const ScopedVariable xdgConfig("XDG_CONFIG_HOME", row.xdgConfigHome);
        // A catalogue beside the program is found in every row, whatever the variables hold.
        EXPECT_EQ(findCataloguePlace(beside.path()).origin, CatalogueOrigin::BesideProgram) << name;
        // Without a home the search skips the user's folder: nothing to refuse.
        EXPECT_TRUE(says(refusal([&] { findCataloguePlace(empty.path()); }),
                         row.home ? row.dataRefusal : nullptr))
            << name;
        EXPECT_TRUE(says(refusal([] { requireUserDataFolder(); }), row.dataRefusal)) << name;
        EXPECT_TRUE(says(refusal([] { requireSettingsHome(); }), row.settingsRefusal)) << name;
    }
}
#endif

} // namespace
