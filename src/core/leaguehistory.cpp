// SPDX-License-Identifier: GPL-3.0-or-later
#include "leaguehistory.h"

#include "cataloguelocation.h"
#include "dataplaces.h"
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
#include <array>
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
    // QJsonDocument serialises only arrays and objects, so the value is wrapped in a one-item
    // array and the brackets are sliced off. For example, the string a becomes ["a"], then "a"
    // with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.sliced(1, array.size() - 2);
}

// An object with its keys in the order given, so a person reads the time
// first; Qt's own would sort them.
class OrderedObject {
public:
    // Appends one member as raw bytes. The first member opens the brace and each later one a
    // comma, so `encoded` must already be valid JSON, as json() and the built rows array are. The
    // key is written unescaped.
    OrderedObject& add(const char* key, const QByteArray& encoded) {
        m_bytes += (m_bytes.isEmpty() ? "{\"" : ",\"") + QByteArray(key) + "\":" + encoded;
        return *this;
    }
    OrderedObject& add(const char* key, const QJsonValue& value) { return add(key, json(value)); }
    OrderedObject& addText(const char* key, const QString& text) {
        // An empty text writes no member at all, so a reader finds the key absent rather than "".
        // readRow() and readEntry() therefore list word, seal, words, setup and publicValue as
        // optional.
        return text.isEmpty() ? *this : add(key, QJsonValue(text));
    }
    // Closes the object. Members can be added before this but not after it.
    QByteArray bytes() const { return m_bytes + '}'; }

private:
    QByteArray m_bytes;
};

// Nations, divisions and managers come again line after line: one shared
// copy of each spares most of the reading's allocations.
class RecentTexts {
public:
    // Scans the last 16 texts made. On a match it returns a copy that shares that string's data.
    // Otherwise it makes a new string and stores it in the next slot, with m_next wrapping modulo
    // 16, so the oldest stored text is replaced first.
    QString take(QStringView text) {
        for (const QString& known : m_texts) {
            if (known == text)
                return known;
        }
        QString made = text.toString();
        m_texts[m_next++ % m_texts.size()] = made;
        return made;
    }

private:
    std::array<QString, 16> m_texts;
    std::size_t m_next = 0;
};

// A strict reader of one JSON text, made for the history's lines: Qt's own
// takes several times as long. It takes what JSON allows and nothing else,
// and nests no deeper than maxDepth, so no line can exhaust the stack.
class JsonReader {
public:
    static constexpr int maxDepth = 16;

    // The reader keeps only a view, so `text` must outlive it. With no `recent`, string() makes
    // its own copy even when `shared` is asked for.
    explicit JsonReader(QStringView text, RecentTexts* recent = nullptr)
        : m_text(text), m_recent(recent) {}

    bool atEnd() {
        skipBlanks();
        return m_pos == m_text.size();
    }

    // Calls member(key) at each member's value, which it must read. The key
    // is as written: one with escapes matches none of ours, and is skipped.
    template <typename Member> bool object(Member&& member) {
        if (!take(u'{'))
            return false;
        if (take(u'}'))
            return true;
        do {
            QStringView key;
            if (!rawString(key) || !take(u':') || !member(key))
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

    // A string's text between its quotes, escapes and all, checked.
    bool rawString(QStringView& out) {
        if (!take(u'"'))
            return false;
        const qsizetype start = m_pos;
        while (m_pos < m_text.size()) {
            const char16_t c = m_text[m_pos].unicode();
            if (c == u'"') {
                out = m_text.sliced(start, m_pos++ - start);
                return true;
            }
            if (c < 0x20) // raw control characters are no JSON
                return false;
            ++m_pos;
            if (c == u'\\' && !escape(nullptr))
                return false;
        }
        return false;
    }

    // `shared`: a text that repeats, taken from the recent ones.
    bool string(QString& out, bool shared = false) {
        QStringView raw;
        if (!rawString(raw))
            return false;
        if (!raw.contains(u'\\')) {
            out = shared && m_recent ? m_recent->take(raw) : raw.toString();
            return true;
        }
        out.clear();
        JsonReader inner(raw);
        while (inner.m_pos < raw.size()) {
            const qsizetype slash = raw.indexOf(u'\\', inner.m_pos);
            const qsizetype end = slash < 0 ? raw.size() : slash;
            out += raw.sliced(inner.m_pos, end - inner.m_pos);
            inner.m_pos = end;
            if (slash >= 0) {
                ++inner.m_pos;
                inner.escape(&out);
            }
        }
        return true;
    }

    // Follows JSON's grammar: an optional minus, then either a single 0 or a run of digits, then
    // an optional fraction and an optional signed exponent. A leading plus fails. For "01" only
    // the 0 is taken, and the caller then fails at the 1. "-0.5e+3" reads as -500.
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

    // Takes only whole values within [least, most], so 2, 2.0 and 2e0 all give 2, while 2.5 fails.
    // The range is checked before the cast, which keeps the cast in range.
    bool integer(int& out, int least, int most) {
        double value = 0;
        if (!number(value) || value != std::floor(value) || value < least || value > most)
            return false;
        out = static_cast<int>(value);
        return true;
    }

    // word() does not look at the character that follows, so "truex" reads as true here and then
    // fails at the caller's next take().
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
        QStringView text;
        double number = 0;
        bool flag = false;
        switch (m_text[m_pos].unicode()) {
        case u'{':
            return object([&](QStringView) { return skip(depth + 1); });
        case u'[':
            return array([&] { return skip(depth + 1); });
        case u'"':
            return rawString(text);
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
    // The escape after a backslash, appended to `out` when there is one.
    bool escape(QString* out) {
        if (m_pos >= m_text.size())
            return false;
        const char16_t c = m_text[m_pos++].unicode();
        QChar unescaped;
        switch (c) {
        case u'"':
        case u'\\':
        case u'/':
            unescaped = QChar(c);
            break;
        case u'b':
            unescaped = u'\b';
            break;
        case u'f':
            unescaped = u'\f';
            break;
        case u'n':
            unescaped = u'\n';
            break;
        case u'r':
            unescaped = u'\r';
            break;
        case u't':
            unescaped = u'\t';
            break;
        case u'u': {
            // Four hex digits: toUShort() alone would take a sign or blanks.
            if (m_pos + 4 > m_text.size() ||
                !std::all_of(m_text.begin() + m_pos, m_text.begin() + m_pos + 4, isHexDigit))
                return false;
            unescaped = QChar(m_text.sliced(m_pos, 4).toUShort(nullptr, 16));
            m_pos += 4;
            break;
        }
        default:
            return false;
        }
        if (out)
            *out += unescaped;
        return true;
    }

    static bool isHexDigit(QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    }
    // Skips only the four characters JSON counts as whitespace. This lets a line ending in \r
    // still reach atEnd().
    void skipBlanks() {
        while (m_pos < m_text.size() && (m_text[m_pos] == u' ' || m_text[m_pos] == u'\t' ||
                                         m_text[m_pos] == u'\n' || m_text[m_pos] == u'\r'))
            ++m_pos;
    }
    // take() skips blanks first. takeOne() does not, which is why number() uses it: a blank cannot
    // split a number.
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
    // Matches at the current position only. Callers skip blanks before calling it.
    bool word(QStringView w) {
        if (!m_text.sliced(m_pos).startsWith(w))
            return false;
        m_pos += w.size();
        return true;
    }

    QStringView m_text;
    RecentTexts* m_recent = nullptr; // for the texts that repeat
    qsizetype m_pos = 0;
};

// Reads an object's members by key, each once, through read(index of the
// key); a key it does not know is skipped. False when a member is
// malformed, repeated or, of the `required` ones (a bit per key), missing.
template <std::size_t N, typename Read>
bool readMembers(JsonReader& reader, const std::array<QStringView, N>& keys, unsigned required,
                 Read&& read) {
    // `seen` and `required` hold one bit per key in an unsigned mask, so the list of keys is
    // capped.
    static_assert(N <= 32);
    unsigned seen = 0;
    const bool ok = reader.object([&](QStringView key) {
        const auto it = std::find(keys.begin(), keys.end(), key);
        if (it == keys.end())
            return reader.skip(1);
        const unsigned bit = 1u << (it - keys.begin());
        // A repeated key fails the object instead of letting the last value win.
        if (seen & bit)
            return false;
        seen |= bit;
        return read(static_cast<int>(it - keys.begin()));
    });
    return ok && (seen & required) == required;
}

bool readRow(JsonReader& reader, HistoryRow& row) {
    static constexpr std::array<QStringView, 9> keys{
        u"manager", u"club", u"nation", u"division", u"suffix", u"flag", u"kept", u"word", u"seal"};
    int flag = 0;
    // Bits 0, 1, 2 and 5 of 0b100111 make manager, club, nation and flag required. Division,
    // suffix, kept, word and seal may be absent.
    const bool ok = readMembers(reader, keys, 0b100111, [&](int key) {
        switch (key) {
        case 0:
            return reader.string(row.manager, true);
        case 1:
            return reader.string(row.club.name);
        case 2:
            return reader.string(row.club.nation, true);
        case 3:
            return reader.string(row.club.division, true);
        case 4:
            return reader.string(row.club.divisionSuffix, true);
        case 5:
            // The flag is read as an int and range-checked to int16 before it is narrowed below.
            return reader.integer(flag, std::numeric_limits<std::int16_t>::min(),
                                  std::numeric_limits<std::int16_t>::max());
        case 6:
            return reader.boolean(row.kept);
        case 7:
            return reader.string(row.word);
        default:
            return reader.string(row.seal);
        }
    });
    row.club.databaseFlag = static_cast<std::int16_t>(flag);
    // The required strings must also be non-empty. Division and suffix may stay empty.
    return ok && !row.manager.isEmpty() && !row.club.name.isEmpty() && !row.club.nation.isEmpty();
}

// Search is case-insensitive.
bool containsText(const QString& haystack, const QString& needle) {
    return haystack.contains(needle, Qt::CaseInsensitive);
}

// Pairs the path, as shownPath() gives it, with the system's reason in one RunError.
RunError writeFailed(const QString& path, const QString& why) {
    return RunError(RunError::FileUnreadable, shownPath(path) + QStringLiteral(": ") + why);
}

} // namespace

// The time is cut to whole seconds in UTC, as the file keeps it, so an entry that is written and
// read back compares equal. Rows with no club are left out.
HistoryEntry HistoryEntry::fromNight(const LeagueNight& night, const QDateTime& time) {
    HistoryEntry entry;
    // To the second, as the file keeps it.
    entry.time = QDateTime::fromSecsSinceEpoch(time.toSecsSinceEpoch(), Qt::UTC);
    entry.round = night.round();
    entry.seedKind = night.seedKind();
    entry.code = night.code();
    // The words the draw was made from; a replayed code knows none.
    if (entry.seedKind == SeedKind::AgreedWords)
        entry.agreedWords = night.proof().agreedWords;
    if (entry.seedKind == SeedKind::EveryManager) {
        entry.setupCode = night.setupCode();
        // The public value is stored only when normalisedWords() finds some words in it.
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

// Rebuilds the proof from the stored rows. Only rows that hold a word add one. The round line
// appears only for rounds after the first, and the text ends with a newline.
QString HistoryEntry::resultText() const {
    // The lines LeagueNight::resultText() gives for the same draw.
    QStringList lines;
    if (round > 1)
        lines << LeagueText::roundLine(round);
    for (const HistoryRow& row : rows)
        lines << LeagueText::clubLine(row.manager, row.club.name, divisionLine(row.club));
    DrawProof proof;
    proof.kind = seedKind;
    proof.setupCode = setupCode;
    for (const HistoryRow& row : rows) {
        if (!row.word.isEmpty())
            proof.words.push_back({row.manager, row.word, row.seal});
    }
    proof.publicValue = publicValue;
    proof.agreedWords = agreedWords;
    proof.code = code;
    lines << LeagueText::proofLines(proof);
    return lines.join(u'\n') + u'\n';
}

// An empty or all-blank needle matches every entry, so search("") returns the whole history.
// Otherwise the needle is looked for in the code, the setup code and each row's manager, club name
// and division line.
bool HistoryEntry::matches(const QString& text) const {
    const QString needle = text.trimmed();
    if (needle.isEmpty() || containsText(code, needle) || containsText(setupCode, needle))
        return true;
    return std::any_of(rows.begin(), rows.end(), [&](const HistoryRow& row) {
        return containsText(row.manager, needle) || containsText(row.club.name, needle) ||
               containsText(divisionLine(row.club), needle);
    });
}

// The pointers point into m_entries and stay valid only while it is unchanged.
std::vector<const HistoryEntry*> LeagueHistory::search(const QString& text) const {
    std::vector<const HistoryEntry*> found;
    for (const HistoryEntry& entry : m_entries) {
        if (entry.matches(text))
            found.push_back(&entry);
    }
    return found;
}

// Rows are written as raw JSON with keys in a fixed order. kept appears only when true, and word
// and seal only when non-empty, matching what readRow() treats as optional.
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
        // rows starts as "[", so its size exceeds 1 only after the first row. That puts a comma
        // before every row but the first.
        rows += (rows.size() > 1 ? "," : "") + object.bytes();
    }
    rows += ']';
    // The file stores the seed kind as its word from seedWords.
    const auto* const seed =
        std::find_if(std::begin(seedWords), std::end(seedWords),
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
    // The compact JSON escapes any newline inside a string, so each entry takes exactly one line.
    return object.bytes() + '\n';
}

namespace {

// `recent` and the `rows` buffer are shared across the lines of one parse, and `rows` is cleared
// here. Bits 0 to 3 and 7 of 0b10001111 make time, round, seed, code and rows required.
std::optional<HistoryEntry> readEntry(QStringView line, RecentTexts& recent,
                                      std::vector<HistoryRow>& rows) {
    static constexpr std::array<QStringView, 8> keys{u"time",  u"round", u"seed",        u"code",
                                                     u"words", u"setup", u"publicValue", u"rows"};
    JsonReader reader(line, &recent);
    HistoryEntry entry;
    QString time;
    QString seed;
    rows.clear();
    const bool ok = readMembers(reader, keys, 0b10001111, [&](int key) {
        switch (key) {
        case 0:
            return reader.string(time);
        case 1:
            return reader.integer(entry.round, 1, std::numeric_limits<int>::max());
        case 2:
            return reader.string(seed, true);
        case 3:
            return reader.string(entry.code);
        case 4:
            return reader.string(entry.agreedWords);
        case 5:
            return reader.string(entry.setupCode);
        case 6:
            return reader.string(entry.publicValue);
        default:
            // Each row is emplaced first and then filled. One bad row fails the whole array and
            // therefore the entry.
            return reader.array([&] { return readRow(reader, rows.emplace_back()); });
        }
    });
    // Gathered apart, so the entry's own takes one allocation.
    entry.rows.assign(std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    // Text after the object, an entry with no rows, or an empty code all make the line unreadable.
    if (!ok || !reader.atEnd() || entry.rows.empty() || entry.code.isEmpty())
        return std::nullopt;
    // The time is parsed as ISO and then held in UTC, like the times fromNight() makes.
    entry.time = QDateTime::fromString(time, Qt::ISODate);
    if (!entry.time.isValid())
        return std::nullopt;
    entry.time = entry.time.toUTC();
    // The seed word must match one of seedWords exactly, case included.
    const auto* const kind = std::find_if(std::begin(seedWords), std::end(seedWords),
                                          [&](const auto& pair) { return pair.second == seed; });
    if (kind == std::end(seedWords))
        return std::nullopt;
    entry.seedKind = kind->first;
    // The proof needs what the draw was made from.
    if (entry.seedKind == SeedKind::EveryManager && entry.setupCode.isEmpty())
        return std::nullopt;
    return entry;
}

} // namespace

// A stateless decoder rejects any invalid UTF-8 in the line. A fresh RecentTexts is used for this
// single line.
std::optional<HistoryEntry> LeagueHistory::fromLine(QByteArrayView line) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(line);
    if (utf8.hasError())
        return std::nullopt;
    RecentTexts recent;
    std::vector<HistoryRow> rows;
    return readEntry(text, recent, rows);
}

// When the whole input is valid UTF-8, it is split on newlines in the decoded text. Otherwise the
// raw bytes are split, and each line is decoded alone, so one bad line counts as unreadable while
// the others are still read. Blank lines are ignored and not counted.
LeagueHistory LeagueHistory::parse(QByteArrayView bytes) {
    LeagueHistory history;
    RecentTexts recent;
    std::vector<HistoryRow> rows;
    // Decoded whole, as a file of valid UTF-8 is; a line that is not is
    // unreadable on its own.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString whole = utf8.decode(bytes);
    const bool valid = !utf8.hasError();
    const auto readLine = [&](QStringView line) {
        if (line.trimmed().isEmpty())
            return;
        if (std::optional<HistoryEntry> entry = readEntry(line, recent, rows))
            history.m_entries.push_back(std::move(*entry));
        else
            ++history.m_unreadable;
    };
    qsizetype start = 0;
    // The size and indices are in characters when valid and in bytes otherwise, and the two are
    // never mixed within one pass.
    const qsizetype size = valid ? whole.size() : bytes.size();
    while (start < size) {
        qsizetype end = valid ? whole.indexOf(u'\n', start) : bytes.indexOf('\n', start);
        if (end < 0)
            end = size; // a last line cut short, by a crash or by hand
        if (valid) {
            readLine(QStringView(whole).sliced(start, end - start));
        } else {
            QStringDecoder lineUtf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
            const QString line = lineUtf8.decode(bytes.sliced(start, end - start));
            if (lineUtf8.hasError())
                ++history.m_unreadable;
            else
                readLine(line);
        }
        // Moving past the newline. When end equals size the loop finishes.
        start = end + 1;
    }
    // Added in time order, so the last line is the newest but for a clock
    // that was put back.
    std::reverse(history.m_entries.begin(), history.m_entries.end());
    const auto newer = [](const HistoryEntry& a, const HistoryEntry& b) { return a.time > b.time; };
    if (!std::is_sorted(history.m_entries.begin(), history.m_entries.end(), newer))
        std::stable_sort(history.m_entries.begin(), history.m_entries.end(), newer);
    return history;
}

// A missing path gives an empty history. A symlink, even a broken one, is passed on to
// readCappedFile() rather than taken as no history.
LeagueHistory LeagueHistory::read(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {};
    static_assert(maxBytes == maxCatalogueBytes, "readCappedFile() enforces the cap");
    const QByteArray bytes = readCappedFile(path, AcceptedFiles::RegularFilesOnly);
    return parse(QByteArrayView(bytes));
}

// The folder is made first, because the history file may not exist yet.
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
        // The cap counts one extra byte for the newline that may be prepended below.
        if (size + bytes.size() + 1 > maxBytes)
            throw RunError(RunError::FileTooLarge,
                           tr("%1 would grow past %2 MiB")
                               .arg(shownPath(path), QString::number(maxBytes / (1024 * 1024))));
        // If the file ends with a cut line, a newline goes first, so the new entry starts its own
        // line and the cut line stays a single unreadable one. An empty file needs none.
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
    // The size before writing lets a failed or short write be cut back, so no partial line is
    // left. The error text is taken before resize(), which could change it.
    const qint64 before = file.size();
    // When a writer is given, it writes in place of QFile::write(), and its result is taken as the
    // count of bytes written.
    const qint64 written =
        writer ? writer(file, bytes) : file.write(bytes.constData(), bytes.size());
    if (written == bytes.size() && file.flush())
        return;
    const QString why = file.errorString();
    file.resize(before);
    throw writeFailed(path, why);
}

// A missing file is left alone. Otherwise the file must pass the same check that append() makes,
// and it is then emptied rather than removed.
void LeagueHistory::clear(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return;
    requireCatalogueFile(path, AcceptedFiles::RegularFilesOnly);
    writeWholeFile(path, QByteArrayView());
}

// Returns an empty path when the run is not portable and the user has no data folder of their own.
QString defaultHistoryPath() {
    const DataPlaces& places = DataPlaces::ofThisRun();
    // No folder of the user's own is no history, not an error.
    return places.isPortable() || !userDataFolder().isEmpty() ? places.pathOf(DataFile::History)
                                                              : QString();
}

} // namespace clubdraw
