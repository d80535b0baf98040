// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkedbase32.h"

#include <QByteArray>

namespace clubdraw {

namespace {

// Each character stands for its index here, a 5-bit value from 0 to 31; valueOf() and encode()
// both rely on that.
constexpr char alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int charBits = 5;
constexpr int versionBits = 5;
constexpr int checkBits = 32;
// encode() puts a dash before every fifth character after the first; decode() skips dashes
// wherever they stand.
constexpr int groupLength = 5;
// With the flag bit each group takes five bits; 16 groups of four cover all 64 bits of a number.
constexpr int numberGroupBits = 4;
// Enough groups for any 64-bit number.
constexpr int numberMaxGroups = 16;

// Bits go in most significant first and the last byte is filled with zeros: 10 bits give two
// bytes, bit 9 landing in byte 1 under mask 0x40.
QByteArray packed(const std::vector<bool>& bits) {
    QByteArray bytes((static_cast<qsizetype>(bits.size()) + 7) / 8, '\0');
    for (std::size_t i = 0; i < bits.size(); ++i) {
        if (bits[i])
            bytes[static_cast<qsizetype>(i / 8)] =
                static_cast<char>(bytes[static_cast<qsizetype>(i / 8)] | (0x80 >> (i % 8)));
    }
    return bytes;
}

// CRC-32 (IEEE): unlike a cut hash, sure to catch any change within 32
// bits in a row, so every mistyped character and every swapped pair.
std::uint32_t crc32(const QByteArray& bytes) {
    // The standard reflected form: an all-ones start, the polynomial 0xEDB88320 taken one bit at a
    // time, and the result inverted.
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1U) != 0 ? 0xEDB88320U : 0U);
    }
    return ~crc;
}

// Over the version and the padded body: everything but the check itself.
std::uint32_t checkOf(int version, const std::vector<bool>& body) {
    // Lays the bits out as encode() does, minus the check, so encoder and decoder hash the same
    // bytes.
    BitWriter covered;
    covered.put(static_cast<std::uint64_t>(version), versionBits);
    for (const bool bit : body)
        covered.put(bit ? 1 : 0, 1);
    return crc32(packed(covered.bits()));
}

std::optional<int> valueOf(QChar c) {
    // Upper-casing first lets lower-case letters through.
    const char16_t u = QChar::toUpper(c.unicode());
    // Read as they look when a code is typed from a screen or a voice.
    if (u == u'O')
        return 0;
    if (u == u'I' || u == u'L')
        return 1;
    for (int i = 0; alphabet[i] != '\0'; ++i) {
        if (u == static_cast<char16_t>(alphabet[i]))
            return i;
    }
    return std::nullopt;
}

// Chats and word processors turn a typed dash into an en or em dash.
bool isSeparator(QChar c) {
    // U+2212 is a math symbol, not in the dash category, so it is named on its own.
    return c.isSpace() || c.category() == QChar::Punctuation_Dash || c == u'\u2212';
}

} // namespace

// Only the low `bits` bits of value are kept, highest first: put(5, 3) appends 1, 0, 1.
void BitWriter::put(std::uint64_t value, int bits) {
    for (int i = bits - 1; i >= 0; --i)
        m_bits.push_back(((value >> i) & 1U) != 0);
}

void BitWriter::putNumber(std::uint64_t value) {
    // A do-while, so 0 still writes one group (flag 0, then 0000). Example 300 = 0x12C: flag 1 and
    // 1100, flag 1 and 0010, flag 0 and 0001, fifteen bits in all.
    do {
        const std::uint64_t group = value & ((1U << numberGroupBits) - 1);
        value >>= numberGroupBits;
        put(value != 0 ? 1 : 0, 1);
        put(group, numberGroupBits);
    } while (value != 0);
}

std::uint64_t BitReader::take(int bits) {
    std::uint64_t value = 0;
    for (int i = 0; i < bits; ++i) {
        // Once failed it stays failed and the position no longer moves, so every later read gives
        // 0.
        if (m_failed || m_pos >= m_bits.size()) {
            m_failed = true;
            return 0;
        }
        value = (value << 1) | (m_bits[m_pos++] ? 1U : 0U);
    }
    return value;
}

std::uint64_t BitReader::takeNumber() {
    std::uint64_t value = 0;
    for (int group = 0; group < numberMaxGroups; ++group) {
        const bool more = take(1) != 0;
        const std::uint64_t bits = take(numberGroupBits);
        value |= bits << (group * numberGroupBits);
        if (!more) {
            // A last group of zeros is one BitWriter never writes: two
            // texts would give one number.
            if (group > 0 && bits == 0)
                m_failed = true;
            return m_failed ? 0 : value;
        }
    }
    // Sixteen groups that all say another follows would run past 64 bits.
    m_failed = true;
    return 0;
}

int BitReader::takeCount(int limit) {
    const std::uint64_t value = takeNumber();
    // A failing takeNumber() gives 0, which passes this test, but m_failed is already set.
    if (limit < 0 || value > static_cast<std::uint64_t>(limit)) {
        m_failed = true;
        return 0;
    }
    return static_cast<int>(value);
}

bool BitReader::atEnd() const {
    // encode() pads by at most four bits, so five or more bits left means a whole character is
    // still unread.
    if (m_failed || m_bits.size() - m_pos >= static_cast<std::size_t>(charBits))
        return false;
    for (std::size_t i = m_pos; i < m_bits.size(); ++i) {
        if (m_bits[i])
            return false;
    }
    return true;
}

QString CheckedBase32::encode(int version, const std::vector<bool>& body) {
    std::vector<bool> padded = body;
    // The header is 37 bits, 2 past a multiple of five: a 10-bit body gets 3 zeros, making 50
    // bits, ten characters.
    while ((versionBits + checkBits + padded.size()) % charBits != 0)
        padded.push_back(false);
    BitWriter all;
    all.put(static_cast<std::uint64_t>(version), versionBits);
    // The check covers the padded body because decode() cannot tell padding from body and hashes
    // all it gets.
    all.put(checkOf(version, padded), checkBits);
    for (const bool bit : padded)
        all.put(bit ? 1 : 0, 1);

    QString text;
    BitReader reader(all.bits());
    const int chars = static_cast<int>(all.bits().size()) / charBits;
    for (int i = 0; i < chars; ++i) {
        if (i > 0 && i % groupLength == 0)
            text += u'-';
        // take(5) gives 0 to 31, always an index within alphabet.
        text += QLatin1Char(alphabet[reader.take(charBits)]);
    }
    return text;
}

std::optional<CheckedBase32::Decoded> CheckedBase32::decode(QStringView text) {
    std::vector<bool> bits;
    for (const QChar c : text) {
        if (isSeparator(c))
            continue;
        const std::optional<int> value = valueOf(c);
        if (!value)
            return std::nullopt;
        for (int i = charBits - 1; i >= 0; --i)
            bits.push_back(((*value >> i) & 1) != 0);
    }
    // Fewer than 37 bits cannot hold version and check; eight characters is the shortest text that
    // gets past here.
    if (bits.size() < static_cast<std::size_t>(versionBits) + checkBits)
        return std::nullopt;
    BitReader frame(bits);
    Decoded decoded;
    decoded.version = static_cast<int>(frame.take(versionBits));
    const auto check = static_cast<std::uint32_t>(frame.take(checkBits));
    // The body is everything after the check, the padding zeros included.
    decoded.body.assign(bits.begin() + versionBits + checkBits, bits.end());
    if (check != checkOf(decoded.version, decoded.body))
        return std::nullopt;
    return decoded;
}

} // namespace clubdraw
