// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/seedwords.h"

#include <gtest/gtest.h>

using namespace clubdraw;

namespace {

// The seed every spelling in sameWords must give; it is compared as a whole and never derived
// here.
constexpr std::uint64_t roundOneSeed = 0x072EBA2F6106093FULL;

// Known answers: they must be the same on every platform and every run.
TEST(SeedWords, wordsThatLookTheSameGiveTheKnownSeed) {
    // Checked with another SHA-256: python3 hashlib.
    EXPECT_EQ(seedFromWords(QStringLiteral("Round 1, 10 December")), roundOneSeed);
    // Variants that differ only in blanks or invisible characters: leading and trailing blanks, a
    // tab, a run of spaces, several kinds of wide space, line and paragraph separators, a
    // byte-order mark and a word joiner; each must reduce to the plain words.
    const char16_t* const sameWords[] = {
        u" Round 1,\t10  December\n",
        u"Round\u00a01, 10 December", // no-break space
        u"Round\u20031, 10 December", // em space
        u"Round\u30001, 10 December", // ideographic space
        u"\u3000Round 1,\u2028 10 December\u00a0",
        u"Round \u200b1, 10\u2029December", // zero-width space dropped
        u"\ufeffRo\u200bund 1, 10 Dec\u2060ember",
    };
    // The message prints the variant that gave another seed.
    for (const char16_t* words : sameWords)
        EXPECT_EQ(seedFromWords(QString::fromUtf16(words)), roundOneSeed)
            << QString::fromUtf16(words).toStdString();
    // Letter case is kept, so lower case words give a different seed.
    EXPECT_NE(seedFromWords(QStringLiteral("round 1, 10 december")), roundOneSeed);
    // Runs of blanks shrink to one but never vanish: joining Round and 1 changes the seed.
    EXPECT_NE(seedFromWords(QStringLiteral("Round1, 10 December")), roundOneSeed);
}

TEST(SeedWords, normalisedWordsComposeAndMakeOneSpace) {
    // Each row pairs raw words with what normalisedWords must return: a combining mark composes
    // with its letter, a zero-width space goes before composing so the e and its accent still
    // meet, a non-joiner stays, a run of no-break spaces becomes one ordinary space, and only
    // blanks and zero-width characters leave an empty string.
    const struct {
        const char16_t* words;
        const char16_t* normalised;
    } rows[] = {
        {u"Kafe\u0301", u"Kaf\u00e9"},
        {u"Kafe\u200b\u0301", u"Kaf\u00e9"}, // dropped before composing
        {u"a\u200cb", u"a\u200cb"},          // a joiner shapes the word: kept
        {u"\U0001F600\u00a0\u00a0x", u"\U0001F600 x"},
        {u"\u2003\u200b\u3000", u""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(normalisedWords(QString::fromUtf16(row.words)),
                  QString::fromUtf16(row.normalised))
            << QString::fromUtf16(row.words).toStdString();
}

TEST(SeedWords, aNameOfNothingVisibleIsEmpty) {
    // Each row pairs a raw name with normalisedName's result: blanks, format characters such as a
    // joiner or a direction override, a control character and a soft hyphen alone all leave
    // nothing, while blanks around words are trimmed and between them become one space.
    const struct {
        const char16_t* name;
        const char16_t* normalised;
    } rows[] = {
        {u"\u200b", u""},       {u" \u00a0\u200d\u202e ", u""},
        {u"\u0007\u00ad", u""}, {u"  Ada\u3000 Lovelace\u2029", u"Ada Lovelace"},
        {u"\u200bEve", u"Eve"}, {u"\U0001F600", u"\U0001F600"},
    };
    // The message prints the name that normalised wrongly.
    for (const auto& row : rows)
        EXPECT_EQ(normalisedName(QString::fromUtf16(row.name)), QString::fromUtf16(row.normalised))
            << QString::fromUtf16(row.name).toStdString();
}

} // namespace
