// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/resultfont.h"

#include <QString>

#include <gtest/gtest.h>

using namespace clubdraw;

namespace {

// The result label's verdict: shown whole, or cut with "…".
TEST(ResultFont, aTextShowsWholeOnlyWhereItsWordsFitTheLines) {
    // Each row gives a text, the width a line offers, the number of lines allowed, and whether
    // showsWhole should report the text as fitting whole; a text recurs with another width or line
    // count so each limit is tried on both sides, as with the 26-letter club name fitting 209 but
    // not clubLabelWidth.
    const struct {
        const char16_t* text;
        int width;
        int lines;
        bool whole;
    } rows[] = {
        {u"Gimnasia y Esgrima de Jujuy", clubLabelWidth, 1, true},
        {u"MANCHESTER UNITED WOMEN FC", 209, 1, false}, // 26 letters, but wide ones
        {u"Manchester United Women FC", 209, 1, true},
        {u"Manchester United Women FC", clubLabelWidth, 1, false},
        {u"Portugal, Segunda Divisao de Honra (level 2)", divisionLabelWidth, 2, true},
        {u"Portugal, Segunda Divisao de Honra (level 2)", divisionLabelWidth, 1, false},
        {u"Portugal, Segunda Divisao de Honra (level 2), Portugal, Segunda Divisao de Honra",
         divisionLabelWidth, 2, false},
        {u"Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch", divisionLabelWidth, 2,
         false}, // one word wider than a line
        {u"", clubLabelWidth, 1, true},
    };
    // The message names the text and the line count, since several rows share one text.
    for (const auto& row : rows)
        EXPECT_EQ(showsWhole(QString::fromUtf16(row.text), row.width, row.lines), row.whole)
            << QString::fromUtf16(row.text).toStdString() << " in " << row.lines;
}

// Widths are only compared in pairs, so these checks hold whatever unit resultTextWidth measures
// in.
TEST(ResultFont, marksTakeNoRoomAndOtherScriptsCountAsWide) {
    // An e followed by a combining acute must measure the same as the single precomposed é: the
    // mark adds no width.
    EXPECT_EQ(resultTextWidth(u"Kafe\u0301"), resultTextWidth(u"Kaf\u00e9"));
    // Two CJK ideographs count as two of the widest Latin letter.
    EXPECT_EQ(resultTextWidth(u"\u6771\u4eac"), resultTextWidth(u"MM"));
    // An emoji outside the Basic Multilingual Plane, two UTF-16 units, counts as one wide letter,
    // not two.
    EXPECT_EQ(resultTextWidth(u"\U0001F600"), resultTextWidth(u"M"));
    EXPECT_EQ(resultTextWidth(u"I I"), resultTextWidth(u"III")); // Arial's blank is an I
}

} // namespace
