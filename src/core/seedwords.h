// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace clubdraw {

// The agreed words as the seed reads them: Unicode NFC, white space at
// either end dropped and every run of white space inside made one space.
// White space is every Unicode kind (QChar::isSpace: the space, line and
// paragraph separators and the ASCII controls), so a no-break or an
// ideographic space counts as a blank. The zero-width space, the word
// joiner and the byte-order mark are dropped wherever they stand: they show
// nothing, so words that look the same give the same seed. The joiners
// (U+200C, U+200D) stay: they change how a word is written. Letter case
// counts.
QString normalisedWords(const QString& words);

// A manager's name made as normalisedWords() makes words; empty when
// nothing in it shows (only blanks, controls and format characters).
QString normalisedName(const QString& name);

// The first eight bytes, big-endian, of the SHA-256 of normalisedWords() in
// UTF-8: the same seed on every machine.
std::uint64_t seedFromWords(const QString& words);

// A seed for a draw without words, from the system's random source.
std::uint64_t randomSeed();

} // namespace clubdraw
