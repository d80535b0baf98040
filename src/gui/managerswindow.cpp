// SPDX-License-Identifier: GPL-3.0-or-later
#include "managerswindow.h"

#include "fairdrawbox.h"
#include "leaguerowsmodel.h"
#include "leftoutpanel.h"
#include "maskedworddelegate.h"
#include "pushbutton.h"
#include "sealdialog.h"
#include "widgethelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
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

} // namespace

ManagersWindow::ManagersWindow(const Catalogue& catalogue, RandomSource& random, SteadyClock clock,
                               Sources sources, const QString& leaveOutPath, QWidget* parent)
    : SecondaryWindow(parent), m_lookup(catalogue), m_night(m_lookup), m_random(random),
      m_sources(std::move(sources)), m_schedule(std::move(clock)), m_timer(new QTimer(this)) {
    setObjectName(QStringLiteral("managersWindow"));
    //: Title of the window where several managers draw a club each
    setWindowTitle(tr("Several managers"));
    setFont(msSansSerif());
    m_model = new LeagueRowsModel(m_night, this);
    m_leftOut = new LeftOutPanel(m_lookup, leaveOutPath, this);
    m_leftOut->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_leftOut->notice());
    layout->addWidget(buildManagers(), 1);
    layout->addWidget(buildSource());
    m_fair = new FairDrawBox(m_night, this);
    layout->addWidget(m_fair);
    layout->addWidget(buildDraw());
    layout->addWidget(m_leftOut, 1);
    m_night.setLeaveOut(m_leftOut->list());
    connect(m_leftOut, &LeftOutPanel::changed, this, &ManagersWindow::leftOutChanged);
    connect(m_leftOut, &LeftOutPanel::problem, this, &ManagersWindow::say);
    connect(m_model, &LeagueRowsModel::refused, this,
            [this](const LeagueProblem& problem) { say(leagueProblemText(problem)); });
    connect(m_model, &LeagueRowsModel::wordsChanged, this, &ManagersWindow::refreshSetup);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ManagersWindow::refreshSetup);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &ManagersWindow::refreshSetup);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, &ManagersWindow::refreshSetup);
    connect(m_fair, &FairDrawBox::publicValueChanged, this,
            [this](const QString& value) { m_night.setPublicValue(value); });
    connect(m_fair, &FairDrawBox::sealWanted, this, [this] {
        const int row = std::max(currentRow(), 0);
        auto* dialog = new SealDialog(m_night.nextSetupCode(again()),
                                      m_night.rows()[static_cast<std::size_t>(row)].manager, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    // Single-shot and re-armed, as the draw windows' reveals are.
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ManagersWindow::advanceReveal);
    // Qt deletes a closed window only later; its timer must not tick till then.
    connect(this, &SecondaryWindow::closed, m_timer, &QTimer::stop);
    refreshPool();
    setCurrentRow(0);
    m_table->setFocus();
}

ManagersWindow::~ManagersWindow() = default;

bool ManagersWindow::isRevealing() const {
    return !m_revealRows.empty();
}

void ManagersWindow::addShortcut(const QKeySequence& keys, const std::function<void()>& slot) {
    // The window's own: they work wherever the focus is in it.
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, slot);
}

QWidget* ManagersWindow::buildManagers() {
    auto* box = new QGroupBox(tr("Managers"), this);
    box->setObjectName(QStringLiteral("managersGroup"));
    auto* layout = new QGridLayout(box);
    m_table = new QTableView(box);
    m_table->setObjectName(QStringLiteral("managersTable"));
    m_table->setAccessibleName(tr("Managers and their clubs"));
    m_table->setModel(m_model);
    m_table->setItemDelegateForColumn(LeagueRowsModel::WordColumn, new MaskedWordDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // F2 is a shortcut of the window's: it renames from any column.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked);
    m_table->verticalHeader()->hide();
    m_table->setTabKeyNavigation(false);
    QHeaderView* header = m_table->horizontalHeader();
    //: Accessible name of the table's row of column titles
    header->setAccessibleName(tr("Columns"));
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(LeagueRowsModel::DivisionColumn, QHeaderView::Stretch);
    header->setMinimumSectionSize(60);
    m_table->setMinimumWidth(620);
    // Rows as tight as the text, as the division window's lists are.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    QFont bold = font();
    bold.setBold(true);
    m_model->setBoldFont(bold);
    layout->addWidget(m_table, 0, 0, 8, 1);

    m_addButton = makeButton(box, QStringLiteral("addManagerButton"), tr("Add"),
                             tr("Add a manager at the end (Insert)"));
    m_renameButton = makeButton(box, QStringLiteral("renameManagerButton"), tr("Rename"),
                                tr("Rename the highlighted manager (F2)"));
    m_removeButton = makeButton(box, QStringLiteral("removeManagerButton"), tr("Remove"),
                                tr("Remove the highlighted manager (Delete)"));
    m_upButton = makeButton(box, QStringLiteral("moveUpButton"), tr("Move up"),
                            tr("Move the highlighted manager up (Ctrl+Up)"));
    m_downButton = makeButton(box, QStringLiteral("moveDownButton"), tr("Move down"),
                              tr("Move the highlighted manager down (Ctrl+Down)"));
    m_leaveOutRowButton =
        makeButton(box, QStringLiteral("leaveOutRowButton"), tr("Leave this club out"),
                   tr("Leave the highlighted manager's club out of every draw from now on"));
    m_showLeftOutButton =
        makeButton(box, QStringLiteral("showLeftOutButton"), tr("Clubs left out…"));
    m_showLeftOutButton->setCheckable(true);
    int row = 0;
    for (QPushButton* button : {m_addButton, m_renameButton, m_removeButton, m_upButton,
                                m_downButton, m_leaveOutRowButton, m_showLeftOutButton})
        layout->addWidget(button, row++, 1);
    layout->setRowStretch(row, 1);

    const auto rename = [this] {
        if (currentRow() < 0 || isRevealing())
            return;
        m_table->setFocus();
        m_table->edit(m_model->index(currentRow(), LeagueRowsModel::ManagerColumn));
    };
    addShortcut(QKeySequence(Qt::Key_Insert), [this] { addManager(); });
    addShortcut(QKeySequence(Qt::Key_F2), rename);
    // The next manager's masked word field.
    addShortcut(QKeySequence(Qt::Key_F3), [this] {
        const int row = m_fair->nextWordRow(again());
        if (row < 0 || isRevealing())
            return;
        setCurrentRow(row);
        m_table->setFocus();
        m_table->edit(m_model->index(row, LeagueRowsModel::WordColumn));
    });
    addShortcut(QKeySequence(Qt::Key_Delete), [this] { removeManager(); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { moveManager(-1); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { moveManager(1); });
    connect(m_addButton, &QPushButton::clicked, this, &ManagersWindow::addManager);
    connect(m_renameButton, &QPushButton::clicked, this, rename);
    connect(m_removeButton, &QPushButton::clicked, this, &ManagersWindow::removeManager);
    connect(m_upButton, &QPushButton::clicked, this, [this] { moveManager(-1); });
    connect(m_downButton, &QPushButton::clicked, this, [this] { moveManager(1); });
    connect(m_leaveOutRowButton, &QPushButton::clicked, this, &ManagersWindow::leaveOutRowClub);
    connect(m_showLeftOutButton, &QPushButton::toggled, m_leftOut, &QWidget::setVisible);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ManagersWindow::updateButtons);
    return box;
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
    m_poolLabel = new QLabel(box);
    m_poolLabel->setObjectName(QStringLiteral("poolLabel"));
    m_poolLabel->setTextFormat(Qt::PlainText);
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
        tr("Optional: words agreed before the draw; the same words draw the same clubs"));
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

    m_proofLabel = new QLabel(box);
    m_proofLabel->setObjectName(QStringLiteral("proofLabel"));
    m_proofLabel->setTextFormat(Qt::PlainText);
    m_proofLabel->setWordWrap(true);
    layout->addWidget(m_proofLabel, 4, 0, 1, 4);

    m_messageLabel = new QLabel(box);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->hide();
    layout->addWidget(m_messageLabel, 3, 0, 1, 4);

    // Only while a reveal runs: otherwise Esc is the name editor's.
    m_skipShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(m_skipShortcut, &QShortcut::activated, this, &ManagersWindow::skipReveal);
    connect(m_drawButton, &QPushButton::clicked, this, [this] { startDraw(false); });
    connect(m_wordsEdit, &QLineEdit::returnPressed, this, [this] { startDraw(false); });
    connect(m_drawAgainButton, &QPushButton::clicked, this, [this] { startDraw(true); });
    connect(m_skipButton, &QPushButton::clicked, this, &ManagersWindow::skipReveal);
    connect(m_copyResultButton, &QPushButton::clicked, this, &ManagersWindow::copyResult);
    connect(m_copyCodeButton, &QPushButton::clicked, this, &ManagersWindow::copyCode);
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

void ManagersWindow::addManager() {
    if (isRevealing())
        return;
    setCurrentRow(m_model->addRow());
    m_codeEdit->clear();
}

void ManagersWindow::removeManager() {
    const int row = currentRow();
    if (row < 0 || isRevealing())
        return;
    if (const LeagueProblem problem = m_model->removeRow(row)) {
        say(leagueProblemText(problem));
        return;
    }
    m_codeEdit->clear();
    setCurrentRow(std::min(row, m_night.rowCount() - 1));
}

void ManagersWindow::moveManager(int by) {
    const int row = currentRow();
    if (row < 0 || isRevealing() || !m_model->moveRow(row, row + by))
        return;
    m_codeEdit->clear();
    setCurrentRow(row + by);
}

void ManagersWindow::startDraw(bool again) {
    skipReveal();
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
    skipReveal();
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
    m_revealPool = CandidatePool();
    const CandidatePool pool = m_night.source().pool(m_lookup.catalogue());
    for (const Club& club : pool.entries())
        if (!m_night.leaveOut().contains(club))
            m_revealPool.add(club);
    m_model->reload();
    m_revealRows.assign(m_night.drawnRows().begin(), m_night.drawnRows().end());
    m_model->startReveal(m_night.drawnRows());
    // Each row not kept lands in turn, as the draw windows' reveals land.
    m_schedule.start();
    m_timer->start(m_schedule.waitMs());
    updateButtons();
}

void ManagersWindow::advanceReveal() {
    if (m_revealRows.empty())
        return;
    const int row = m_revealRows.front();
    const RevealStep step = m_schedule.tick(m_revealPool, m_random);
    if (step.finished || !step.showsPick) {
        m_revealRows.pop_front();
        m_model->land(row);
        if (m_revealRows.empty()) {
            finishReveal();
            return;
        }
        m_schedule.start();
    } else {
        m_model->showPick(row, step.clubName, step.divisionLine);
    }
    m_timer->start(m_schedule.waitMs());
}

void ManagersWindow::skipReveal() {
    if (m_revealRows.empty())
        return;
    m_timer->stop();
    m_schedule.stop();
    m_revealRows.clear();
    m_model->landAll();
    finishReveal();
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

void ManagersWindow::leaveOutRowClub() {
    const int row = currentRow();
    if (row < 0 || isRevealing())
        return;
    const LeagueRow& r = m_night.rows()[static_cast<std::size_t>(row)];
    if (r.club)
        m_leftOut->leaveOut(clubIdentity(*r.club));
}

void ManagersWindow::leftOutChanged() {
    // A club left out is kept no more, however it was left out.
    m_night.setLeaveOut(m_leftOut->list());
    m_model->refreshRows();
    refreshPool();
    updateButtons();
}

void ManagersWindow::copyCode() {
    QApplication::clipboard()->setText(m_night.code());
}

void ManagersWindow::copyResult() {
    QApplication::clipboard()->setText(m_night.resultText());
}

int ManagersWindow::currentRow() const {
    return m_table->currentIndex().isValid() ? m_table->currentIndex().row() : -1;
}

void ManagersWindow::setCurrentRow(int row) {
    m_table->setCurrentIndex(m_model->index(row, LeagueRowsModel::ManagerColumn));
    updateButtons();
}

void ManagersWindow::updateButtons() {
    const int row = currentRow();
    const bool idle = !isRevealing();
    const bool landed = idle && !m_night.code().isEmpty();
    const bool hasClub = row >= 0 && m_night.rows()[static_cast<std::size_t>(row)].club;
    m_addButton->setEnabled(idle);
    m_renameButton->setEnabled(idle && row >= 0);
    m_removeButton->setEnabled(idle && row >= 0 && m_night.rowCount() > LeagueNight::minimumRows);
    m_upButton->setEnabled(idle && row > 0);
    m_downButton->setEnabled(idle && row >= 0 && row + 1 < m_night.rowCount());
    m_leaveOutRowButton->setEnabled(idle && m_leftOut->canChange() && hasClub);
    m_drawAgainButton->setEnabled(idle && std::any_of(m_night.rows().begin(), m_night.rows().end(),
                                                      [](const LeagueRow& r) { return r.club; }));
    m_skipButton->setEnabled(!idle);
    m_skipShortcut->setEnabled(!idle);
    m_copyResultButton->setEnabled(landed);
    m_copyCodeButton->setEnabled(landed);
}

void ManagersWindow::say(const QString& message) {
    m_messageLabel->setText(message);
    m_messageLabel->setVisible(!message.isEmpty());
}

} // namespace clubdraw
