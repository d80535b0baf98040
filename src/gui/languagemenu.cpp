// SPDX-License-Identifier: GPL-3.0-or-later
#include "languagemenu.h"

#include "core/runerror.h"
#include "core/settings.h"
#include "errorbox.h"

#include <QAction>
#include <QActionGroup>

namespace clubdraw {

// Builds a menu of three checkable language entries from a small table, puts them in one exclusive
// group, ticks the one stored in the settings and sends each trigger to choose. The settings are
// the ones passed in or, with none, this run's. choose stores the new language and records it in
// m_kept only once storing works; on a RunError it ticks the entry in m_kept again, which the
// exclusive group turns into unticking the failed one, and warns with the error's where().
LanguageMenu::LanguageMenu(QWidget* parent, Settings* settings)
    : QMenu(parent), m_settings(settings ? *settings : Settings::ofThisRun()) {
    setObjectName(QStringLiteral("languageMenu"));
    //: Menu of the three language entries
    setTitle(tr("Language"));
    const QString later = tr("Takes effect the next time Clubdraw starts");
    m_kept = m_settings.get<Setting::Language>();
    // Each language is named in itself, as a reader of it looks for it.
    const struct {
        LanguageChoice choice;
        const char* objectName;
        QString caption;
    } entries[] = {
        {LanguageChoice::FollowSystem, "followSystemLanguage", tr("Follow the system")},
        {LanguageChoice::English, "englishLanguage", QStringLiteral("English")},
        {LanguageChoice::NorwegianBokmal, "norwegianBokmalLanguage",
         QStringLiteral("Norsk bokmål")},
    };
    auto* group = new QActionGroup(this);
    for (const auto& entry : entries) {
        QAction* action = addAction(entry.caption);
        action->setObjectName(QString::fromLatin1(entry.objectName));
        action->setCheckable(true);
        action->setChecked(entry.choice == m_kept);
        // choose looks entries up here by choice to tick the kept one again.
        m_entries[entry.choice] = action;
        action->setStatusTip(later);
        action->setToolTip(later);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, choice = entry.choice] { choose(choice); });
    }
    addSeparator();
    // A disabled line repeats that the change waits for the next start.
    QAction* note = addAction(later);
    note->setObjectName(QStringLiteral("languageNote"));
    note->setEnabled(false);
}

void LanguageMenu::choose(LanguageChoice choice) {
    try {
        m_settings.set<Setting::Language>(choice);
        m_kept = choice;
    } catch (const RunError& error) {
        m_entries.at(m_kept)->setChecked(true);
        //: %1 says what failed
        ErrorBox::warn(tr("Your choice of language could not be kept, so the next start "
                          "will be as before.\n\n%1")
                           .arg(error.where()));
    }
}

} // namespace clubdraw
