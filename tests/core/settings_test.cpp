// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

// One key with one value: sets it, and tells whether a store holds it.
struct KeyValue {
    const char* name;
    std::function<void(Settings&)> set;
    std::function<void(Settings&)> reset;
    std::function<bool(const Settings&)> holds;
};

template <Setting key> KeyValue keyValue(const char* name, SettingType<key> value) {
    return {name, [value](Settings& s) { s.set<key>(value); },
            [](Settings& s) { s.set<key>(SettingType<key>{}); },
            [value](const Settings& s) { return s.get<key>() == value; }};
}

// Each key with a value other than its default.
std::vector<KeyValue> everyKey() {
    return {
        keyValue<Setting::Language>("Bokmål", LanguageChoice::NorwegianBokmal),
        keyValue<Setting::Language>("English", LanguageChoice::English),
        keyValue<Setting::LeagueManagers>("managers", {"Ann", "Bo, Jr.", "Cem \"C\"", "Dag=Ø"}),
        // An INI file keeps a list of one as plain text.
        keyValue<Setting::LeagueManagers>("one manager", {"Ann, Bo"}),
        keyValue<Setting::LeagueSource>("divisions", ClubSource::Kind::Divisions),
        keyValue<Setting::LeagueLevelFrom>("level from", 2),
        keyValue<Setting::LeagueLevelTo>("level to", 999),
        keyValue<Setting::LeagueWindowGeometry>("geometry", QByteArray("\x01\xd9\0\x03\xff", 5)),
    };
}

// Each key set by one start and read by the next; set again to the same,
// nothing is written; the default again leaves no trace of it.
TEST(Settings, everyKeyIsReadBackByTheNextStart) {
    for (const KeyValue& row : everyKey()) {
        const QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("clubdraw.ini"));
        {
            Settings first(file);
            row.set(first);
        }
        const QByteArray written = bytesOf(file);
        Settings next(file);
        EXPECT_TRUE(row.holds(next)) << row.name;
        EXPECT_TRUE(next.problem().isEmpty()) << row.name;
        row.set(next);
        EXPECT_EQ(bytesOf(file), written) << row.name;
        row.reset(next);
        EXPECT_FALSE(row.holds(Settings(file))) << row.name;
        EXPECT_FALSE(bytesOf(file).contains("league/")) << row.name;
    }
}

template <Setting key> std::function<bool(const Settings&)> isDefault() {
    return [](const Settings& s) { return s.get<key>() == SettingType<key>{}; };
}

// What another version wrote, or a hand-edited file, reads as the default
// and stops nothing.
TEST(Settings, aValueThatIsNotWholeReadsAsTheDefault) {
    const struct {
        const char* name;
        QByteArray ini;
        std::function<bool(const Settings&)> isDefault;
    } rows[] = {
        {"another language", "language=de", isDefault<Setting::Language>()},
        {"a code in capitals", "language=NB", isDefault<Setting::Language>()},
        {"a list for a language", "language=nb, en", isDefault<Setting::Language>()},
        {"a number for a language", "language=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\a)",
         isDefault<Setting::Language>()},
        {"a blank manager", "[league]\nmanagers=Ann, \" \"", isDefault<Setting::LeagueManagers>()},
        {"a control character", "[league]\nmanagers=Ann, B\\x1o",
         isDefault<Setting::LeagueManagers>()},
        {"65 managers", "[league]\nmanagers=" + QByteArray("M, ").repeated(64) + "M",
         isDefault<Setting::LeagueManagers>()},
        {"a name of 201 letters", "[league]\nmanagers=" + QByteArray(201, 'x'),
         isDefault<Setting::LeagueManagers>()},
        {"a source in capitals", "[league]\nsource=Divisions", isDefault<Setting::LeagueSource>()},
        {"a level below 0", "[league]\nlevelFrom=-1", isDefault<Setting::LeagueLevelFrom>()},
        {"a level with a blank", "[league]\nlevelFrom=\" 2\"",
         isDefault<Setting::LeagueLevelFrom>()},
        {"a level past the most", "[league]\nlevelTo=1000", isDefault<Setting::LeagueLevelTo>()},
        {"levels the wrong way round", "[league]\nlevelFrom=4\nlevelTo=2",
         isDefault<Setting::LeagueLevelFrom>()},
        {"geometry as text", "[league]\nwindowGeometry=abc",
         isDefault<Setting::LeagueWindowGeometry>()},
        {"geometry too large", "[league]\nwindowGeometry=@ByteArray(" + QByteArray(4097, 'g') + ")",
         isDefault<Setting::LeagueWindowGeometry>()},
    };
    for (const auto& row : rows) {
        const QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("clubdraw.ini"));
        ASSERT_TRUE(writeBytes(file, row.ini + '\n')) << row.name;
        EXPECT_TRUE(row.isDefault(Settings(file))) << row.name;
    }
    // Whole values beside them are taken, as an editor may save them: a
    // byte-order mark, CR LF, a comment.
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("clubdraw.ini"));
    ASSERT_TRUE(writeBytes(file, "\xef\xbb\xbflanguage=nb\r\n; mine\r\n[league]\r\n"
                                 "managers=Ann, Bo\r\nsource=divisions\r\nlevelTo=3\r\n"));
    const Settings good(file);
    EXPECT_TRUE(good.problem().isEmpty());
    EXPECT_EQ(good.get<Setting::Language>(), LanguageChoice::NorwegianBokmal);
    EXPECT_EQ(good.get<Setting::LeagueManagers>(), (QStringList{"Ann", "Bo"}));
    EXPECT_EQ(good.get<Setting::LeagueSource>(), ClubSource::Kind::Divisions);
    EXPECT_EQ(good.get<Setting::LeagueLevelTo>(), 3);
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
            // Read as the defaults, not as Qt's guess at the file; the
            // defaults again write nothing.
            for (const KeyValue& row : everyKey()) {
                EXPECT_FALSE(row.holds(start)) << row.name;
                row.reset(start);
            }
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
    const QTemporaryDir folder;
    ASSERT_TRUE(writeBytes(folder.filePath(QStringLiteral("file")), "x"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("clubdraw.ini")));
    for (const char* place : {"clubdraw.ini", "file/clubdraw.ini"}) {
        for (const KeyValue& row : everyKey()) {
            Settings settings(folder.filePath(QString::fromLatin1(place)));
            const std::string context = std::string(place) + ' ' + row.name;
            if (const auto error = thrownError([&] { row.set(settings); }, context)) {
                EXPECT_EQ(error->number(), RunError::FileUnreadable) << context;
            }
            EXPECT_FALSE(row.holds(settings)) << context;
        }
    }
    EXPECT_FALSE(Settings(folder.filePath(QStringLiteral("clubdraw.ini"))).problem().isEmpty());
}

} // namespace
