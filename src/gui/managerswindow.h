// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/candidatepool.h"
#include "core/catalogue.h"
#include "core/cataloguelookup.h"
#include "core/clubsource.h"
#include "core/leaguenight.h"
#include "core/randomsource.h"
#include "core/revealschedule.h"
#include "secondarywindow.h"

#include <deque>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShortcut;
class QTableView;
class QTimer;

namespace clubdraw {

class FairDrawBox;
class LeagueRowsModel;
class LeftOutPanel;

// League night: several managers each draw a different club, from the
// nations of the main window or the divisions of the division window. The
// rules are the league night's; this window shows it and wires its controls.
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
    QWidget* buildManagers();
    QWidget* buildSource();
    QWidget* buildDraw();
    void addShortcut(const QKeySequence& keys, const std::function<void()>& slot);
    void countPool();
    void addManager();
    void removeManager();
    void moveManager(int by);
    void startDraw(bool again);
    void replayCode();
    void showDraw();
    void advanceReveal();
    void skipReveal();
    void finishReveal();
    void leaveOutRowClub();
    void leftOutChanged();
    void copyCode();
    void copyResult();
    int currentRow() const;
    void setCurrentRow(int row);
    void updateButtons();
    void say(const QString& message);
    // Whether the next draw is the next round: rows are kept.
    bool again() const;
    void refreshSetup();

    // Worked out on the first draw or code, not as the window opens.
    CatalogueLookup m_lookup;
    LeagueNight m_night;
    RandomSource& m_random;
    Sources m_sources;
    bool m_countQueued = false;
    RevealSchedule m_schedule;
    CandidatePool m_revealPool;
    std::deque<int> m_revealRows; // still to land, in order

    LeagueRowsModel* m_model = nullptr;
    LeftOutPanel* m_leftOut = nullptr;
    QTableView* m_table = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_renameButton = nullptr;
    QPushButton* m_removeButton = nullptr;
    QPushButton* m_upButton = nullptr;
    QPushButton* m_downButton = nullptr;
    QPushButton* m_leaveOutRowButton = nullptr;
    QPushButton* m_showLeftOutButton = nullptr;
    QRadioButton* m_nationsButton = nullptr;
    QLabel* m_poolLabel = nullptr;
    QLineEdit* m_wordsEdit = nullptr;
    QPushButton* m_drawButton = nullptr;
    QPushButton* m_drawAgainButton = nullptr;
    QPushButton* m_skipButton = nullptr;
    QShortcut* m_skipShortcut = nullptr;
    FairDrawBox* m_fair = nullptr;
    QLabel* m_proofLabel = nullptr;
    QLabel* m_messageLabel = nullptr;
    QLineEdit* m_codeEdit = nullptr;
    QPushButton* m_copyCodeButton = nullptr;
    QPushButton* m_copyResultButton = nullptr;
    QTimer* m_timer = nullptr;
};

} // namespace clubdraw
