// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Each key set by one start and read by the next; the default again
// leaves the file as if it had never been set.
TEST(Settings, everyKeyIsReadBackByTheNextStart) {
    const struct {
        const char* name;
        std::function<void(Settings&)> set;
        std::function<bool(const Settings&)> isSet;
        std::function<void(Settings&)> reset;
    } rows[] = {
        {"Bokmål", [](Settings& s) { s.set<Setting::Language>(LanguageChoice::NorwegianBokmal); },
         [](const Settings& s) {
             return s.get<Setting::Language>() == LanguageChoice::NorwegianBokmal;
         },
         [](Settings& s) { s.set<Setting::Language>(LanguageChoice::FollowSystem); }},
        {"English", [](Settings& s) { s.set<Setting::Language>(LanguageChoice::English); },
         [](const Settings& s) { return s.get<Setting::Language>() == LanguageChoice::English; },
         [](Settings& s) { s.set<Setting::Language>(LanguageChoice::FollowSystem); }},
        {"managers with commas and quotes",
         [](Settings& s) {
             s.set<Setting::LeagueManagers>({"Ann", "Bo, Jr.", "Cem \"C\"", "Dag=Ø"});
         },
         [](const Settings& s) {
             return s.get<Setting::LeagueManagers>() ==
                    QStringList{"Ann", "Bo, Jr.", "Cem \"C\"", "Dag=Ø"};
         },
         [](Settings& s) { s.set<Setting::LeagueManagers>({}); }},
        // An INI file keeps a list of one as plain text.
        {"one manager", [](Settings& s) { s.set<Setting::LeagueManagers>({"Ann, Bo"}); },
         [](const Settings& s) {
             return s.get<Setting::LeagueManagers>() == QStringList{"Ann, Bo"};
         },
         [](Settings& s) { s.set<Setting::LeagueManagers>({}); }},
        {"divisions",
         [](Settings& s) { s.set<Setting::LeagueSource>(ClubSource::Kind::Divisions); },
         [](const Settings& s) {
             return s.get<Setting::LeagueSource>() == ClubSource::Kind::Divisions;
         },
         [](Settings& s) { s.set<Setting::LeagueSource>(ClubSource::Kind::Nations); }},
        {"levels 2 to 4",
         [](Settings& s) {
             s.set<Setting::LeagueLevelFrom>(2);
             s.set<Setting::LeagueLevelTo>(4);
         },
         [](const Settings& s) {
             return s.get<Setting::LeagueLevelFrom>() == 2 && s.get<Setting::LeagueLevelTo>() == 4;
         },
         [](Settings& s) {
             s.set<Setting::LeagueLevelFrom>(0);
             s.set<Setting::LeagueLevelTo>(0);
         }},
        {"geometry of any bytes",
         [](Settings& s) {
             s.set<Setting::LeagueWindowGeometry>(QByteArray("\x01\xd9\xd0\xcb\0\x03\xff", 7));
         },
         [](const Settings& s) {
             return s.get<Setting::LeagueWindowGeometry>() ==
                    QByteArray("\x01\xd9\xd0\xcb\0\x03\xff", 7);
         },
         [](Settings& s) { s.set<Setting::LeagueWindowGeometry>({}); }},
    };
    for (const auto& row : rows) {
        const QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("clubdraw.ini"));
        {
            Settings first(file);
            row.set(first);
        }
        const QByteArray written = bytesOf(file);
        Settings next(file);
        EXPECT_TRUE(row.isSet(next)) << row.name;
        EXPECT_TRUE(next.problem().isEmpty()) << row.name;
        // Set again to the same: nothing is written.
        row.set(next);
        EXPECT_EQ(bytesOf(file), written) << row.name;
        row.reset(next);
        EXPECT_FALSE(row.isSet(Settings(file))) << row.name;
        EXPECT_FALSE(bytesOf(file).contains("league/")) << row.name;
    }
}

// What another version wrote, or a hand-edited file, reads as the default
// and stops nothing.
TEST(Settings, aValueThatIsNotWholeReadsAsTheDefault) {
    const QByteArray managers65 = "managers=" + QByteArray("M, ").repeated(64) + "M\n";
    const QByteArray longName = "managers=" + QByteArray(201, 'x') + "\n";
    const QByteArray bigGeometry = "windowGeometry=@ByteArray(" + QByteArray(4097, 'g') + ")\n";
    const struct {
        const char* name;
        QByteArray ini;
        std::function<bool(const Settings&)> isDefault;
    } rows[] = {
        {"another language", "language=de\n",
         [](const Settings& s) {
             return s.get<Setting::Language>() == LanguageChoice::FollowSystem;
         }},
        {"a code in capitals", "language=NB\n",
         [](const Settings& s) {
             return s.get<Setting::Language>() == LanguageChoice::FollowSystem;
         }},
        {"a list for a language", "language=nb, en\n",
         [](const Settings& s) {
             return s.get<Setting::Language>() == LanguageChoice::FollowSystem;
         }},
        {"a number for a language", "language=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\a)\n",
         [](const Settings& s) {
             return s.get<Setting::Language>() == LanguageChoice::FollowSystem;
         }},
        {"a blank manager", "[league]\nmanagers=Ann, \" \"\n",
         [](const Settings& s) { return s.get<Setting::LeagueManagers>().isEmpty(); }},
        {"a manager with a control character", "[league]\nmanagers=Ann, B\\x1o\n",
         [](const Settings& s) { return s.get<Setting::LeagueManagers>().isEmpty(); }},
        {"65 managers", "[league]\n" + managers65,
         [](const Settings& s) { return s.get<Setting::LeagueManagers>().isEmpty(); }},
        {"a name of 201 letters", "[league]\n" + longName,
         [](const Settings& s) { return s.get<Setting::LeagueManagers>().isEmpty(); }},
        {"a source in capitals", "[league]\nsource=Divisions\n",
         [](const Settings& s) {
             return s.get<Setting::LeagueSource>() == ClubSource::Kind::Nations;
         }},
        {"a level below 0", "[league]\nlevelFrom=-1\nlevelTo=3\n",
         [](const Settings& s) {
             return s.get<Setting::LeagueLevelFrom>() == 0 && s.get<Setting::LeagueLevelTo>() == 0;
         }},
        {"a level with a blank", "[league]\nlevelFrom=\" 2\"\n",
         [](const Settings& s) { return s.get<Setting::LeagueLevelFrom>() == 0; }},
        {"a level past the most", "[league]\nlevelTo=1000\n",
         [](const Settings& s) { return s.get<Setting::LeagueLevelTo>() == 0; }},
        {"levels the wrong way round", "[league]\nlevelFrom=4\nlevelTo=2\n",
         [](const Settings& s) {
             return s.get<Setting::LeagueLevelFrom>() == 0 && s.get<Setting::LeagueLevelTo>() == 0;
         }},
        {"geometry as text", "[league]\nwindowGeometry=abc\n",
         [](const Settings& s) { return s.get<Setting::LeagueWindowGeometry>().isEmpty(); }},
        {"geometry too large", "[league]\n" + bigGeometry,
         [](const Settings& s) { return s.get<Setting::LeagueWindowGeometry>().isEmpty(); }},
    };
    for (const auto& row : rows) {
        const QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("clubdraw.ini"));
        ASSERT_TRUE(writeBytes(file, row.ini)) << row.name;
        EXPECT_TRUE(row.isDefault(Settings(file))) << row.name;
    }
    // Beside them, whole values of the same kinds are taken.
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("clubdraw.ini"));
    // As an editor may save it: a byte-order mark, CR LF, a comment.
    ASSERT_TRUE(writeBytes(file, "\xef\xbb\xbflanguage=nb\r\n; mine\r\n[league]\r\n"
                                 "managers=Ann, Bo\r\nsource=divisions\r\nlevelFrom=3\r\n"));
    const Settings good(file);
    EXPECT_TRUE(good.problem().isEmpty());
    EXPECT_EQ(good.get<Setting::Language>(), LanguageChoice::NorwegianBokmal);
    EXPECT_EQ(good.get<Setting::LeagueManagers>(), (QStringList{"Ann", "Bo"}));
    EXPECT_EQ(good.get<Setting::LeagueSource>(), ClubSource::Kind::Divisions);
    EXPECT_EQ(good.get<Setting::LeagueLevelFrom>(), 3);
    EXPECT_EQ(good.get<Setting::LeagueLevelTo>(), 0);
}

// A start and a read say the file cannot be read, and keep it byte for
// byte: the user may still mend it. Only a real change starts afresh, and
// sets the file aside whole.
TEST(Settings, aCorruptFileIsSaidAndKeptUntilAValueChanges) {
    const QByteArray rows[] = {
        QByteArray("language=nb\n\0\x01\xff\xfe[league\nmanagers=Ann\n", 31),
        QByteArray("[league\nmanagers=Ann, Bo\nlanguage=nb\n"),
        QByteArray("\x01\x02\x03\n"),
    };
    for (const QByteArray& corrupt : rows) {
        const QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("clubdraw.ini"));
        ASSERT_TRUE(writeBytes(file, corrupt));
        {
            Settings start(file);
            EXPECT_FALSE(start.problem().isEmpty()) << corrupt.toStdString();
            // Read as the defaults, not as Qt's guess at the file.
            EXPECT_EQ(start.get<Setting::Language>(), LanguageChoice::FollowSystem);
            EXPECT_TRUE(start.get<Setting::LeagueManagers>().isEmpty());
            static_cast<void>(start.get<Setting::LeagueSource>());
            static_cast<void>(start.get<Setting::LeagueLevelFrom>());
            static_cast<void>(start.get<Setting::LeagueWindowGeometry>());
            start.set<Setting::LeagueLevelTo>(start.get<Setting::LeagueLevelTo>());
        }
        EXPECT_EQ(bytesOf(file), corrupt);
        Settings changed(file);
        changed.set<Setting::LeagueSource>(ClubSource::Kind::Divisions);
        EXPECT_TRUE(changed.problem().isEmpty());
        const Settings next(file);
        EXPECT_TRUE(next.problem().isEmpty());
        EXPECT_EQ(next.get<Setting::LeagueSource>(), ClubSource::Kind::Divisions);
        EXPECT_EQ(next.get<Setting::Language>(), LanguageChoice::FollowSystem);
        EXPECT_EQ(bytesOf(file + QStringLiteral(".unreadable")), corrupt);
    }
}

// A value that is not written must not pass for one that is, nor be read
// as if it were.
TEST(Settings, aWriteThatFailsIsAnErrorAndReadsAsBefore) {
    const struct {
        const char* name;
        std::function<void(Settings&)> set;
        std::function<bool(const Settings&)> isDefault;
    } rows[] = {
        {"language", [](Settings& s) { s.set<Setting::Language>(LanguageChoice::English); },
         [](const Settings& s) {
             return s.get<Setting::Language>() == LanguageChoice::FollowSystem;
         }},
        {"managers",
         [](Settings& s) {
             s.set<Setting::LeagueManagers>({"Ann", "Bo"});
         },
         [](const Settings& s) { return s.get<Setting::LeagueManagers>().isEmpty(); }},
        {"source", [](Settings& s) { s.set<Setting::LeagueSource>(ClubSource::Kind::Divisions); },
         [](const Settings& s) {
             return s.get<Setting::LeagueSource>() == ClubSource::Kind::Nations;
         }},
        {"level", [](Settings& s) { s.set<Setting::LeagueLevelTo>(2); },
         [](const Settings& s) { return s.get<Setting::LeagueLevelTo>() == 0; }},
        {"geometry", [](Settings& s) { s.set<Setting::LeagueWindowGeometry>("g"); },
         [](const Settings& s) { return s.get<Setting::LeagueWindowGeometry>().isEmpty(); }},
    };
    const QTemporaryDir folder;
    ASSERT_TRUE(writeBytes(folder.filePath(QStringLiteral("file")), "x"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("clubdraw.ini")));
    for (const char* place : {"clubdraw.ini", "file/clubdraw.ini"}) {
        for (const auto& row : rows) {
            Settings settings(folder.filePath(QString::fromLatin1(place)));
            const std::string context = std::string(place) + ' ' + row.name;
            if (const auto error = thrownError([&] { row.set(settings); }, context)) {
                EXPECT_EQ(error->number(), RunError::FileUnreadable) << context;
            }
            EXPECT_TRUE(row.isDefault(settings)) << context;
        }
    }
    EXPECT_FALSE(Settings(folder.filePath(QStringLiteral("clubdraw.ini"))).problem().isEmpty());
}

} // namespace
