// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/checkedbase32.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace clubdraw;

namespace {

// The 32 characters the mistype test writes into each position, so every substitution it tries is
// itself a character a code may hold.
constexpr char alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Writes each (value, width) pair in turn with BitWriter::put, so a test body can be spelled out
// as fixed-width fields.
std::vector<bool> bitsOf(std::initializer_list<std::pair<std::uint64_t, int>> fields) {
    BitWriter out;
    for (const auto& [value, bits] : fields)
        out.put(value, bits);
    return out.bits();
}

// The bodies are empty, one bit, two fields of 32 and 3 bits, and five numbers in putNumber's
// variable form. The numbers are 15 and 16, which straddle one four-bit group, plus 0, a 33-bit
// value and the largest 64-bit value.
std::vector<std::vector<bool>> bodies() {
    BitWriter numbers;
    for (const std::uint64_t n : {0ULL, 15ULL, 16ULL, 0x123456789ULL, ~0ULL})
        numbers.putNumber(n);
    return {{}, bitsOf({{1, 1}}), bitsOf({{0xDEADBEEF, 32}, {5, 3}}), numbers.bits()};
}

// Tries the lowest versions and the highest with every body.
TEST(CheckedBase32, roundTripsVersionAndBody) {
    for (const int version : {0, 1, CheckedBase32::maxVersion}) {
        for (const std::vector<bool>& body : bodies()) {
            const QString text = CheckedBase32::encode(version, body);
            const auto decoded = CheckedBase32::decode(text);
            ASSERT_TRUE(decoded.has_value()) << text.toStdString();
            EXPECT_EQ(decoded->version, version);
            // The body comes back with the padding of its last character.
            ASSERT_GE(decoded->body.size(), body.size());
            // A base32 character holds five bits, so at most four bits of padding fill out the
            // last one; the one-bit body, for example, comes back as five bits.
            EXPECT_LT(decoded->body.size() - body.size(), 5U);
            EXPECT_TRUE(std::equal(body.begin(), body.end(), decoded->body.begin()));
            // Those padding bits must all be zero.
            EXPECT_EQ(std::count(decoded->body.begin() + static_cast<std::ptrdiff_t>(body.size()),
                                 decoded->body.end(), true),
                      0);
        }
    }
}

// As a code is typed from a screen, read out, or pasted from a chat that
// turned its dashes into other dashes.
TEST(CheckedBase32, readsACodeAsTyped) {
    const QString text = CheckedBase32::encode(1, bitsOf({{0x0123456789ABCDEFULL, 64}}));
    const struct {
        const char* name;
        QString typed;
    } rows[] = {
        {"lower case", text.toLower()},
        {"blanks for dashes", QString(text).replace(u'-', u' ')},
        {"no dashes", QString(text).remove(u'-')},
        {"O, I and L", QString(text).replace(u'0', u'O').replace(u'1', u'l')},
        {"en dash", QString(text).replace(u'-', u'\u2013')},
        {"em dash", QString(text).replace(u'-', u'\u2014')},
        {"minus sign", QString(text).replace(u'-', u'\u2212')},
        {"hyphen", QString(text).replace(u'-', u'\u2010')},
        {"fullwidth hyphen-minus", QString(text).replace(u'-', u'\uFF0D')},
        {"blanks around", QStringLiteral(" \t") + text + u'\n'},
    };
    // The untouched code is decoded once as the reference, and each typed form must give the same
    // body.
    const auto expected = CheckedBase32::decode(text);
    ASSERT_TRUE(expected.has_value());
    for (const auto& row : rows) {
        const auto decoded = CheckedBase32::decode(row.typed);
        ASSERT_TRUE(decoded.has_value()) << row.name;
        EXPECT_EQ(decoded->body, expected->body) << row.name;
    }
    // A letter the alphabet leaves out, an underscore, a middle dot and an empty string must each
    // be refused, not skipped over.
    for (const QString& wrong : {text + u'U', text + u'_', text + u'\u00B7', QString()})
        EXPECT_FALSE(CheckedBase32::decode(wrong).has_value()) << wrong.toStdString();
}

// Every character is covered by the check: changing any one, or swapping
// two neighbours, is found; so is a character dropped.
TEST(CheckedBase32, everyMistypedCharacterIsFound) {
    for (const std::vector<bool>& body : bodies()) {
        // Dashes are removed so that every index is a code character.
        const QString text = CheckedBase32::encode(1, body).remove(u'-');
        for (qsizetype i = 0; i < text.size(); ++i) {
            for (const char c : std::string_view(alphabet)) {
                QString wrong = text;
                wrong[i] = QLatin1Char(c);
                // Writing a position's own character back changes nothing, so that case is no
                // mistake.
                if (wrong != text) {
                    EXPECT_FALSE(CheckedBase32::decode(wrong).has_value()) << wrong.toStdString();
                }
            }
            // Swapping two equal neighbours leaves the text as it was, so only differing pairs are
            // tried.
            if (i + 1 < text.size() && text[i] != text[i + 1]) {
                QString swapped = text;
                std::swap(swapped[i], swapped[i + 1]);
                EXPECT_FALSE(CheckedBase32::decode(swapped).has_value()) << swapped.toStdString();
            }
        }
        // Dropping the last character, or adding one more, must also fail the check.
        EXPECT_FALSE(CheckedBase32::decode(text.chopped(1)).has_value());
        EXPECT_FALSE(CheckedBase32::decode(text + u'1').has_value());
    }
}

// The reader takes back exactly what the writer writes, and nothing else.
TEST(BitReader, refusesWhatTheWriterNeverWrites) {
    // Each group is a flag bit, set when another group follows, and then four value bits; here 1
    // is followed by a needless group of zeros.
    BitWriter overlong; // 1 written as two groups, the last of zeros
    overlong.put(1, 1);
    overlong.put(1, 4);
    overlong.put(0, 1);
    overlong.put(0, 4);
    // Sixteen groups flagged to go on, then a last one: 17 groups of four value bits make 68 bits,
    // more than a 64-bit number holds.
    BitWriter tooLong; // seventeen groups
    for (int i = 0; i < 17; ++i) {
        tooLong.put(i < 16 ? 1 : 0, 1);
        tooLong.put(15, 4);
    }
    BitWriter largest;
    largest.putNumber(std::numeric_limits<std::uint64_t>::max());
    BitWriter three;
    three.putNumber(3);
    const struct {
        const char* name;
        std::vector<bool> bits;
        int limit;
        bool read;
    } rows[] = {
        {"a number at its limit", three.bits(), 3, true},
        {"a number past its limit", three.bits(), 2, false},
        {"a negative limit", three.bits(), -1, false},
        {"a needless last group", overlong.bits(), 100, false},
        {"more than 64 bits", tooLong.bits(), std::numeric_limits<int>::max(), false},
        {"cut short", std::vector<bool>(three.bits().begin(), three.bits().end() - 1), 3, false},
    };
    for (const auto& row : rows) {
        BitReader in(row.bits);
        // takeCount reads one number and fails above the limit, so a limit of 3 accepts 3, a limit
        // of 2 refuses it, and a negative limit refuses every count.
        const int count = in.takeCount(row.limit);
        EXPECT_EQ(!in.failed(), row.read) << row.name;
        if (row.read) {
            EXPECT_EQ(count, 3) << row.name;
        }
    }
    // The largest 64-bit value must read back whole and use up every bit written.
    BitReader in(largest.bits());
    EXPECT_EQ(in.takeNumber(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(in.failed());
    EXPECT_TRUE(in.atEnd());
}

} // namespace
