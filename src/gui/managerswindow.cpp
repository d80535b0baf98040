// SPDX-License-Identifier: GPL-3.0-or-later
#include "managerswindow.h"

#include "fairdrawbox.h"
#include "functioncommand.h"
#include "leaguereveal.h"
#include "leaguerowsmodel.h"
#include "leaguerowspanel.h"
#include "leftoutpanel.h"
#include "pushbutton.h"
#include "sealdialog.h"
#include "widgethelpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

namespace clubdraw {

namespace {

// Enter presses it, as in the other windows.
QPushButton* makeButton(QWidget* parent, const QString& objectName, const QString& caption,
                        const QString& description = {}) {
    auto* button = new PushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    button->setAccessibleDescription(description);
    return button;
}

// A label that names the control after it, for the eye and for a screen reader.
QLabel* makeBuddy(QWidget* parent, const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(control);
    control->setAccessibleName(caption);
    return label;
}

QLabel* makeNote(QWidget* parent, const QString& objectName) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

ManagersWindow::ManagersWindow(const Catalogue& catalogue, RandomSource& random, SteadyClock clock,
                               Sources sources, const QString& leaveOutPath, QWidget* parent)
    : SecondaryWindow(parent), m_lookup(catalogue), m_night(m_lookup),
      m_sources(std::move(sources)), m_undo(new QUndoStack(this)) {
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
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(buildMenu());
    layout->addWidget(m_leftOut->notice());
    layout->addWidget(m_rows, 1);
    layout->addWidget(buildSource());
    layout->addWidget(m_fair);
    layout->addWidget(buildDraw());
    layout->addWidget(m_leftOut, 1);
    m_night.setLeaveOut(m_leftOut->list());
    wire();
    refreshPool();
    m_rows->setCurrentRow(0);
    updateButtons();
    m_rows->table()->setFocus();
}

ManagersWindow::~ManagersWindow() {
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

QMenuBar* ManagersWindow::buildMenu() {
    auto* bar = new QMenuBar(this);
    //: The league window's menu of undo and redo
    QMenu* edit = bar->addMenu(tr("&Edit"));
    m_undoAction = edit->addAction(tr("&Undo"), this, [this] {
        if (!isRevealing())
            m_undo->undo();
    });
    m_undoAction->setObjectName(QStringLiteral("undoAction"));
    m_undoAction->setShortcut(QKeySequence::Undo);
    m_redoAction = edit->addAction(tr("&Redo"), this, [this] {
        if (!isRevealing())
            m_undo->redo();
    });
    m_redoAction->setObjectName(QStringLiteral("redoAction"));
    // The platform's own, and both that people type elsewhere.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redoKeys.contains(keys))
            redoKeys << keys;
    m_redoAction->setShortcuts(redoKeys);
    return bar;
}

void ManagersWindow::wire() {
    connect(m_reveal, &LeagueReveal::finished, this, &ManagersWindow::finishReveal);
    connect(this, &SecondaryWindow::closed, m_reveal, &LeagueReveal::stop);
    connect(m_leftOut, &LeftOutPanel::changed, this, &ManagersWindow::leftOutChanged);
    connect(m_leftOut, &LeftOutPanel::problem, this, &ManagersWindow::say);
    connect(m_rows, &LeagueRowsPanel::problem, this, &ManagersWindow::say);
    connect(m_rows, &LeagueRowsPanel::currentRowChanged, this, &ManagersWindow::updateButtons);
    connect(m_rows, &LeagueRowsPanel::leaveOutWanted, this, &ManagersWindow::leaveOutRowClub);
    connect(m_rows->showLeftOutButton(), &QPushButton::toggled, m_leftOut, &QWidget::setVisible);
    connect(m_rows, &LeagueRowsPanel::nextWordWanted, this, [this] {
        const int row = m_fair->nextWordRow(again());
        if (row >= 0 && !isRevealing())
            m_rows->editWord(row);
    });
    connect(m_model, &LeagueRowsModel::refused, this,
            [this](const LeagueProblem& problem) { say(leagueProblemText(problem)); });
    // The code replays the rows as drawn: other rows are another draw.
    const auto rowsChanged = [this] {
        m_codeEdit->setText(m_night.code());
        refreshSetup();
        updateButtons();
    };
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this, rowsChanged);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, rowsChanged);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &ManagersWindow::refreshSetup);
    connect(m_model, &LeagueRowsModel::wordsChanged, this, &ManagersWindow::refreshSetup);
    connect(m_undo, &QUndoStack::canUndoChanged, this, &ManagersWindow::updateButtons);
    connect(m_undo, &QUndoStack::canRedoChanged, this, &ManagersWindow::updateButtons);
    connect(m_fair, &FairDrawBox::publicValueChanged, this,
            [this](const QString& value) { m_night.setPublicValue(value); });
    connect(m_fair, &FairDrawBox::sealWanted, this, [this] {
        const int row = std::max(m_rows->currentRow(), 0);
        auto* dialog = new SealDialog(m_night.nextSetupCode(again()),
                                      m_night.rows()[static_cast<std::size_t>(row)].manager, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
}

QWidget* ManagersWindow::buildSource() {
    auto* box = new QGroupBox(tr("Where the clubs come from"), this);
    box->setObjectName(QStringLiteral("sourceGroup"));
    auto* layout = new QVBoxLayout(box);
    m_nationsButton = new QRadioButton(tr("The nations ticked in the main window"), box);
    m_nationsButton->setObjectName(QStringLiteral("nationsSourceButton"));
    auto* divisionsButton =
        new QRadioButton(tr("The divisions selected in the division window"), box);
    divisionsButton->setObjectName(QStringLiteral("divisionsSourceButton"));
    m_nationsButton->setChecked(true);
    m_poolLabel = makeNote(box, QStringLiteral("poolLabel"));
    layout->addWidget(m_nationsButton);
    layout->addWidget(divisionsButton);
    layout->addWidget(m_poolLabel);
    connect(m_nationsButton, &QRadioButton::toggled, this, &ManagersWindow::refreshPool);
    return box;
}

QWidget* ManagersWindow::buildDraw() {
    auto* box = new QGroupBox(tr("The draw"), this);
    box->setObjectName(QStringLiteral("drawGroup"));
    auto* layout = new QGridLayout(box);
    m_wordsEdit = new QLineEdit(box);
    m_wordsEdit->setObjectName(QStringLiteral("agreedWordsEdit"));
    //: Example of words the players agree on before a draw
    m_wordsEdit->setPlaceholderText(tr("for example “Round 1, 10 December”"));
    m_wordsEdit->setAccessibleDescription(
        tr("Optional: one text agreed before the draw; fair only if nobody brought it from home"));
    layout->addWidget(makeBuddy(box, tr("Agreed words:"), m_wordsEdit), 0, 0);
    layout->addWidget(m_wordsEdit, 0, 1, 1, 3);

    m_drawButton = makeButton(box, QStringLiteral("drawButton"), tr("Draw"));
    m_drawAgainButton = makeButton(box, QStringLiteral("drawAgainButton"), tr("Draw again"),
                                   tr("Draw new clubs for the rows not kept"));
    m_skipButton = makeButton(box, QStringLiteral("skipButton"), tr("Skip"),
                              tr("Show every club at once (Esc)"));
    m_copyResultButton = makeButton(box, QStringLiteral("copyResultButton"), tr("Copy the result"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_drawButton, m_drawAgainButton, m_skipButton})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(m_copyResultButton);
    layout->addLayout(buttons, 1, 0, 1, 4);

    m_codeEdit = new QLineEdit(box);
    m_codeEdit->setObjectName(QStringLiteral("drawCodeEdit"));
    m_codeEdit->setAccessibleDescription(
        tr("The code of the latest draw; type another code and replay it"));
    m_copyCodeButton = makeButton(box, QStringLiteral("copyCodeButton"), tr("Copy code"));
    QPushButton* replayButton = makeButton(box, QStringLiteral("replayButton"), tr("Replay"),
                                           tr("Draw again what the code says"));
    layout->addWidget(makeBuddy(box, tr("Draw code:"), m_codeEdit), 2, 0);
    layout->addWidget(m_codeEdit, 2, 1);
    layout->addWidget(m_copyCodeButton, 2, 2);
    layout->addWidget(replayButton, 2, 3);
    m_messageLabel = makeNote(box, QStringLiteral("messageLabel"));
    m_messageLabel->hide();
    layout->addWidget(m_messageLabel, 3, 0, 1, 4);
    m_proofLabel = makeNote(box, QStringLiteral("proofLabel"));
    layout->addWidget(m_proofLabel, 4, 0, 1, 4);

    // Only while a reveal runs: otherwise Esc is the name editor's.
    m_skipShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(m_skipShortcut, &QShortcut::activated, m_reveal, &LeagueReveal::skip);
    connect(m_drawButton, &QPushButton::clicked, this, [this] { startDraw(false); });
    connect(m_wordsEdit, &QLineEdit::returnPressed, this, [this] { startDraw(false); });
    connect(m_drawAgainButton, &QPushButton::clicked, this, [this] { startDraw(true); });
    connect(m_skipButton, &QPushButton::clicked, m_reveal, &LeagueReveal::skip);
    connect(m_copyResultButton, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(m_night.resultText()); });
    connect(m_copyCodeButton, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(m_night.code()); });
    connect(replayButton, &QPushButton::clicked, this, &ManagersWindow::replayCode);
    connect(m_codeEdit, &QLineEdit::returnPressed, this, &ManagersWindow::replayCode);
    return box;
}

void ManagersWindow::refreshPool() {
    // A preset ticks sixteen boxes at once, and the window has just opened
    // when it first counts: count once, when the event loop is back.
    if (m_countQueued)
        return;
    m_countQueued = true;
    QTimer::singleShot(0, this, &ManagersWindow::countPool);
}

void ManagersWindow::countPool() {
    m_countQueued = false;
    // The draw of a reveal still running keeps its source till it lands.
    if (!isRevealing())
        m_night.setSource(m_nationsButton->isChecked() ? m_sources.nations()
                                                       : m_sources.divisions());
    const LeagueProblem problem = m_night.sourceProblem();
    m_poolLabel->setText(problem ? leagueProblemText(problem)
                                 : tr("%n club(s) to draw from, those left out not counted.", "",
                                      m_night.clubsToDrawFrom()));
    refreshSetup();
}

void ManagersWindow::startDraw(bool again) {
    m_reveal->skip();
    say({});
    m_night.setSource(m_nationsButton->isChecked() ? m_sources.nations() : m_sources.divisions());
    m_night.setWords(m_wordsEdit->text());
    if (const LeagueProblem problem = again ? m_night.drawAgain() : m_night.draw()) {
        say(leagueProblemText(problem));
        return;
    }
    showDraw();
}

void ManagersWindow::replayCode() {
    m_reveal->skip();
    say({});
    if (const LeagueProblem problem = m_night.replay(m_codeEdit->text())) {
        say(leagueProblemText(problem));
        return;
    }
    if (!m_night.rowsDropped().isEmpty())
        say(tr("The code is for %n manager(s), so these rows were removed: %1", "",
               m_night.rowCount())
                .arg(m_night.rowsDropped().join(QStringLiteral(", "))));
    showDraw();
}

void ManagersWindow::showDraw() {
    // The code would tell every club before it lands.
    m_codeEdit->clear();
    m_proofLabel->clear();
    const CandidatePool all = m_night.source().pool(m_lookup.catalogue());
    CandidatePool pool;
    for (const Club& club : all.entries())
        if (!m_night.leaveOut().contains(club))
            pool.add(club);
    m_model->reload();
    m_reveal->start(std::move(pool), m_night.drawnRows());
    updateButtons();
}

bool ManagersWindow::again() const {
    return std::any_of(m_night.rows().begin(), m_night.rows().end(),
                       [](const LeagueRow& row) { return row.kept && row.club; });
}

void ManagersWindow::refreshSetup() {
    if (!isRevealing())
        m_fair->refresh(again());
}

void ManagersWindow::finishReveal() {
    m_codeEdit->setText(m_night.code());
    // Round, words and how far the draw proves itself: shown once it landed.
    QStringList proof = m_night.proofLines();
    proof.removeLast(); // the code has a field of its own
    if (m_night.round() > 1)
        proof.prepend(LeagueText::roundLine(m_night.round()));
    m_proofLabel->setText(proof.join(u'\n'));
    updateButtons();
    refreshPool();
    Q_EMIT revealFinished();
}

void ManagersWindow::leaveOutRowClub(int row) {
    const LeagueRow& r = m_night.rows()[static_cast<std::size_t>(row)];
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
    const bool landed = idle && !m_night.code().isEmpty();
    m_rows->setState(!idle, m_leftOut->canChange());
    m_drawAgainButton->setEnabled(idle && std::any_of(m_night.rows().begin(), m_night.rows().end(),
                                                      [](const LeagueRow& r) { return r.club; }));
    m_skipButton->setEnabled(!idle);
    m_skipShortcut->setEnabled(!idle);
    m_copyResultButton->setEnabled(landed);
    m_copyCodeButton->setEnabled(landed);
    m_undoAction->setEnabled(idle && m_undo->canUndo());
    m_redoAction->setEnabled(idle && m_undo->canRedo());
    m_undoAction->setText(m_undo->canUndo() ? tr("&Undo %1").arg(m_undo->undoText()) : tr("&Undo"));
    m_redoAction->setText(m_undo->canRedo() ? tr("&Redo %1").arg(m_undo->redoText()) : tr("&Redo"));
}

void ManagersWindow::say(const QString& message) {
    m_messageLabel->setText(message);
    m_messageLabel->setVisible(!message.isEmpty());
}

} // namespace clubdraw
