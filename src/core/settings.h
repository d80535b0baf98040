// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clubsource.h"
#include "dataplaces.h"
#include "languagechoice.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QSettings;

namespace clubdraw {

// Everything the program keeps between runs. Nothing of one evening's
// draw is kept: only what sets the league up again.
enum class Setting {
    Language,             // LanguageChoice
    LeagueManagers,       // QStringList: the managers' names, in row order
    LeagueSource,         // ClubSource::Kind: nations or divisions
    LeagueLevelFrom,      // int, 0 = no bound
    LeagueLevelTo,        // int, 0 = no bound
    LeagueWindowGeometry, // QByteArray from QWidget::saveGeometry()
};

template <Setting> struct SettingTraits;
template <> struct SettingTraits<Setting::Language> { using Type = LanguageChoice; };
template <> struct SettingTraits<Setting::LeagueManagers> { using Type = QStringList; };
template <> struct SettingTraits<Setting::LeagueSource> { using Type = ClubSource::Kind; };
template <> struct SettingTraits<Setting::LeagueLevelFrom> { using Type = int; };
template <> struct SettingTraits<Setting::LeagueLevelTo> { using Type = int; };
template <> struct SettingTraits<Setting::LeagueWindowGeometry> { using Type = QByteArray; };
template <Setting key> using SettingType = typename SettingTraits<key>::Type;

// What a kept value must be to be used; anything else reads as the default.
inline constexpr int maxKeptManagers = 64;
inline constexpr int maxKeptNameLength = 200;
inline constexpr int maxKeptLevel = 999;
inline constexpr qsizetype maxKeptGeometryBytes = 4096;

// The one home of every setting, read and written by key with its type.
// Values are checked whole when read: one missing, of another version or
// edited by hand reads as its default. A store that cannot be read is said
// once by problem(), and left as it is until a value really changes.
class Settings {
    Q_DECLARE_TR_FUNCTIONS(Settings)

public:
    // An INI file, as a portable copy keeps them.
    explicit Settings(const QString& iniFile);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // The user's own, in the platform's store (the registry on Windows).
    static std::unique_ptr<Settings> usersOwn();
    // Those of `places`: the portable INI file, or the user's own.
    static std::unique_ptr<Settings> open(const DataPlaces& places);
    // This run's, opened from DataPlaces::ofThisRun() on first use.
    static Settings& ofThisRun();

    // The file or registry key, as the user would look for it.
    QString location() const;
    // Why the kept settings could not be read; empty when they could.
    QString problem() const;

    template <Setting key> SettingType<key> get() const {
        SettingType<key> value{};
        read(key, value);
        return value;
    }
    // Writes the value through, or throws RunError FileUnreadable naming
    // the store, which then holds what it held. A value the store already
    // holds is not written again; the default removes the key.
    template <Setting key> void set(const SettingType<key>& value) {
        if (get<key>() != value)
            write(key, value == SettingType<key>{} ? QVariant() : encoded(value));
    }

private:
    Settings(std::unique_ptr<QSettings> store, bool usersOwn);
    void checkReadable();
    void setAsideUnreadable();

    QVariant kept(Setting key) const;
    void read(Setting key, LanguageChoice& value) const;
    void read(Setting key, QStringList& value) const;
    void read(Setting key, ClubSource::Kind& value) const;
    void read(Setting key, int& value) const;
    void read(Setting key, QByteArray& value) const;
    std::optional<int> level(Setting key) const;
    static QVariant encoded(LanguageChoice value);
    static QVariant encoded(const QStringList& value);
    static QVariant encoded(ClubSource::Kind value);
    static QVariant encoded(int value);
    static QVariant encoded(const QByteArray& value);
    void write(Setting key, const QVariant& value);

    std::unique_ptr<QSettings> m_store;
    bool m_usersOwn = false; // Qt finds the user's store from the environment
    enum class Unreadable { No, Folder, Format, Access };
    Unreadable m_unreadable = Unreadable::No;
};

} // namespace clubdraw
