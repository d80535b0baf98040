// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace clubdraw {

// Bits in the order they are written, most significant first.
class BitWriter {
public:
    void put(std::uint64_t value, int bits);
    // Four bits at a time, lowest first, each group after a bit that says
    // whether another follows: small numbers take five bits.
    void putNumber(std::uint64_t value);
    const std::vector<bool>& bits() const { return m_bits; }

private:
    std::vector<bool> m_bits;
};

// Reads what BitWriter wrote. Reading past the end, or anything BitWriter
// would not write, sets failed() and gives 0 from then on.
class BitReader {
public:
    explicit BitReader(const std::vector<bool>& bits) : m_bits(bits) {}

    std::uint64_t take(int bits);
    // Refuses a number longer than 64 bits or with a needless last group.
    std::uint64_t takeNumber();
    // A count or index from 0 to `limit`; a negative limit refuses all.
    int takeCount(int limit);

    bool failed() const { return m_failed; }
    // All read: what is left is the padding of the last character, zeros.
    bool atEnd() const;

private:
    const std::vector<bool>& m_bits;
    std::size_t m_pos = 0;
    bool m_failed = false;
};

// Bits written as text that survives being read out and typed: Crockford
// base32 in groups of five joined by dashes, a version character, then a
// CRC-32 over the version and the body, then the body. Letters may be typed
// in any case; I and L read as 1, O as 0; white space and dashes of any
// kind (a chat's en or em dash, the minus sign) are ignored. The CRC catches
// every mistyped character and every swap of two neighbours; zeros typed
// after the end can keep it, so a body must know where it ends.
class CheckedBase32 {
public:
    static constexpr int maxVersion = 31;

    struct Decoded {
        int version = 0;
        std::vector<bool> body; // with the zeros padding the last character
    };

    // `version` from 0 to maxVersion.
    static QString encode(int version, const std::vector<bool>& body);
    // Nothing for a character outside the alphabet, too short a text or a
    // check that fails.
    static std::optional<Decoded> decode(QStringView text);
};

} // namespace clubdraw
