// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/languagechoice.h"

#include <QMenu>

#include <map>

namespace clubdraw {

class Settings;

// "Language": follow the system, English or Norsk bokmål, one of them
// ticked. The choice is kept for the user and takes effect at the next
// start, which the menu says; a choice that cannot be kept is said so, and
// the entry kept before is ticked again.
class LanguageMenu : public QMenu {
    Q_OBJECT
public:
    // Where the choice is kept; by default this run's settings.
    explicit LanguageMenu(QWidget* parent, Settings* settings = nullptr);

private:
    void choose(LanguageChoice choice);

    Settings& m_settings;
    LanguageChoice m_kept = LanguageChoice::FollowSystem;
    std::map<LanguageChoice, QAction*> m_entries;
};

} // namespace clubdraw
