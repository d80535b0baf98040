// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringEncoder>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace clubdraw {

// 16 bits of SHA-256 over texts and numbers in turn, enough to tell inputs
// apart in a draw code. Each text ends in a zero byte; when a text holds a
// zero byte itself, every text is hashed behind its length instead, so no
// two inputs hash alike by where their texts break, and the inputs without
// zero bytes keep the fingerprint they always had.
class TextFingerprint {
public:
    void reserve(qsizetype bytes) { m_bytes.reserve(bytes); }
    void addText(QStringView text);
    void addNumber16(std::uint16_t number);
    std::uint16_t result() const;
    // The whole SHA-256, for what must tell inputs apart beyond doubt.
    QByteArray digest() const;

private:
    struct Text {
        qsizetype at;
        qsizetype size;
    };

    QStringEncoder m_utf8{QStringEncoder::Utf8};
    QByteArray m_bytes;
    std::vector<Text> m_texts;
    bool m_textHoldsZero = false;
};

// The first 16 bits of a digest.
std::uint16_t firstBits(const QByteArray& digest);

} // namespace clubdraw
