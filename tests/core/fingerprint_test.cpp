// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cataloguelookup.h"
#include "core/fingerprint.h"
#include "core/leaveoutlist.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace clubdraw;

namespace {

QString withNul(const char* before, const char* after) {
    return QString::fromUtf8(before) + QChar(u'\0') + QString::fromUtf8(after);
}

// Checked with another SHA-256 (python3 hashlib): texts end in a zero byte,
// numbers are two bytes big-endian; with a zero byte in a text, a 0xFF byte
// first and every text behind its length in eight bytes instead.
TEST(TextFingerprint, hashesTextsAsCodesHandedOutExpect) {
    const struct {
        const char* name;
        QString first;
        QString second;
        std::uint16_t expected;
    } rows[] = {
        {"texts without a zero byte", QStringLiteral("England"), QStringLiteral("\u00d6rebro SK"),
         0xE510},
        {"a text holding a zero byte", withNul("A", ""), QStringLiteral("\u00d6"), 0xA736},
    };
    for (const auto& row : rows) {
        TextFingerprint fingerprint;
        fingerprint.addText(row.first);
        fingerprint.addNumber16(1);
        fingerprint.addText(row.second);
        EXPECT_EQ(fingerprint.result(), row.expected) << row.name;
    }
}

Catalogue catalogueOf(const QString& nation, const QString& division, const QString& name) {
    Catalogue catalogue;
    catalogue.clubs = {{nation, division, QString(), 0, name}};
    return catalogue;
}

// Two inputs that differ only in which side of a border a zero byte sits.
TEST(TextFingerprint, tellsApartAZeroByteOnEitherSideOfABorder) {
    const struct {
        const char* name;
        Catalogue one;
        Catalogue other;
    } rows[] = {
        {"nation and division", catalogueOf(withNul("Eng", ""), "land", "Club"),
         catalogueOf("Eng", withNul("", "land"), "Club")},
        {"division and name", catalogueOf("England", withNul("First", ""), "Club"),
         catalogueOf("England", "First", withNul("", "Club"))},
    };
    for (const auto& row : rows) {
        EXPECT_NE(catalogueFingerprint(row.one), catalogueFingerprint(row.other)) << row.name;
        // And the lists that leave out each catalogue's club.
        const CatalogueLookup one(row.one);
        const CatalogueLookup other(row.other);
        LeaveOutList oneList;
        oneList.add(row.one.clubs[0]);
        LeaveOutList otherList;
        otherList.add(row.other.clubs[0]);
        EXPECT_NE(oneList.fingerprint(one), otherList.fingerprint(other)) << row.name;
    }
    Catalogue bothClubs;
    bothClubs.clubs = {{"A", "D", "", 0, withNul("B", "")}, {withNul("A", ""), "D", "", 0, "B"}};
    const CatalogueLookup both(bothClubs);
    LeaveOutList nameHolds;
    nameHolds.add(bothClubs.clubs[0]);
    LeaveOutList nationHolds;
    nationHolds.add(bothClubs.clubs[1]);
    EXPECT_NE(nameHolds.fingerprint(both), nationHolds.fingerprint(both));
}

} // namespace
