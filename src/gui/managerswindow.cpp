// SPDX-License-Identifier: GPL-3.0-or-later
#include "managerswindow.h"

#include "fairdrawbox.h"
#include "functioncommand.h"
#include "historywindow.h"
#include "leaguedrawbox.h"
#include "leaguereveal.h"
#include "leaguerowsmodel.h"
#include "leaguerowspanel.h"
#include "leaguesourcebox.h"
#include "leftoutpanel.h"
#include "sealdialog.h"
#include "undomenubar.h"
#include "widgethelpers.h"

#include "core/leaguehistory.h"
#include "core/runerror.h"
#include "core/settings.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

namespace clubdraw {

// Runs the window where several managers draw a club each. The panels and boxes share one
// LeagueNight (m_night) and one undo stack. A draw goes from startDraw or replayCode to showDraw.
// showDraw reloads the rows, appends the night to the history and starts a LeagueReveal, and
// finishReveal then shows the code and proof. While a reveal runs, isRevealing holds back the
// source change, the fair-draw refresh and most buttons. keepLeague writes the managers, source,
// levels and geometry to Settings when the rows or the source change, on close and on quit.
ManagersWindow::ManagersWindow(const Catalogue& catalogue, RandomSource& random, SteadyClock clock,
                               Sources sources, const QString& leaveOutPath, QString historyPath,
                               Settings* settings, QWidget* parent)
    : SecondaryWindow(parent), m_lookup(catalogue), m_night(m_lookup),
      m_sources(std::move(sources)), m_historyPath(std::move(historyPath)), m_settings(settings),
      m_undo(new QUndoStack(this)) {
    setObjectName(QStringLiteral("managersWindow"));
    //: Title of the window where several managers draw a club each
    setWindowTitle(tr("Several managers"));
    setFont(msSansSerif());
    m_model = new LeagueRowsModel(m_night, this);
    m_model->setUndoStack(m_undo);
    m_reveal = new LeagueReveal(*m_model, random, std::move(clock), this);
    m_leftOut = new LeftOutPanel(m_lookup, leaveOutPath, this);
    m_leftOut->setUndoStack(m_undo);
    m_leftOut->hide();
    m_rows = new LeagueRowsPanel(m_model, m_undo, this);
    m_fair = new FairDrawBox(m_night, this);
    m_source = new LeagueSourceBox(this);
    m_draw = new LeagueDrawBox(this);
    m_menu = new UndoMenuBar(m_undo, this);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(m_menu);
    layout->addWidget(m_leftOut->notice());
    layout->addWidget(m_rows, 1);
    layout->addWidget(m_source);
    layout->addWidget(m_fair);
    layout->addWidget(m_draw);
    layout->addWidget(m_leftOut, 1);
    // Given to the night before the first count, so that count already leaves out those clubs.
    m_night.setLeaveOut(m_leftOut->list());
    // Runs before wire, so the source box's changes made here do not yet reach keepLeague.
    restoreLeague();
    wire();
    refreshPool();
    // A current row from the start gives the seal and leave-out actions a row to work on.
    m_rows->setCurrentRow(0);
    updateButtons();
    m_rows->table()->setFocus();
}

ManagersWindow::~ManagersWindow() {
    // Kept first, while the boxes it reads still exist.
    keepLeague();
    // They show the league night, which goes before Qt deletes the children;
    // the stack first, while what it tells of its changes is still there.
    delete m_undo;
    delete m_reveal;
    delete m_rows;
    delete m_fair;
    delete m_leftOut;
    delete m_model;
}

bool ManagersWindow::isRevealing() const {
    return m_reveal->isRunning();
}

void ManagersWindow::wire() {
    // Only while a reveal runs: otherwise Esc is the name editor's.
    m_skipShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(m_skipShortcut, &QShortcut::activated, m_reveal, &LeagueReveal::skip);
    connect(m_draw, &LeagueDrawBox::drawWanted, this, &ManagersWindow::startDraw);
    connect(m_draw, &LeagueDrawBox::skipWanted, m_reveal, &LeagueReveal::skip);
    connect(m_draw, &LeagueDrawBox::replayWanted, this, &ManagersWindow::replayCode);
    connect(m_draw, &LeagueDrawBox::historyWanted, this, &ManagersWindow::showHistory);
    connect(m_draw, &LeagueDrawBox::copyResultWanted, this,
            [this] { QApplication::clipboard()->setText(m_night.resultText()); });
    connect(m_draw, &LeagueDrawBox::copyCodeWanted, this,
            [this] { QApplication::clipboard()->setText(m_night.code()); });
    connect(m_reveal, &LeagueReveal::finished, this, &ManagersWindow::finishReveal);
    connect(m_source, &LeagueSourceBox::changed, this, &ManagersWindow::refreshPool);
    connect(m_source, &LeagueSourceBox::changed, this, &ManagersWindow::keepLeague);
    connect(this, &SecondaryWindow::closed, m_reveal, &LeagueReveal::stop);
    // Where it was and who played, for the next evening.
    connect(this, &SecondaryWindow::closed, this, &ManagersWindow::keepLeague);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &ManagersWindow::keepLeague);
    connect(m_leftOut, &LeftOutPanel::changed, this, &ManagersWindow::leftOutChanged);
    connect(m_leftOut, &LeftOutPanel::problem, this, &ManagersWindow::say);
    connect(m_rows, &LeagueRowsPanel::problem, this, &ManagersWindow::say);
    connect(m_rows, &LeagueRowsPanel::currentRowChanged, this, &ManagersWindow::updateButtons);
    connect(m_rows, &LeagueRowsPanel::leaveOutWanted, this, &ManagersWindow::leaveOutRowClub);
    connect(m_rows->showLeftOutButton(), &QPushButton::toggled, m_leftOut, &QWidget::setVisible);
    connect(m_rows, &LeagueRowsPanel::nextWordWanted, this, [this] {
        // A negative row means there is no word to edit; during a reveal the editor is not opened.
        const int row = m_night.nextWordRow(m_night.anyKept());
        if (row >= 0 && !isRevealing())
            m_rows->editWord(row);
    });
    connect(m_model, &LeagueRowsModel::refused, this,
            [this](const LeagueProblem& problem) { say(leagueProblemText(problem)); });
    // The code replays the rows as drawn: other rows are another draw.
    const auto rowsChanged = [this] {
        m_draw->setCode(m_night.code());
        refreshSetup();
        updateButtons();
        keepLeague();
    };
    // rowsInserted and rowsRemoved have the same signature, so one loop over member pointers
    // connects both. rowsMoved has another signature and needs its own connect.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this, rowsChanged);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, rowsChanged);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &ManagersWindow::refreshSetup);
    connect(m_model, &LeagueRowsModel::wordsChanged, this, &ManagersWindow::refreshSetup);
    connect(m_fair, &FairDrawBox::publicValueChanged, this,
            [this](const QString& value) { m_night.setPublicValue(value); });
    connect(m_fair, &FairDrawBox::sealWanted, this, [this] {
        // currentRow may be -1 when no row is current; the seal then takes row 0.
        const int row = std::max(m_rows->currentRow(), 0);
        auto* dialog = new SealDialog(m_night.nextSetupCode(m_night.anyKept()),
                                      m_night.rows()[static_cast<std::size_t>(row)].manager, this);
        // Freed when closed. open() shows the dialog window-modal without blocking this call.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
}

void ManagersWindow::refreshPool() {
    // A preset ticks sixteen boxes at once, and the window has just opened
    // when it first counts: count once, when the event loop is back.
    if (m_countQueued)
        return;
    // Example: a preset emits sixteen changes before the event loop runs again; the first queues
    // countPool and the other fifteen return here.
    m_countQueued = true;
    QTimer::singleShot(0, this, &ManagersWindow::countPool);
}

void ManagersWindow::countPool() {
    // Cleared first, so a refresh asked for while counting queues a new count.
    m_countQueued = false;
    // The draw of a reveal still running keeps its source till it lands.
    if (!isRevealing())
        m_night.setSource(currentSource());
    const LeagueProblem problem = m_night.sourceProblem();
    m_source->setCount(problem ? leagueProblemText(problem)
                               : tr("%n club(s) to draw from, those left out not counted.", "",
                                    m_night.clubsToDrawFrom()));
    refreshSetup();
}

ClubSource ManagersWindow::currentSource() const {
    ClubSource source =
        m_source->kind() == ClubSource::Kind::Nations ? m_sources.nations() : m_sources.divisions();
    // The levels always come from this window's box, whichever kind is chosen.
    source.levels = m_source->levels();
    return source;
}

void ManagersWindow::startDraw(bool again) {
    // A running reveal is skipped before the night changes under it.
    m_reveal->skip();
    say({});
    // Set here because countPool leaves the source unchanged during a reveal, which the skip has
    // just ended.
    m_night.setSource(currentSource());
    m_night.setWords(m_draw->words());
    // A non-empty problem stops the draw with the rows as they were.
    if (const LeagueProblem problem = again ? m_night.drawAgain() : m_night.draw()) {
        say(leagueProblemText(problem));
        return;
    }
    showDraw();
}

void ManagersWindow::showHistory() {
    if (!m_history) {
        m_history = new HistoryWindow(m_historyPath);
        // The history window has no parent, so it is deleted with this window through this
        // connection.
        connect(this, &QObject::destroyed, m_history, &QObject::deleteLater);
        connect(m_history, &HistoryWindow::replayRequested, this,
                [this](const QString& code, const QStringList& managers) {
                    m_reveal->skip();
                    m_night.setManagers(managers, static_cast<int>(managers.size()));
                    m_draw->setCode(code);
                    replayCode();
                });
        placeBeside(m_history, this);
    }
    bringToFront(m_history);
}

void ManagersWindow::replayCode() {
    m_reveal->skip();
    say({});
    if (const LeagueProblem problem = m_night.replay(m_draw->code())) {
        say(leagueProblemText(problem));
        return;
    }
    // Names of rows beyond the code's manager count are listed, so nobody disappears unnoticed.
    if (!m_night.rowsDropped().isEmpty())
        say(tr("The code is for %n manager(s), so these rows were removed: %1", "",
               m_night.rowCount())
                .arg(m_night.rowsDropped().join(QStringLiteral(", "))));
    showDraw();
}

void ManagersWindow::showDraw() {
    // The code would tell every club before it lands.
    m_draw->setCode({});
    m_draw->setProof({});
    // Read before reload, which can move the current row. The clamp then keeps it in range, for
    // example 5 with four rows becomes 3.
    const int row = m_rows->currentRow();
    m_model->reload();
    // The highlight stays where it was, so its row can be kept or left out.
    m_rows->setCurrentRow(std::clamp(row, 0, m_night.rowCount() - 1));
    try {
        // An empty path, as MainWindow passes, means the default history file.
        LeagueHistory::append(m_historyPath.isEmpty() ? defaultHistoryPath() : m_historyPath,
                              HistoryEntry::fromNight(m_night, QDateTime::currentDateTimeUtc()));
    } catch (const RunError& error) {
        // A failed write costs only the history entry; the reveal still runs.
        say(tr("The draw stands, but is not in the history: %1").arg(error.oneLine()));
    }
    m_reveal->start(m_night.revealPool(), m_night.drawnRows());
    updateButtons();
}

void ManagersWindow::restoreLeague() {
    if (!m_settings)
        return;
    // What it sets on the way must not be kept over what is still to read.
    const QScopedValueRollback restoring(m_restoring, true);
    const QStringList managers = m_settings->get<Setting::LeagueManagers>();
    // Names kept by an older copy may break a rule since: then the defaults.
    if (managers.size() >= LeagueNight::minimumRows && !m_night.setManagers(managers, 0))
        m_model->reload();
    m_source->setKind(m_settings->get<Setting::LeagueSource>());
    m_source->setLevels(
        {m_settings->get<Setting::LeagueLevelFrom>(), m_settings->get<Setting::LeagueLevelTo>()});
    // False when the kept geometry is empty or unreadable.
    m_keptPlace = restoreGeometry(m_settings->get<Setting::LeagueWindowGeometry>());
}

void ManagersWindow::keepLeague() {
    if (!m_settings || m_restoring)
        return;
    try {
        m_settings->set<Setting::LeagueManagers>(m_night.managers());
        m_settings->set<Setting::LeagueSource>(m_source->kind());
        m_settings->set<Setting::LeagueLevelFrom>(m_source->levels().from);
        m_settings->set<Setting::LeagueLevelTo>(m_source->levels().to);
        m_settings->set<Setting::LeagueWindowGeometry>(saveGeometry());
    } catch (const RunError& error) {
        say(error.oneLine());
    }
}

void ManagersWindow::refreshSetup() {
    // During a reveal the fair box is left as it was. finishReveal's refreshPool ends in
    // countPool, which refreshes it.
    if (!isRevealing())
        m_fair->refresh(m_night.anyKept());
}

void ManagersWindow::finishReveal() {
    m_draw->setCode(m_night.code());
    // Round, words and how far the draw proves itself: shown once it landed.
    QStringList proof = m_night.proofLines();
    // proofLines must not be empty here, because its last line is removed unchecked.
    proof.removeLast(); // the code has a field of its own
    // The round line is shown only from the second round on.
    if (m_night.round() > 1)
        proof.prepend(LeagueText::roundLine(m_night.round()));
    m_draw->setProof(proof.join(u'\n'));
    updateButtons();
    // Catches up on the source change that countPool held back during the reveal.
    refreshPool();
    // Only now: the history would tell the clubs before they land.
    if (m_history)
        m_history->reload();
    Q_EMIT revealFinished();
}

void ManagersWindow::leaveOutRowClub(int row) {
    // row must index an existing row; it is used unchecked.
    const LeagueRow& r = m_night.rows()[static_cast<std::size_t>(row)];
    // Rows without a club do nothing, and nothing is left out during a reveal.
    if (!r.club || isRevealing())
        return;
    const ClubIdentity club = clubIdentity(*r.club);
    //: Undo entry: %1 is a club
    m_undo->push(new FunctionCommand(
        tr("Leave out %1").arg(club.name),
        [this, club] { return !m_leftOut->list().contains(club) && m_leftOut->leaveOut(club); },
        [this, club] { m_leftOut->putBack(club); }));
}

void ManagersWindow::leftOutChanged() {
    // A club left out is kept no more, however it was left out.
    m_night.setLeaveOut(m_leftOut->list());
    m_model->refreshRows();
    refreshPool();
    updateButtons();
}

void ManagersWindow::updateButtons() {
    const bool idle = !isRevealing();
    // A night with a code and no reveal running counts as landed.
    const bool landed = idle && !m_night.code().isEmpty();
    m_rows->setState(!idle, m_leftOut->canChange());
    m_draw->setState(!idle, m_night.anyDrawn(), landed);
    m_skipShortcut->setEnabled(!idle);
    m_menu->setBusy(!idle);
}

void ManagersWindow::say(const QString& message) {
    m_draw->say(message);
}

} // namespace clubdraw
