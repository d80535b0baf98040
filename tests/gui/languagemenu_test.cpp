// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"
#include "gui/errorbox.h"
#include "gui/languagemenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace clubdraw;

namespace {

// Each entry ticks itself alone, and is ticked again in the next start's menu.
TEST(LanguageMenu, keepsTheChoiceAndTicksItAtTheNextStart) {
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("c.conf"));
    const QString entries[] = {QStringLiteral("norwegianBokmalLanguage"),
                               QStringLiteral("englishLanguage"),
                               QStringLiteral("followSystemLanguage")};
    for (const QString& chosen : entries) {
        Settings settings(file);
        LanguageMenu(nullptr, &settings).findChild<QAction*>(chosen)->trigger();
        Settings nextStart(file);
        const LanguageMenu next(nullptr, &nextStart);
        for (const QString& entry : entries)
            EXPECT_EQ(next.findChild<QAction*>(entry)->isChecked(), entry == chosen)
                << chosen.toStdString();
    }
}

// Nothing written: the entry kept before stays ticked, and the user is told.
TEST(LanguageMenu, aChoiceThatCannotBeKeptIsSaidAndUnticked) {
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("c.conf"));
    {
        Settings settings(file);
        LanguageMenu(nullptr, &settings)
            .findChild<QAction*>(QStringLiteral("englishLanguage"))
            ->trigger();
    }
    ASSERT_TRUE(QFile::remove(file) && QDir().mkdir(file));
    int warnings = 0;
    const ErrorBox::ScopedWarningHook hook([&](const QString&) { ++warnings; });
    Settings nextStart(file);
    LanguageMenu menu(nullptr, &nextStart);
    menu.findChild<QAction*>(QStringLiteral("norwegianBokmalLanguage"))->trigger();
    EXPECT_EQ(warnings, 1);
    // The folder holds nothing to read: the menu showed "follow the system".
    EXPECT_TRUE(menu.findChild<QAction*>(QStringLiteral("followSystemLanguage"))->isChecked());
    EXPECT_FALSE(menu.findChild<QAction*>(QStringLiteral("norwegianBokmalLanguage"))->isChecked());
}

} // namespace
