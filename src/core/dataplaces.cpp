// SPDX-License-Identifier: GPL-3.0-or-later
#include "dataplaces.h"

#include "cataloguelocation.h"
#include "core/version.h"
#include "printable.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace clubdraw {

namespace {

// Whether a file can be made in `folder`: only trying tells, since
// permissions, ACLs, a read-only medium or a full disk all say no.
bool canWriteIn(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
    return probe.open();
}

DataPlaces& thisRun() {
    static DataPlaces places;
    return places;
}

} // namespace

DataPlaces::DataPlaces(const QString& programFolder) {
    if (programFolder.isEmpty())
        return;
    const QDir program(programFolder);
    const QString marker = program.filePath(QLatin1String(portableMarkerName));
    if (!QFileInfo(marker).isFile())
        return;
    const QString folder =
        QDir::cleanPath(program.absoluteFilePath(QLatin1String(portableFolderName)));
    const QFileInfo info(folder);
    // Made by the first write; until then the program folder must take it.
    const bool writable =
        info.exists() ? info.isDir() && canWriteIn(folder) : canWriteIn(program.absolutePath());
    if (writable) {
        m_portableFolder = folder;
        return;
    }
    m_unwritable = folder;
}

QString DataPlaces::problem() const {
    // Worded when asked: the places are settled before the translations.
    if (m_unwritable.isEmpty())
        return {};
    //: %1 is the marker file, %2 the folder that cannot be written
    return tr("%1 makes this a portable copy, but %2 cannot be written: your settings and lists "
              "are kept in your own folders instead")
        .arg(shownPath(
                 QDir(QFileInfo(m_unwritable).path()).filePath(QLatin1String(portableMarkerName))),
             shownPath(m_unwritable));
}

const DataPlaces& DataPlaces::ofThisRun() {
    return thisRun();
}

void DataPlaces::useForThisRun(const DataPlaces& places) {
    thisRun() = places;
}

QString dataFileName(DataFile file) {
    switch (file) {
    case DataFile::Settings:
        return QLatin1String(programName) + QStringLiteral(".ini");
    case DataFile::LeftOutList:
        return QStringLiteral("left-out.txt");
    case DataFile::History:
        return QStringLiteral("history.txt");
    case DataFile::CatalogueCopy:
        break;
    }
    return QLatin1String(catalogueFileName);
}

QString shownDataPath(const QString& path) {
#ifdef Q_OS_WIN
    // Qt names a registry key \HKEY_CURRENT_USER\..., which is no file.
    if (path.startsWith(QStringLiteral("\\HKEY_")))
        return path.mid(1);
#endif
    return shownPath(path);
}

QString DataPlaces::pathOf(DataFile file) const {
    if (isPortable())
        return QDir(m_portableFolder).filePath(dataFileName(file));
    if (file == DataFile::Settings)
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(programName),
                         QLatin1String(programName))
            .fileName();
    return QDir::cleanPath(QDir(requireUserDataFolder()).filePath(dataFileName(file)));
}

} // namespace clubdraw
