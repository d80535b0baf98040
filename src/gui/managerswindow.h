// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/catalogue.h"
#include "core/cataloguelookup.h"
#include "core/clubsource.h"
#include "core/leaguenight.h"
#include "core/randomsource.h"
#include "core/revealschedule.h"
#include "secondarywindow.h"

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QShortcut;
class QUndoStack;

namespace clubdraw {

class FairDrawBox;
class LeagueReveal;
class LeagueRowsModel;
class LeagueRowsPanel;
class LeftOutPanel;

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
    ManagersWindow(const Catalogue& catalogue, RandomSource& random, SteadyClock clock,
                   Sources sources, const QString& leaveOutPath = {}, QWidget* parent = nullptr);
    ~ManagersWindow() override;

    // Only tests and the screenshots look: whether a reveal runs.
    bool isRevealing() const;

public Q_SLOTS:
    // Counts the clubs to draw from again.
    void refreshPool();

Q_SIGNALS:
    // Every row's club is shown, in bold.
    void revealFinished();

private:
    QMenuBar* buildMenu();
    QWidget* buildSource();
    QWidget* buildDraw();
    void wire();
    void countPool();
    void startDraw(bool again);
    void replayCode();
    void showDraw();
    void finishReveal();
    void leaveOutRowClub(int row);
    void leftOutChanged();
    void updateButtons();
    void say(const QString& message);
    // Whether the next draw is the next round: rows are kept.
    bool again() const;
    void refreshSetup();

    // Worked out on the first draw or code, not as the window opens.
    CatalogueLookup m_lookup;
    LeagueNight m_night;
    Sources m_sources;
    bool m_countQueued = false;

    QUndoStack* m_undo;
    LeagueRowsModel* m_model = nullptr;
    LeagueReveal* m_reveal = nullptr;
    LeagueRowsPanel* m_rows = nullptr;
    LeftOutPanel* m_leftOut = nullptr;
    FairDrawBox* m_fair = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    QRadioButton* m_nationsButton = nullptr;
    QLabel* m_poolLabel = nullptr;
    QLineEdit* m_wordsEdit = nullptr;
    QPushButton* m_drawButton = nullptr;
    QPushButton* m_drawAgainButton = nullptr;
    QPushButton* m_skipButton = nullptr;
    QShortcut* m_skipShortcut = nullptr;
    QLabel* m_proofLabel = nullptr;
    QLabel* m_messageLabel = nullptr;
    QLineEdit* m_codeEdit = nullptr;
    QPushButton* m_copyCodeButton = nullptr;
    QPushButton* m_copyResultButton = nullptr;
};

} // namespace clubdraw
