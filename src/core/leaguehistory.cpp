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
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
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

// A strict reader of one JSON text, made for the history's lines: Qt's own
// takes several times as long. It takes what JSON allows and nothing else,
// and nests no deeper than maxDepth, so no line can exhaust the stack.
class JsonReader {
public:
    static constexpr int maxDepth = 16;

    explicit JsonReader(QStringView text) : m_text(text) {}

    bool atEnd() {
        skipBlanks();
        return m_pos == m_text.size();
    }

    // Calls member(key) at each member's value, which it must read.
    template <typename Member> bool object(Member&& member) {
        if (!take(u'{'))
            return false;
        if (take(u'}'))
            return true;
        do {
            QString key;
            if (!string(key) || !take(u':') || !member(key))
                return false;
        } while (take(u','));
        return take(u'}');
    }

    // Calls item() at each item, which it must read.
    template <typename Item> bool array(Item&& item) {
        if (!take(u'['))
            return false;
        if (take(u']'))
            return true;
        do {
            if (!item())
                return false;
        } while (take(u','));
        return take(u']');
    }

    bool string(QString& out) {
        if (!take(u'"'))
            return false;
        out.clear();
        qsizetype run = m_pos;
        while (m_pos < m_text.size()) {
            const char16_t c = m_text[m_pos].unicode();
            if (c == u'"') {
                out += m_text.sliced(run, m_pos - run);
                ++m_pos;
                return true;
            }
            if (c < 0x20) // raw control characters are no JSON
                return false;
            if (c != u'\\') {
                ++m_pos;
                continue;
            }
            out += m_text.sliced(run, m_pos - run);
            if (++m_pos >= m_text.size())
                return false;
            const char16_t escaped = m_text[m_pos++].unicode();
            switch (escaped) {
            case u'"':
            case u'\\':
            case u'/':
                out += QChar(escaped);
                break;
            case u'b':
                out += u'\b';
                break;
            case u'f':
                out += u'\f';
                break;
            case u'n':
                out += u'\n';
                break;
            case u'r':
                out += u'\r';
                break;
            case u't':
                out += u'\t';
                break;
            case u'u': {
                bool ok = false;
                const ushort unit =
                    m_pos + 4 <= m_text.size() ? m_text.sliced(m_pos, 4).toUShort(&ok, 16) : 0;
                // toUShort() would take a sign or blanks.
                if (!ok || !std::all_of(m_text.begin() + m_pos, m_text.begin() + m_pos + 4,
                                        [](QChar h) { return isHexDigit(h); }))
                    return false;
                out += QChar(unit);
                m_pos += 4;
                break;
            }
            default:
                return false;
            }
            run = m_pos;
        }
        return false;
    }

    bool number(double& out) {
        skipBlanks();
        const qsizetype start = m_pos;
        takeOne(u'-');
        if (takeOne(u'0')) {
        } else if (!digits()) {
            return false;
        }
        if (takeOne(u'.') && !digits())
            return false;
        if (takeOne(u'e') || takeOne(u'E')) {
            if (!takeOne(u'+'))
                takeOne(u'-');
            if (!digits())
                return false;
        }
        bool ok = false;
        out = m_text.sliced(start, m_pos - start).toDouble(&ok);
        return ok;
    }

    bool integer(int& out, int least, int most) {
        double value = 0;
        if (!number(value) || value != std::floor(value) || value < least || value > most)
            return false;
        out = static_cast<int>(value);
        return true;
    }

    bool boolean(bool& out) {
        skipBlanks();
        if (word(u"true"))
            out = true;
        else if (word(u"false"))
            out = false;
        else
            return false;
        return true;
    }

    // Any value, for a key that a later version added.
    bool skip(int depth = 0) {
        skipBlanks();
        if (m_pos >= m_text.size() || depth >= maxDepth)
            return false;
        QString text;
        double number = 0;
        bool flag = false;
        switch (m_text[m_pos].unicode()) {
        case u'{':
            return object([&](const QString&) { return skip(depth + 1); });
        case u'[':
            return array([&] { return skip(depth + 1); });
        case u'"':
            return string(text);
        case u't':
        case u'f':
            return boolean(flag);
        case u'n':
            return word(u"null");
        default:
            return this->number(number);
        }
    }

private:
    static bool isHexDigit(QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    }
    void skipBlanks() {
        while (m_pos < m_text.size() && (m_text[m_pos] == u' ' || m_text[m_pos] == u'\t' ||
                                         m_text[m_pos] == u'\n' || m_text[m_pos] == u'\r'))
            ++m_pos;
    }
    bool take(char16_t c) {
        skipBlanks();
        return takeOne(c);
    }
    bool takeOne(char16_t c) {
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool digits() {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9')
            ++m_pos;
        return m_pos > start;
    }
    bool word(QStringView w) {
        if (!m_text.sliced(m_pos).startsWith(w))
            return false;
        m_pos += w.size();
        return true;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
};

// Reads an object's members into fields by key, each once; a key it does not
// know is skipped. False when a member is malformed, repeated or missing.
class Fields {
public:
    using Read = std::function<bool()>;
    Fields(JsonReader& reader, std::initializer_list<std::pair<QStringView, Read>> fields,
           unsigned required)
        : m_reader(reader), m_fields(fields), m_required(required) {}

    bool read() {
        unsigned seen = 0;
        const bool ok = m_reader.object([&](const QString& key) {
            for (std::size_t i = 0; i < m_fields.size(); ++i) {
                if (m_fields[i].first != key)
                    continue;
                if (seen & (1u << i))
                    return false;
                seen |= 1u << i;
                return m_fields[i].second();
            }
            return m_reader.skip(1);
        });
        return ok && (seen & m_required) == m_required;
    }

private:
    JsonReader& m_reader;
    std::vector<std::pair<QStringView, Read>> m_fields;
    unsigned m_required;
};

std::optional<HistoryRow> readRow(JsonReader& reader) {
    HistoryRow row;
    int flag = 0;
    const auto text = [&reader](QString& field) {
        return [&reader, to = &field] { return reader.string(*to); };
    };
    Fields fields(reader,
                  {{u"manager", text(row.manager)},
                   {u"club", text(row.club.name)},
                   {u"nation", text(row.club.nation)},
                   {u"division", text(row.club.division)},
                   {u"suffix", text(row.club.divisionSuffix)},
                   {u"flag",
                    [&] {
                        return reader.integer(flag, std::numeric_limits<std::int16_t>::min(),
                                              std::numeric_limits<std::int16_t>::max());
                    }},
                   {u"kept", [&] { return reader.boolean(row.kept); }},
                   {u"word", text(row.word)},
                   {u"seal", text(row.seal)}},
                  0b100111);
    if (!fields.read() || row.manager.isEmpty() || row.club.name.isEmpty() ||
        row.club.nation.isEmpty())
        return std::nullopt;
    row.club.databaseFlag = static_cast<std::int16_t>(flag);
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
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(line);
    if (utf8.hasError())
        return std::nullopt;
    JsonReader reader(text);
    HistoryEntry entry;
    QString time;
    QString seed;
    const auto textOf = [&reader](QString& field) {
        return [&reader, to = &field] { return reader.string(*to); };
    };
    Fields fields(
        reader,
        {{u"time", textOf(time)},
         {u"round",
          [&] { return reader.integer(entry.round, 1, std::numeric_limits<int>::max()); }},
         {u"seed", textOf(seed)},
         {u"code", textOf(entry.code)},
         {u"words", textOf(entry.agreedWords)},
         {u"setup", textOf(entry.setupCode)},
         {u"publicValue", textOf(entry.publicValue)},
         {u"rows",
          [&] {
              return reader.array([&] {
                  std::optional<HistoryRow> row = readRow(reader);
                  if (row)
                      entry.rows.push_back(std::move(*row));
                  return row.has_value();
              });
          }}},
        0b10001111);
    if (!fields.read() || !reader.atEnd() || entry.rows.empty() || entry.code.isEmpty())
        return std::nullopt;
    entry.time = QDateTime::fromString(time, Qt::ISODate);
    if (!entry.time.isValid())
        return std::nullopt;
    entry.time = entry.time.toUTC();
    const auto kind = std::find_if(std::begin(seedWords), std::end(seedWords),
                                   [&](const auto& pair) { return pair.second == seed; });
    if (kind == std::end(seedWords))
        return std::nullopt;
    entry.seedKind = kind->first;
    // The proof needs what the draw was made from.
    if ((entry.seedKind == SeedKind::EveryManager && entry.setupCode.isEmpty()) ||
        (entry.seedKind == SeedKind::AgreedWords && entry.agreedWords.isEmpty()))
        return std::nullopt;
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
