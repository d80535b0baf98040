// SPDX-License-Identifier: GPL-3.0-or-later
#include "fingerprint.h"

#include <QCryptographicHash>

namespace clubdraw {

namespace {

// No UTF-8 text starts with this byte, so no input of one form hashes the
// bytes of an input of the other.
constexpr char lengthFormMark = '\xFF';

void appendBigEndian(QByteArray& bytes, std::uint64_t value, int size) {
    for (int i = size - 1; i >= 0; --i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

void TextFingerprint::addText(QStringView text) {
    // Straight into one buffer, hashed at once: far cheaper than a hash
    // call and a conversion for each text.
    const qsizetype at = m_bytes.size();
    m_bytes.resize(at + m_utf8.requiredSpace(text.size()) + 1);
    char* end = m_utf8.appendToBuffer(m_bytes.data() + at, text);
    const qsizetype size = end - (m_bytes.data() + at);
    m_textHoldsZero = m_textHoldsZero || text.contains(QChar(u'\0'));
    *end++ = '\0';
    m_bytes.resize(end - m_bytes.data());
    m_texts.push_back({at, size});
}

void TextFingerprint::addNumber16(std::uint16_t number) {
    appendBigEndian(m_bytes, number, 2);
}

std::uint16_t firstBits(const QByteArray& digest) {
    return static_cast<std::uint16_t>((static_cast<unsigned char>(digest[0]) << 8) |
                                      static_cast<unsigned char>(digest[1]));
}

std::uint16_t TextFingerprint::result() const {
    return firstBits(digest());
}

QByteArray TextFingerprint::digest() const {
    if (!m_textHoldsZero)
        return QCryptographicHash::hash(m_bytes, QCryptographicHash::Sha256);
    QByteArray bytes;
    bytes.reserve(m_bytes.size() + 8 * static_cast<qsizetype>(m_texts.size()) + 1);
    bytes.append(lengthFormMark);
    qsizetype from = 0;
    for (const Text& text : m_texts) {
        // The numbers between texts as they are, then the text behind its
        // length, without its end mark.
        bytes.append(m_bytes.sliced(from, text.at - from));
        appendBigEndian(bytes, static_cast<std::uint64_t>(text.size), 8);
        bytes.append(m_bytes.sliced(text.at, text.size));
        from = text.at + text.size + 1;
    }
    bytes.append(m_bytes.sliced(from));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace clubdraw
