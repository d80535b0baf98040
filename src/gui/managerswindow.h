// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue.h"
#include "core/cataloguelookup.h"
#include "core/clubsource.h"
#include "core/leaguenight.h"
#include "core/randomsource.h"
#include "core/revealschedule.h"
#include "secondarywindow.h"

#include <QPointer>

#include <functional>

class QShortcut;
class QUndoStack;

namespace clubdraw {

class FairDrawBox;
class HistoryWindow;
class LeagueDrawBox;
class LeagueReveal;
class LeagueRowsModel;
class LeagueRowsPanel;
class LeagueSourceBox;
class LeftOutPanel;
class Settings;
class UndoMenuBar;

// League night: several managers each draw a different club, from the
// nations of the main window or the divisions of the division window. The
// rules are the league night's; this window shows it and wires its parts.
class ManagersWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // Where the clubs come from, asked afresh whenever they may have changed.
    struct Sources {
        std::function<ClubSource()> nations;
        std::function<ClubSource()> divisions;
    };
    // `leaveOutPath` is the file of the clubs left out; empty for the
    // user's own.
    // `historyPath` the file of the league's draws; empty for the user's own.
    // `settings` keeps the league for the next start; none keeps nothing.
    ManagersWindow(const Catalogue& catalogue, RandomSource& random, SteadyClock clock,
                   Sources sources, const QString& leaveOutPath = {}, QString historyPath = {},
                   Settings* settings = nullptr, QWidget* parent = nullptr);
    ~ManagersWindow() override;

    // Whether it opens where it was last closed.
    bool hasKeptPlace() const { return m_keptPlace; }
    // Only tests and the screenshots look: whether a reveal runs.
    bool isRevealing() const;

public Q_SLOTS:
    // Counts the clubs to draw from again.
    void refreshPool();

Q_SIGNALS:
    // Every row's club is shown, in bold.
    void revealFinished();

private:
    void wire();
    void countPool();
    ClubSource currentSource() const;
    void startDraw(bool again);
    void replayCode();
    void showHistory();
    void showDraw();
    void finishReveal();
    void leaveOutRowClub(int row);
    void leftOutChanged();
    void updateButtons();
    void say(const QString& message);
    void refreshSetup();
    void restoreLeague();
    void keepLeague();

    // Worked out on the first draw or code, not as the window opens.
    CatalogueLookup m_lookup;
    LeagueNight m_night;
    Sources m_sources;
    QString m_historyPath;
    Settings* m_settings;
    bool m_keptPlace = false;
    bool m_restoring = false;
    QPointer<HistoryWindow> m_history;
    bool m_countQueued = false;

    QUndoStack* m_undo;
    LeagueRowsModel* m_model = nullptr;
    LeagueReveal* m_reveal = nullptr;
    LeagueRowsPanel* m_rows = nullptr;
    LeftOutPanel* m_leftOut = nullptr;
    FairDrawBox* m_fair = nullptr;
    LeagueDrawBox* m_draw = nullptr;
    LeagueSourceBox* m_source = nullptr;
    UndoMenuBar* m_menu = nullptr;
    QShortcut* m_skipShortcut = nullptr;
};

} // namespace clubdraw
