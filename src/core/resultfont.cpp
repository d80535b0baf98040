// SPDX-License-Identifier: GPL-3.0-or-later
#include "resultfont.h"

#include <QChar>

#include <array>
#include <cstdint>

namespace clubdraw {

namespace {

// The table covers U+0020 to U+017F inclusive, one advance per code point, in 1/64 pixel.
constexpr char32_t firstInTable = 0x20;
constexpr char32_t lastInTable = 0x17F;

// Liberation Sans Bold at 13 pixels, U+0020 to U+017F, as QFontMetricsF
// gives them; the C1 controls are 0. tests/gui/resultpanel_test.cpp checks
// them against the font and prints any that differ.
constexpr std::array<std::uint16_t, lastInTable - firstInTable + 1> advances{
    231, 277, 394, 462, 462, 739, 600, 197, 277, 277, 323, 485, 231, 277, 231, 231, 462, 462, 462,
    462, 462, 462, 462, 462, 462, 462, 277, 277, 485, 485, 485, 508, 811, 600, 600, 600, 600, 554,
    508, 647, 600, 231, 462, 600, 508, 693, 600, 647, 554, 647, 600, 554, 508, 600, 554, 785, 554,
    554, 508, 277, 231, 277, 485, 462, 277, 462, 508, 462, 508, 462, 277, 508, 508, 231, 231, 462,
    231, 739, 508, 508, 508, 508, 323, 462, 277, 508, 462, 647, 462, 462, 416, 323, 232, 323, 485,
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   231, 277, 462, 462, 462,
    462, 232, 462, 277, 613, 307, 462, 485, 277, 613, 459, 332, 456, 277, 277, 277, 479, 462, 231,
    277, 277, 303, 462, 693, 693, 693, 508, 600, 600, 600, 600, 600, 600, 832, 600, 554, 554, 554,
    554, 231, 231, 231, 231, 600, 600, 647, 647, 647, 647, 647, 485, 647, 600, 600, 600, 600, 554,
    554, 508, 462, 462, 462, 462, 462, 462, 739, 462, 462, 462, 462, 462, 231, 231, 231, 231, 508,
    508, 508, 508, 508, 508, 508, 456, 508, 508, 508, 508, 508, 462, 508, 462, 600, 462, 600, 462,
    600, 462, 600, 462, 600, 462, 600, 462, 600, 462, 600, 598, 600, 508, 554, 462, 554, 462, 554,
    462, 554, 462, 554, 462, 647, 508, 647, 508, 647, 508, 647, 508, 600, 508, 600, 508, 231, 231,
    231, 231, 231, 231, 231, 231, 231, 231, 652, 462, 462, 231, 600, 462, 462, 508, 231, 508, 231,
    508, 320, 508, 398, 508, 231, 600, 508, 600, 508, 600, 508, 589, 601, 508, 647, 508, 647, 508,
    647, 508, 832, 785, 600, 323, 600, 323, 600, 323, 554, 462, 554, 462, 554, 462, 554, 462, 508,
    277, 508, 398, 508, 277, 600, 508, 600, 508, 600, 508, 600, 508, 600, 508, 600, 508, 785, 647,
    554, 462, 554, 508, 416, 508, 416, 508, 416, 231,
};

// Every character past the table that takes room is given the advance of M.
constexpr int wideAdvance = advances[u'M' - firstInTable];

// end is the index just past the word, at the space that ends it or at the text's end.
struct Span {
    qsizetype end;
    int width; // 1/64 pixel
};

// The word starting at `at`, up to the next blank or the end.
Span wordAt(QStringView text, qsizetype at) {
    int width = 0;
    // Only the space ends a word; a tab is measured as a character, which lies below the table and
    // so takes no room.
    while (at < text.size() && text[at] != u' ') {
        char32_t code = text[at].unicode();
        // A surrogate pair is measured as one code point, so a character beyond U+FFFF counts
        // once; a lone surrogate is measured by itself.
        if (QChar::isHighSurrogate(code) && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[at].unicode(), text[at + 1].unicode());
            ++at;
        }
        width += resultAdvance(code);
        ++at;
    }
    return {at, width};
}

// Rounds up to whole pixels: 64 gives 1, 65 gives 2, 0 gives 0.
int pixels(int width64) {
    return (width64 + 63) / 64;
}

} // namespace

// Codes U+0020 to U+017F come straight from the table. Past it, controls below U+0020, non-spacing
// and enclosing marks and format characters take no room, and every other character gets the
// advance of M.
int resultAdvance(char32_t code) {
    if (code >= firstInTable && code <= lastInTable)
        return advances[code - firstInTable];
    const QChar::Category category = QChar::category(code);
    if (code < firstInTable || category == QChar::Mark_NonSpacing ||
        category == QChar::Mark_Enclosing || category == QChar::Other_Format)
        return 0;
    return wideAdvance;
}

int resultTextWidth(QStringView text) {
    int width = 0;
    // Each space adds the space's advance, so two spaces in a row count twice: between them
    // wordAt() returns an empty word of width 0.
    for (qsizetype at = 0; at < text.size();) {
        const Span word = wordAt(text, at);
        width += word.width;
        at = word.end;
        if (at < text.size()) {
            width += advances[0];
            ++at;
        }
    }
    return pixels(width);
}

bool showsWhole(QStringView text, int width, int lines) {
    const int room = width * 64;
    const int blank = advances[0];
    int line = 1;
    // Starts at -1 rather than 0 so the first word on a line is placed with no space before it,
    // even when that word is empty.
    int used = -1; // -1: nothing on this line yet
    for (qsizetype at = 0; at < text.size();) {
        const Span word = wordAt(text, at);
        // Steps past the one space after the word; a space costs room only between two words on
        // the same line.
        at = word.end < text.size() ? word.end + 1 : word.end;
        // A word is never broken, so one wider than a whole line means the text cannot show whole.
        if (word.width > room)
            return false;
        if (used < 0) {
            used = word.width;
        } else if (used + blank + word.width <= room) {
            used += blank + word.width;
        } else {
            // Blanks at a line's end take no room.
            if (++line > lines)
                return false;
            used = word.width;
        }
    }
    return true;
}

} // namespace clubdraw
