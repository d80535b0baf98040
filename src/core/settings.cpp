// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include "cataloguelocation.h"
#include "core/version.h"
#include "printable.h"
#include "runerror.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QSettings>
#include <QStringDecoder>
#include <QStringTokenizer>

#include <algorithm>

namespace clubdraw {

namespace {

QString keyName(Setting key) {
    switch (key) {
    case Setting::Language:
        return QStringLiteral("language"); // as every version before kept it
    case Setting::LeagueManagers:
        return QStringLiteral("league/managers");
    case Setting::LeagueSource:
        return QStringLiteral("league/source");
    case Setting::LeagueLevelFrom:
        return QStringLiteral("league/levelFrom");
    case Setting::LeagueLevelTo:
        return QStringLiteral("league/levelTo");
    case Setting::LeagueWindowGeometry:
        break;
    }
    return QStringLiteral("league/windowGeometry");
}

const QString nationsText = QStringLiteral("nations");
const QString divisionsText = QStringLiteral("divisions");

// Larger than any settings this program writes.
constexpr qint64 maxSettingsBytes = 1024 * 1024;

// Whether the bytes are an INI file as far as the eye can tell. Qt reads
// almost anything without a word, and would then write its guess over it.
bool looksLikeIni(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return false;
    // As an editor may save it; Qt skips the mark.
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    for (const QStringView line : QStringTokenizer(text, u'\n')) {
        if (std::any_of(line.begin(), line.end(), [](QChar c) {
                return c.category() == QChar::Other_Control && c != u'\t' && c != u'\r';
            }))
            return false;
        const QStringView trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(u';') && !trimmed.startsWith(u'#') &&
            !(trimmed.startsWith(u'[') && trimmed.endsWith(u']')) && !trimmed.contains(u'='))
            return false;
    }
    return true;
}

bool isText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

} // namespace

Settings::Settings(const QString& iniFile)
    : Settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat), false) {}

Settings::Settings(std::unique_ptr<QSettings> store, bool usersOwn)
    : m_store(std::move(store)), m_usersOwn(usersOwn) {
    checkReadable();
}

Settings::~Settings() = default;

std::unique_ptr<Settings> Settings::usersOwn() {
    return std::unique_ptr<Settings>(new Settings(
        std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                    QLatin1String(programName), QLatin1String(programName)),
        true));
}

std::unique_ptr<Settings> Settings::open(const DataPlaces& places) {
    return places.isPortable() ? std::make_unique<Settings>(places.pathOf(DataFile::Settings))
                               : usersOwn();
}

Settings& Settings::ofThisRun() {
    static const std::unique_ptr<Settings> settings = open(DataPlaces::ofThisRun());
    return *settings;
}

QString Settings::location() const {
    return shownDataPath(m_store->fileName());
}

void Settings::checkReadable() {
    const QFileInfo info(m_store->fileName());
    if (info.isDir()) {
        m_unreadable = Unreadable::Folder;
        return;
    }
    // The registry has no file; the other stores are INI files.
    if (info.isFile()) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly) &&
            (file.size() > maxSettingsBytes || !looksLikeIni(file.read(maxSettingsBytes + 1)))) {
            m_unreadable = Unreadable::Format;
            return;
        }
    }
    if (m_store->status() == QSettings::FormatError)
        m_unreadable = Unreadable::Format;
    else if (m_store->status() == QSettings::AccessError)
        m_unreadable = Unreadable::Access;
}

QString Settings::problem() const {
    // Worded when asked: the settings are read before the translations.
    switch (m_unreadable) {
    case Unreadable::No:
        break;
    case Unreadable::Folder:
        return tr("Your settings %1 are a folder, so the defaults are used; nothing can be kept "
                  "until it is removed")
            .arg(location());
    case Unreadable::Format:
        return tr("Your settings %1 cannot be read, so the defaults are used; the file is left "
                  "as it is until you change a setting, and then set aside as %2")
            .arg(location(), shownPath(m_store->fileName() + QStringLiteral(".unreadable")));
    case Unreadable::Access:
        return tr("Your settings %1 cannot be opened, so the defaults are used").arg(location());
    }
    return {};
}

QVariant Settings::kept(Setting key) const {
    // What Qt made of a file it could not read is no one's choice.
    return m_unreadable == Unreadable::No ? m_store->value(keyName(key)) : QVariant();
}

void Settings::read(Setting key, LanguageChoice& value) const {
    const QVariant stored = kept(key);
    value = isText(stored) ? languageNamed(stored.toString()).value_or(LanguageChoice::FollowSystem)
                           : LanguageChoice::FollowSystem;
}

void Settings::read(Setting key, QStringList& value) const {
    const QVariant stored = kept(key);
    // An INI file keeps a list of one as plain text.
    QStringList names;
    if (isText(stored))
        names = QStringList{stored.toString()};
    else if (stored.typeId() == QMetaType::QStringList)
        names = stored.toStringList();
    else
        return;
    if (names.size() > maxKeptManagers)
        return;
    for (const QString& name : names)
        if (name.trimmed().isEmpty() || name.size() > maxKeptNameLength || printable(name) != name)
            return;
    value = names;
}

void Settings::read(Setting key, ClubSource::Kind& value) const {
    const QVariant stored = kept(key);
    value = isText(stored) && stored.toString() == divisionsText ? ClubSource::Kind::Divisions
                                                                 : ClubSource::Kind::Nations;
}

std::optional<int> Settings::level(Setting key) const {
    const QVariant stored = kept(key);
    if (!stored.isValid())
        return 0;
    if (!isText(stored))
        return std::nullopt;
    // Digits only: no sign, no blanks, nothing that toInt() would forgive.
    const QString text = stored.toString();
    if (text.isEmpty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    return text.toInt();
}

void Settings::read(Setting key, int& value) const {
    // The two ends are one range: a broken or inverted one is no bound.
    const std::optional<int> from = level(Setting::LeagueLevelFrom);
    const std::optional<int> to = level(Setting::LeagueLevelTo);
    if (!from || !to || (*from > 0 && *to > 0 && *from > *to))
        return;
    value = key == Setting::LeagueLevelFrom ? *from : *to;
}

void Settings::read(Setting key, QByteArray& value) const {
    const QVariant stored = kept(key);
    if (stored.typeId() == QMetaType::QByteArray &&
        stored.toByteArray().size() <= maxKeptGeometryBytes)
        value = stored.toByteArray();
}

void Settings::setAsideUnreadable() {
    // The first change starts afresh from the defaults the user saw; the
    // file that could not be read stays beside it, for them to mend.
    const QString path = m_store->fileName();
    const QString aside = path + QStringLiteral(".unreadable");
    if (QFileInfo::exists(aside))
        QFile::remove(aside);
    if (!QFile::rename(path, aside))
        throw RunError(RunError::FileUnreadable, tr("Cannot write %1").arg(location()));
    const QSettings::Format format = m_store->format();
    m_store.reset();
    m_store = std::make_unique<QSettings>(path, format);
    m_unreadable = Unreadable::No;
}

QVariant Settings::encoded(LanguageChoice value) {
    return languageCode(value);
}

QVariant Settings::encoded(const QStringList& value) {
    return value;
}

QVariant Settings::encoded(ClubSource::Kind value) {
    return value == ClubSource::Kind::Divisions ? divisionsText : nationsText;
}

QVariant Settings::encoded(int value) {
    return QString::number(value);
}

QVariant Settings::encoded(const QByteArray& value) {
    return value;
}

void Settings::write(Setting key, const QVariant& value) {
    // Qt would write a non-UTF-8 home's settings to another path.
    if (m_usersOwn)
        requireSettingsHome();
    const QString name = keyName(key);
    const QVariant before = m_store->value(name);
    const auto put = [this, &name](const QVariant& put) {
        if (put.isValid())
            m_store->setValue(name, put);
        else
            m_store->remove(name);
    };
    if (m_unreadable == Unreadable::Format || m_unreadable == Unreadable::Access)
        setAsideUnreadable();
    put(value);
    m_store->sync();
    if (m_store->status() != QSettings::NoError) {
        // What is read stays what the store holds.
        put(before);
        throw RunError(RunError::FileUnreadable, tr("Cannot write %1").arg(location()));
    }
    m_unreadable = Unreadable::No;
}

} // namespace clubdraw
