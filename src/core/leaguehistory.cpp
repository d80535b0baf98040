// SPDX-License-Identifier: GPL-3.0-or-later
#include "leaguehistory.h"

#include "cataloguelocation.h"
#include "nationselection.h"
#include "printable.h"
#include "runerror.h"
#include "seedwords.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace clubdraw {

namespace {

// The proof's word in the file, as the command line's JSON names it.
constexpr std::pair<SeedKind, QLatin1StringView> seedWords[] = {
    {SeedKind::Random, QLatin1StringView("this-computer-alone")},
    {SeedKind::AgreedWords, QLatin1StringView("agreed-words")},
    {SeedKind::EveryManager, QLatin1StringView("every-word")},
};

// One value as compact JSON: an array of it, without the brackets.
QByteArray json(const QJsonValue& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.sliced(1, array.size() - 2);
}

// An object with its keys in the order given, so a person reads the time
// first; Qt's own would sort them.
class OrderedObject {
public:
    OrderedObject& add(const char* key, const QByteArray& encoded) {
        m_bytes += (m_bytes.isEmpty() ? "{\"" : ",\"") + QByteArray(key) + "\":" + encoded;
        return *this;
    }
    OrderedObject& add(const char* key, const QJsonValue& value) { return add(key, json(value)); }
    OrderedObject& addText(const char* key, const QString& text) {
        return text.isEmpty() ? *this : add(key, QJsonValue(text));
    }
    QByteArray bytes() const { return m_bytes + '}'; }

private:
    QByteArray m_bytes;
};

// A text field: nothing for one of another type, or an empty one when it
// is required.
std::optional<QString> textField(const QJsonObject& object, QLatin1StringView key, bool required) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return required ? std::nullopt : std::optional<QString>(QString());
    if (!value.isString() || (required && value.toString().isEmpty()))
        return std::nullopt;
    return value.toString();
}

std::optional<int> wholeField(const QJsonObject& object, QLatin1StringView key, int least,
                              int most) {
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < least || number > most)
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<HistoryRow> rowFrom(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto manager = textField(object, QLatin1StringView("manager"), true);
    const auto club = textField(object, QLatin1StringView("club"), true);
    const auto nation = textField(object, QLatin1StringView("nation"), true);
    const auto division = textField(object, QLatin1StringView("division"), false);
    const auto suffix = textField(object, QLatin1StringView("suffix"), false);
    const auto word = textField(object, QLatin1StringView("word"), false);
    const auto seal = textField(object, QLatin1StringView("seal"), false);
    const auto flag =
        wholeField(object, QLatin1StringView("flag"), std::numeric_limits<std::int16_t>::min(),
                   std::numeric_limits<std::int16_t>::max());
    const QJsonValue kept = object.value(QLatin1StringView("kept"));
    if (!manager || !club || !nation || !division || !suffix || !word || !seal || !flag ||
        !(kept.isUndefined() || kept.isBool()))
        return std::nullopt;
    HistoryRow row;
    row.manager = *manager;
    row.club = Club{*nation, *division, *suffix, static_cast<std::int16_t>(*flag), *club};
    row.kept = kept.toBool();
    row.word = *word;
    row.seal = *seal;
    return row;
}

bool containsText(const QString& haystack, const QString& needle) {
    return haystack.contains(needle, Qt::CaseInsensitive);
}

RunError writeFailed(const QString& path, const QString& why) {
    return RunError(RunError::FileUnreadable, shownPath(path) + QStringLiteral(": ") + why);
}

} // namespace

HistoryEntry HistoryEntry::fromNight(const LeagueNight& night, const QDateTime& time) {
    HistoryEntry entry;
    // To the second, as the file keeps it.
    entry.time = QDateTime::fromSecsSinceEpoch(time.toSecsSinceEpoch(), Qt::UTC);
    entry.round = night.round();
    entry.seedKind = night.seedKind();
    entry.code = night.code();
    if (entry.seedKind == SeedKind::AgreedWords)
        entry.agreedWords = normalisedWords(night.words());
    if (entry.seedKind == SeedKind::EveryManager) {
        entry.setupCode = night.setupCode();
        if (!normalisedWords(night.publicValue()).isEmpty())
            entry.publicValue = night.publicValue();
    }
    for (const LeagueRow& row : night.rows()) {
        if (row.club)
            entry.rows.push_back({row.manager, *row.club, row.kept, row.usedWord, row.usedSeal});
    }
    return entry;
}

QStringList HistoryEntry::managers() const {
    QStringList names;
    for (const HistoryRow& row : rows)
        names << row.manager;
    return names;
}

QString HistoryEntry::resultText() const {
    // The lines LeagueNight::resultText() gives for the same draw.
    QStringList lines;
    if (round > 1)
        lines << LeagueText::roundLine(round);
    for (const HistoryRow& row : rows)
        lines << LeagueText::clubLine(row.manager, row.club.name, divisionLine(row.club));
    switch (seedKind) {
    case SeedKind::EveryManager:
        lines << LeagueText::tr("Setup: %1").arg(setupCode);
        for (const HistoryRow& row : rows) {
            if (row.word.isEmpty())
                continue;
            lines << (row.seal.isEmpty()
                          ? LeagueText::tr("%1's word: %2").arg(row.manager, row.word)
                          : LeagueText::tr("%1's word: %2, seal: %3")
                                .arg(row.manager, row.word, row.seal));
        }
        if (!publicValue.isEmpty())
            lines << LeagueText::tr("Public value: %1").arg(publicValue);
        lines << LeagueText::tr("Drawn from every manager's word: clubdraw verify checks that "
                                "nobody chose the result.");
        break;
    case SeedKind::AgreedWords:
        lines << LeagueText::tr("Agreed words: %1").arg(agreedWords);
        lines << LeagueText::tr("Drawn from one shared word: fair only if nobody brought it "
                                "from home.");
        break;
    case SeedKind::Random:
        lines << LeagueText::tr("Drawn by this computer alone: nothing shows it was not drawn "
                                "again until someone liked it.");
        break;
    }
    lines << LeagueText::codeLine(code);
    return lines.join(u'\n') + u'\n';
}

bool HistoryEntry::matches(const QString& text) const {
    const QString needle = text.trimmed();
    if (needle.isEmpty() || containsText(code, needle) || containsText(setupCode, needle))
        return true;
    return std::any_of(rows.begin(), rows.end(), [&](const HistoryRow& row) {
        return containsText(row.manager, needle) || containsText(row.club.name, needle) ||
               containsText(divisionLine(row.club), needle);
    });
}

std::vector<const HistoryEntry*> LeagueHistory::search(const QString& text) const {
    std::vector<const HistoryEntry*> found;
    for (const HistoryEntry& entry : m_entries) {
        if (entry.matches(text))
            found.push_back(&entry);
    }
    return found;
}

QByteArray LeagueHistory::toLine(const HistoryEntry& entry) {
    QByteArray rows = "[";
    for (const HistoryRow& row : entry.rows) {
        OrderedObject object;
        object.add("manager", QJsonValue(row.manager))
            .add("club", QJsonValue(row.club.name))
            .add("nation", QJsonValue(row.club.nation))
            .add("division", QJsonValue(row.club.division))
            .add("suffix", QJsonValue(row.club.divisionSuffix))
            .add("flag", QJsonValue(row.club.databaseFlag));
        if (row.kept)
            object.add("kept", QJsonValue(true));
        object.addText("word", row.word).addText("seal", row.seal);
        rows += (rows.size() > 1 ? "," : "") + object.bytes();
    }
    rows += ']';
    const auto seed = std::find_if(std::begin(seedWords), std::end(seedWords),
                                   [&](const auto& pair) { return pair.first == entry.seedKind; });
    OrderedObject object;
    object.add("time", QJsonValue(entry.time.toUTC().toString(Qt::ISODate)))
        .add("round", QJsonValue(entry.round))
        .add("seed", QJsonValue(QString(seed->second)))
        .add("code", QJsonValue(entry.code))
        .addText("words", entry.agreedWords)
        .addText("setup", entry.setupCode)
        .addText("publicValue", entry.publicValue)
        .add("rows", rows);
    return object.bytes() + '\n';
}

std::optional<HistoryEntry> LeagueHistory::fromLine(QByteArrayView line) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    HistoryEntry entry;
    const auto time = textField(object, QLatin1StringView("time"), true);
    if (!time)
        return std::nullopt;
    entry.time = QDateTime::fromString(*time, Qt::ISODate);
    if (!entry.time.isValid())
        return std::nullopt;
    entry.time = entry.time.toUTC();
    const auto round =
        wholeField(object, QLatin1StringView("round"), 1, std::numeric_limits<int>::max());
    const auto seed = textField(object, QLatin1StringView("seed"), true);
    const auto code = textField(object, QLatin1StringView("code"), true);
    const auto words = textField(object, QLatin1StringView("words"), false);
    const auto setup = textField(object, QLatin1StringView("setup"), false);
    const auto publicValue = textField(object, QLatin1StringView("publicValue"), false);
    const QJsonValue rows = object.value(QLatin1StringView("rows"));
    if (!round || !seed || !code || !words || !setup || !publicValue || !rows.isArray() ||
        rows.toArray().isEmpty())
        return std::nullopt;
    const auto kind = std::find_if(std::begin(seedWords), std::end(seedWords),
                                   [&](const auto& pair) { return pair.second == *seed; });
    if (kind == std::end(seedWords))
        return std::nullopt;
    entry.seedKind = kind->first;
    // The proof needs what the draw was made from.
    if ((entry.seedKind == SeedKind::EveryManager && setup->isEmpty()) ||
        (entry.seedKind == SeedKind::AgreedWords && words->isEmpty()))
        return std::nullopt;
    entry.round = *round;
    entry.code = *code;
    entry.agreedWords = *words;
    entry.setupCode = *setup;
    entry.publicValue = *publicValue;
    for (const QJsonValue& value : rows.toArray()) {
        std::optional<HistoryRow> row = rowFrom(value);
        if (!row)
            return std::nullopt;
        entry.rows.push_back(std::move(*row));
    }
    return entry;
}

LeagueHistory LeagueHistory::parse(QByteArrayView bytes) {
    LeagueHistory history;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size(); // a last line cut short, by a crash or by hand
        QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;
        if (line.trimmed().isEmpty())
            continue;
        if (std::optional<HistoryEntry> entry = fromLine(line))
            history.m_entries.push_back(std::move(*entry));
        else
            ++history.m_unreadable;
    }
    // Added in time order, so the last line is the newest but for a clock
    // that was put back.
    std::reverse(history.m_entries.begin(), history.m_entries.end());
    std::stable_sort(history.m_entries.begin(), history.m_entries.end(),
                     [](const HistoryEntry& a, const HistoryEntry& b) { return a.time > b.time; });
    return history;
}

LeagueHistory LeagueHistory::read(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    static_assert(maxBytes == maxCatalogueBytes, "readCappedFile() enforces the cap");
    const QByteArray bytes = readCappedFile(path, AcceptedFiles::RegularFilesOnly);
    return parse(QByteArrayView(bytes));
}

void LeagueHistory::append(const QString& path, const HistoryEntry& entry, const Writer& writer) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw RunError(RunError::FileUnreadable,
                       tr("Cannot make the folder %1").arg(shownPath(info.absolutePath())));
    QByteArray bytes = toLine(entry);
    if (info.exists() || info.isSymLink()) {
        // Only a history that can be read is added to: one that cannot is
        // left for its owner to mend.
        requireCatalogueFile(path, AcceptedFiles::RegularFilesOnly);
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly))
            throw writeFailed(path, old.errorString());
        const qint64 size = old.size();
        if (size + bytes.size() + 1 > maxBytes)
            throw RunError(RunError::FileTooLarge,
                           tr("%1 would grow past %2 MiB")
                               .arg(shownPath(path), QString::number(maxBytes / (1024 * 1024))));
        char last = '\n';
        if (size > 0 && (!old.seek(size - 1) || !old.getChar(&last)))
            throw writeFailed(path, old.errorString());
        if (last != '\n')
            bytes.prepend('\n');
    }
    // Unbuffered: a write that fails leaves nothing behind for close() to
    // write after the file was cut back.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw writeFailed(path, file.errorString());
    const qint64 before = file.size();
    const qint64 written =
        writer ? writer(file, bytes) : file.write(bytes.constData(), bytes.size());
    if (written == bytes.size() && file.flush())
        return;
    const QString why = file.errorString();
    file.resize(before);
    throw writeFailed(path, why);
}

void LeagueHistory::clear(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return;
    requireCatalogueFile(path, AcceptedFiles::RegularFilesOnly);
    writeWholeFile(path, QByteArrayView());
}

QString defaultHistoryPath() {
    const QString folder = userDataFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("history.txt"));
}

} // namespace clubdraw
