// SPDX-License-Identifier: GPL-3.0-or-later
#include "languagechoice.h"

#include "settings.h"

#include <QLocale>

namespace clubdraw {

QString languageCode(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::English:
        return QStringLiteral("en");
    case LanguageChoice::NorwegianBokmal:
        return QStringLiteral("nb");
    case LanguageChoice::FollowSystem:
        break;
    }
    // FollowSystem has no code of its own and gives an empty text.
    return {};
}

std::optional<LanguageChoice> languageNamed(const QString& code, Qt::CaseSensitivity cs) {
    // Only the two named languages are tried, so no code, not even an empty one, yields
    // FollowSystem.
    for (const LanguageChoice choice : {LanguageChoice::English, LanguageChoice::NorwegianBokmal})
        if (code.compare(languageCode(choice), cs) == 0)
            return choice;
    return std::nullopt;
}

QStringList chosenLanguages(std::optional<LanguageChoice> forThisStart, LanguageChoice kept,
                            const QString& languageVariable, const QStringList& systemLanguages) {
    // A choice for this start wins over the one kept in the settings.
    const LanguageChoice choice = forThisStart.value_or(kept);
    if (choice != LanguageChoice::FollowSystem)
        return {languageCode(choice)};
    // The variable lists languages separated by colons; empty entries are skipped.
    QStringList languages = languageVariable.split(u':', Qt::SkipEmptyParts);
    // Its entries are POSIX locale names; "nb_NO.UTF-8" is Bokmål.
    for (QString& language : languages)
        language = language.section(u'.', 0, 0).section(u'@', 0, 0);
    // The variable's languages come before the system's, so they take precedence.
    return languages + systemLanguages;
}

QStringList chosenLanguages(std::optional<LanguageChoice> forThisStart) {
    // This overload gathers the kept setting, the LANGUAGE variable and the system's UI languages.
    return chosenLanguages(forThisStart, Settings::ofThisRun().get<Setting::Language>(),
                           qEnvironmentVariable("LANGUAGE"), QLocale::system().uiLanguages());
}

} // namespace clubdraw
