// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace clubdraw {

// How wide the result labels show a text, in their final bold: the font the
// window asks for, "Microsoft Sans Serif" at 9.75 points (13 pixels at 96
// dots per inch), is on Linux Liberation Sans, whose measures are Arial's.
// Windows' own face differs by a pixel here and there, so a width near the
// limit is approximate there.

// The narrowest labels: the division window's club label, and the main
// window's division label of two lines.
inline constexpr int clubLabelWidth = 185;
inline constexpr int divisionLabelWidth = 209;
inline constexpr int divisionLabelLines = 2;

// A character's advance in 1/64 pixel. Latin-1 and Latin Extended-A come
// from the font; controls and combining marks take none; anything else
// counts as wide as "M".
int resultAdvance(char32_t code);

// The text's width in pixels on one line, rounded up.
int resultTextWidth(QStringView text);

// Whether the text shows whole in `lines` lines of `width` pixels, broken
// at blanks as the label wraps it; a word wider than a line never does.
bool showsWhole(QStringView text, int width, int lines = 1);

} // namespace clubdraw
