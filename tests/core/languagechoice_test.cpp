// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languagechoice.h"
#include "core/translations.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

using enum LanguageChoice;

// Each row pairs a code and a case rule with the language it names. Upper-case NB matches only
// without case sensitivity, and nbx names nothing, since the whole text must match.
TEST(LanguageChoice, aCodeIsTypedInAnyCaseButKeptAsWritten) {
    const struct {
        const char* code;
        Qt::CaseSensitivity cs;
        std::optional<LanguageChoice> named;
    } rows[] = {
        {"nb", Qt::CaseSensitive, NorwegianBokmal}, {"NB", Qt::CaseInsensitive, NorwegianBokmal},
        {"En", Qt::CaseInsensitive, English},       {"NB", Qt::CaseSensitive, std::nullopt},
        {"nbx", Qt::CaseInsensitive, std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(languageNamed(QString::fromLatin1(row.code), row.cs), row.named) << row.code;
}

// Each row gives the option, the kept choice and a colon-separated variable, against a fixed
// system list of nb-NO then en-US. With no option and FollowSystem, an empty variable falls
// through to the system's first language.
TEST(LanguageChoice, theOptionBeforeTheKeptChoiceBeforeLanguageBeforeTheSystem) {
    const struct {
        std::optional<LanguageChoice> option;
        LanguageChoice kept;
        const char* variable;
        const char* spoken;
    } rows[] = {
        {std::nullopt, FollowSystem, "", "nb"},
        {std::nullopt, FollowSystem, "en_GB.UTF-8:nb", "en"},
        {std::nullopt, FollowSystem, "::nn_NO.UTF-8@euro", "nb"},
        {std::nullopt, English, "nb_NO", "en"},
        {std::nullopt, NorwegianBokmal, "en", "nb"},
        {English, NorwegianBokmal, "nb", "en"},
        {NorwegianBokmal, English, "en", "nb"},
    };
    for (const auto& row : rows) {
        const QStringList languages =
            chosenLanguages(row.option, row.kept, QString::fromLatin1(row.variable),
                            {QStringLiteral("nb-NO"), QStringLiteral("en-US")});
        const Translators translators = translationsFor(languages);
        ASSERT_FALSE(translators.empty());
        // Only the last translator's language is compared, not its region.
        EXPECT_EQ(QLocale(translators.back()->language()).language(),
                  QLocale(QString::fromLatin1(row.spoken)).language())
            << languages.join(u',').toStdString();
    }
}

} // namespace
