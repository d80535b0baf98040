// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport.h"

#include "core/cataloguelocation.h"
#include "core/translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace clubdraw::testing {

// Fills the three texts in one multi-argument call, then the flag and the club take the lowest
// markers left, %4 and %5; for example ("England", "Premier", "", 1, "Hull") gives the five fields
// quoted except the flag, ended by CR LF.
QString line(const QString& nation, const QString& division, const QString& suffix, int flag,
             const QString& club) {
    return QStringLiteral("\"%1\",\"%2\",\"%3\",%4,\"%5\"\r\n")
        .arg(nation, division, suffix)
        .arg(flag)
        .arg(club);
}

CandidatePool poolOf(std::initializer_list<const char*> clubs, const char* nation,
                     const char* division, const char* suffix) {
    // Each club gets flag 0 and the same nation, division and suffix, all read as Latin-1.
    CandidatePool pool;
    for (const char* club : clubs)
        pool.add(Club{QString::fromLatin1(nation), QString::fromLatin1(division),
                      QString::fromLatin1(suffix), 0, QString::fromLatin1(club)});
    return pool;
}

QStringList clubNames(const CandidatePool& pool) {
    QStringList names;
    for (const Club& club : pool.entries())
        names << club.name;
    return names;
}

Catalogue catalogueOf(const QStringList& lines) {
    // Joined with no separator, because each line built by line() already ends in CR LF.
    return Catalogue::parse(lines.join(QString()));
}

// If the file cannot be opened the folder simply stays without a catalogue; nothing reports it.
ProgramFolder::ProgramFolder(const QByteArray& catalogueBytes) {
    QFile file(this->file());
    if (file.open(QIODevice::WriteOnly))
        file.write(catalogueBytes);
}

ProgramFolder::ProgramFolder() = default;

QString ProgramFolder::file() const {
    // Gives the catalogue path inside the temporary folder whether or not a file was written
    // there.
    return cataloguePathIn(m_dir.path());
}

#ifdef Q_OS_WIN
// Windows' known folders cannot be moved by the environment. Qt's test mode
// moves the user's data folder aside; the system's is the machine's own
// ProgramData (a throwaway prefix's, under Wine), left alone when a
// clubdraw folder was there before.
ScratchDataFolders::ScratchDataFolders() {
    // Test mode must be on before userFolder() is asked, so the removal hits Qt's test-mode folder
    // and not the user's real one.
    QStandardPaths::setTestModeEnabled(true);
    QDir(userFolder()).removeRecursively();
    // Decided before any test writes there, so a folder that already existed is never removed by
    // the destructor.
    m_ownsSystemFolder = !QFileInfo::exists(systemFolder());
}

ScratchDataFolders::~ScratchDataFolders() {
    QDir(userFolder()).removeRecursively();
    if (m_ownsSystemFolder)
        QDir(systemFolder()).removeRecursively();
    // Switched off last, so both removals above still resolve to the test-mode locations.
    QStandardPaths::setTestModeEnabled(false);
}

QString ScratchDataFolders::userFolder() const {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("clubdraw"));
}

QString ScratchDataFolders::systemFolder() const {
    // The second standard data location is taken as the system folder; the first is the user's
    // writable one.
    return QDir(QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).value(1))
        .filePath(QStringLiteral("clubdraw"));
}
#else
// The old values are kept for the destructor to restore; m_dir is declared first, so it exists
// when the body builds paths in it.
ScratchDataFolders::ScratchDataFolders()
    : m_oldHome(qgetenv("XDG_DATA_HOME")), m_oldDirs(qgetenv("XDG_DATA_DIRS")) {
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", m_dir.filePath(QStringLiteral("system")).toLocal8Bit());
}

ScratchDataFolders::~ScratchDataFolders() {
    qputenv("XDG_DATA_HOME", m_oldHome);
    qputenv("XDG_DATA_DIRS", m_oldDirs);
}

QString ScratchDataFolders::userFolder() const {
    return m_dir.filePath(QStringLiteral("home/clubdraw"));
}

QString ScratchDataFolders::systemFolder() const {
    return m_dir.filePath(QStringLiteral("system/clubdraw"));
}

#endif

QString ScratchDataFolders::put(const QString& folder, const QByteArray& bytes) {
    // Makes missing parent folders too; a failed open is ignored and the path is still returned.
    QDir().mkpath(folder);
    const QString path = cataloguePathIn(folder);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QByteArray generatedCatalogue(int count, const QString& nation, int divisions) {
    QByteArray bytes;
    // Reserves about 48 bytes per line; a count of 0 gives empty bytes.
    bytes.reserve(count * 48);
    // With 3 divisions, team 1 goes to Division 2 and team 3 to Division 1; odd teams get flag 1,
    // even ones 0.
    for (int i = 1; i <= count; ++i)
        bytes +=
            line(nation, QStringLiteral("Division %1").arg(divisions <= 1 ? 1 : i % divisions + 1),
                 QString(), i % 2, QStringLiteral("Team %1").arg(i))
                .toLatin1();
    return bytes;
}

const Catalogue& twoNations() {
    // Built on the first call only, and shared by twoNationsLookup() for the whole run.
    static const Catalogue catalogue =
        Catalogue::parse(QByteArrayView(generatedCatalogue(12, QStringLiteral("England"), 3) +
                                        generatedCatalogue(6, QStringLiteral("Norway"), 2)));
    return catalogue;
}

const CatalogueLookup& twoNationsLookup() {
    static const CatalogueLookup lookup(twoNations());
    return lookup;
}

const Club& twoNationsClub(int index) {
    return twoNations().clubs[static_cast<std::size_t>(index)];
}

ClubSource englandSource(DatabaseType type) {
    // Value-initialised, so every nation starts unticked and only England is set.
    NationTicks ticks{};
    ticked(ticks, Nation::England) = true;
    return ClubSource::fromNations(ticks, type);
}

void installTestLanguage() {
    installTranslations(
        QLocale(QString::fromLocal8Bit(qgetenv("CLUBDRAW_TEST_LANGUAGE"))).uiLanguages());
}

SteadyClock racingClock() {
    // Each call makes a fresh clock whose first reading is 1000, then 2000, 3000 and so on.
    return [now = std::int64_t{0}]() mutable { return now += 1000; };
}

} // namespace clubdraw::testing
