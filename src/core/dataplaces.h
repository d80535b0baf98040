// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

namespace clubdraw {

// A copy that carries this file beside the program keeps everything it
// writes beside it too, in portableFolderName.
inline constexpr char portableMarkerName[] = "clubdraw.portable";
inline constexpr char portableFolderName[] = "clubdraw-data";

// Every file the program writes.
enum class DataFile {
    Settings,      // an INI file when portable, else the platform's store
    LeftOutList,   // the clubs a league leaves out
    History,       // the draws made
    CatalogueCopy, // the user's own copy of the catalogue, to edit
};

// Where the files of one run go: all in the portable folder, or each in the
// user's own place.
class DataPlaces {
    Q_DECLARE_TR_FUNCTIONS(DataPlaces)

public:
    // The user's own places.
    DataPlaces() = default;
    // Portable when the marker lies in `programFolder` and its data folder
    // can be written there; with the marker and no such folder, the user's
    // places and a problem() that says so.
    explicit DataPlaces(const QString& programFolder);

    // This run's: the user's places until useForThisRun() is called.
    static const DataPlaces& ofThisRun();
    // At start, before anything is read or written.
    static void useForThisRun(const DataPlaces& places);

    bool isPortable() const { return !m_portableFolder.isEmpty(); }
    // The folder every file goes in when portable; empty otherwise.
    QString portableFolder() const { return m_portableFolder; }
    // Why a portable copy uses the user's places instead; empty when nothing
    // is wrong.
    QString problem() const;

    // Where `file` goes, whether or not it exists yet. RunError
    // FileUnreadable naming what to set when the user has no folder of
    // their own (requireUserDataFolder()). The settings in the platform's
    // store are named as QSettings names them (a registry key on Windows).
    QString pathOf(DataFile file) const;

private:
    QString m_portableFolder;
    QString m_unwritable; // the portable folder, when it cannot be written
};

// The file name of each, in whichever folder it goes.
QString dataFileName(DataFile file);

// A path of pathOf() as the user looks for it (shownPath()); a registry
// key as reg.exe takes it, HKEY_CURRENT_USER\Software\...
QString shownDataPath(const QString& path);

} // namespace clubdraw
