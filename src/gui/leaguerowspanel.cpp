// SPDX-License-Identifier: GPL-3.0-or-later
#include "leaguerowspanel.h"

#include "functioncommand.h"
#include "leaguerowsmodel.h"
#include "maskedworddelegate.h"
#include "widgethelpers.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QUndoStack>

namespace clubdraw {

namespace {

// Enter presses it, as in the other windows.
} // namespace

// Builds the table, its column sizing and a column of seven buttons beside it, then ties the
// buttons and the window's keys to the same private methods, so the reveal guard in each method
// covers both ways in.
LeagueRowsPanel::LeagueRowsPanel(LeagueRowsModel* model, QUndoStack* undo, QWidget* parent)
    : QGroupBox(tr("Managers"), parent), m_model(model), m_undo(undo) {
    setObjectName(QStringLiteral("managersGroup"));
    auto* layout = new QGridLayout(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("managersTable"));
    m_table->setAccessibleName(tr("Managers and their clubs"));
    m_table->setModel(m_model);
    // The delegate is parented to the table, so it is deleted with it.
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
    // Every column fits its content except Division, which takes whatever width is left.
    header->setSectionResizeMode(LeagueRowsModel::DivisionColumn, QHeaderView::Stretch);
    header->setMinimumSectionSize(60);
    m_table->setMinimumWidth(620);
    // Rows as tight as the text, as the division window's lists are.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    // The bold font is taken from the panel's own font, so landed rows keep its family and size;
    // the model only stores it.
    QFont bold = font();
    bold.setBold(true);
    m_model->setBoldFont(bold);
    // The table spans grid rows 0 to 7 of column 0, and the seven buttons fill rows 0 to 6 of
    // column 1.
    layout->addWidget(m_table, 0, 0, 8, 1);

    m_addButton = makeButton(this, QStringLiteral("addManagerButton"), tr("Add"),
                             tr("Add a manager at the end (Insert)"));
    m_renameButton = makeButton(this, QStringLiteral("renameManagerButton"), tr("Rename"),
                                tr("Rename the highlighted manager (F2)"));
    m_removeButton = makeButton(this, QStringLiteral("removeManagerButton"), tr("Remove"),
                                tr("Remove the highlighted manager (Delete)"));
    m_upButton = makeButton(this, QStringLiteral("moveUpButton"), tr("Move up"),
                            tr("Move the highlighted manager up (Ctrl+Up)"));
    m_downButton = makeButton(this, QStringLiteral("moveDownButton"), tr("Move down"),
                              tr("Move the highlighted manager down (Ctrl+Down)"));
    m_leaveOutRowButton =
        makeButton(this, QStringLiteral("leaveOutRowButton"), tr("Leave this club out"),
                   tr("Leave the highlighted manager's club out of every draw from now on"));
    m_showLeftOutButton =
        makeButton(this, QStringLiteral("showLeftOutButton"), tr("Clubs left out…"), QString());
    m_showLeftOutButton->setCheckable(true);
    int row = 0;
    for (QPushButton* button : {m_addButton, m_renameButton, m_removeButton, m_upButton,
                                m_downButton, m_leaveOutRowButton, m_showLeftOutButton})
        layout->addWidget(button, row++, 1);
    // Here row is 7, one past the last button, so the spare height goes below the buttons and they
    // stay packed at the top.
    layout->setRowStretch(row, 1);

    // F3 does nothing in the panel itself; it only emits nextWordWanted for the owner to act on.
    addShortcut(QKeySequence(Qt::Key_Insert), [this] { addRow(); });
    addShortcut(QKeySequence(Qt::Key_F2), [this] { rename(); });
    addShortcut(QKeySequence(Qt::Key_F3), [this] { Q_EMIT nextWordWanted(); });
    addShortcut(QKeySequence(Qt::Key_Delete), [this] { removeRow(); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { moveRow(-1); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { moveRow(1); });
    connect(m_addButton, &QPushButton::clicked, this, &LeagueRowsPanel::addRow);
    connect(m_renameButton, &QPushButton::clicked, this, &LeagueRowsPanel::rename);
    connect(m_removeButton, &QPushButton::clicked, this, &LeagueRowsPanel::removeRow);
    connect(m_upButton, &QPushButton::clicked, this, [this] { moveRow(-1); });
    connect(m_downButton, &QPushButton::clicked, this, [this] { moveRow(1); });
    // The panel changes nothing here: it only emits the row, and only while no reveal runs and a
    // row is current.
    connect(m_leaveOutRowButton, &QPushButton::clicked, this, [this] {
        if (!m_revealing && currentRow() >= 0)
            Q_EMIT leaveOutWanted(currentRow());
    });
    // The selection model is the one that setModel made above; connecting before setModel would
    // tie the signal to the view's earlier selection model.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &LeagueRowsPanel::currentRowChanged);
}

void LeagueRowsPanel::addShortcut(const QKeySequence& keys, const std::function<void()>& slot) {
    // The window's own: they work wherever the focus is in it.
    auto* shortcut = new QShortcut(keys, this);
    // WindowShortcut fires wherever the focus is in the window, and giving connect the panel as
    // context ends the connection with the panel.
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, slot);
}

int LeagueRowsPanel::currentRow() const {
    // -1 means no current row, and every caller checks for row >= 0 before using it.
    return m_table->currentIndex().isValid() ? m_table->currentIndex().row() : -1;
}

void LeagueRowsPanel::setCurrentRow(int row) {
    m_table->setCurrentIndex(m_model->index(row, LeagueRowsModel::ManagerColumn));
}

// Stores the reveal flag that the slots check, then enables each button from the current row and
// the row count. With 3 rows and row 2 current, Move down is off because 2 + 1 < 3 fails, and
// Remove is on only while the count is above LeagueNight::minimumRows. Nothing in the panel calls
// this again when the current row moves; the owner gets currentRowChanged and must call it itself.
void LeagueRowsPanel::setState(bool revealing, bool canLeaveOut) {
    m_revealing = revealing;
    const int row = currentRow();
    const bool idle = !revealing;
    const int rows = m_model->rowCount();
    m_addButton->setEnabled(idle);
    m_renameButton->setEnabled(idle && row >= 0);
    m_removeButton->setEnabled(idle && row >= 0 && rows > LeagueNight::minimumRows);
    m_upButton->setEnabled(idle && row > 0);
    m_downButton->setEnabled(idle && row >= 0 && row + 1 < rows);
    m_leaveOutRowButton->setEnabled(
        idle && canLeaveOut && row >= 0 &&
        !m_model->index(row, LeagueRowsModel::ClubColumn).data().toString().isEmpty());
}

void LeagueRowsPanel::editWord(int row) {
    // The row is made current and the table focused first, so the editor opens on the highlighted
    // row with keyboard focus; edit() opens nothing if the model does not flag the cell as
    // editable.
    setCurrentRow(row);
    m_table->setFocus();
    m_table->edit(m_model->index(row, LeagueRowsModel::WordColumn));
}

void LeagueRowsPanel::addRow() {
    if (m_revealing)
        return;
    //: Undo entry
    m_undo->push(new FunctionCommand(
        tr("Add a manager"),
        [this] {
            // QUndoStack::push calls the command's redo at once, so the row is added, and made
            // current, during the push.
            setCurrentRow(m_model->addRow());
            return true;
        },
        [this] { m_model->removeRow(m_model->rowCount() - 1); }));
    // Emitted once, after the push; neither the redo nor the undo function emits it.
    Q_EMIT rowsChanged();
}

void LeagueRowsPanel::removeRow() {
    const int row = currentRow();
    if (row < 0 || m_revealing)
        return;
    // Checked before pushing, so a removal the league night would refuse leaves no undo entry.
    if (m_model->rowCount() <= LeagueNight::minimumRows) {
        Q_EMIT problem(leagueProblemText(LeagueProblem(LeagueProblem::Kind::TooFewRows)));
        return;
    }
    // The row is copied before removal and captured by value, so undo can put back the same
    // manager with all its fields.
    const LeagueRow removed = m_model->night().rows()[static_cast<std::size_t>(row)];
    //: Undo entry: %1 is the manager's name
    m_undo->push(new FunctionCommand(
        tr("Remove %1").arg(removed.manager),
        [this, row] {
            m_model->removeRow(row);
            // The current row stays at the same index, or moves to the new last row: removing row
            // 4 of 5 leaves 4 rows, and min(4, 3) is 3.
            setCurrentRow(std::min(row, m_model->rowCount() - 1));
            return true;
        },
        [this, row, removed] {
            m_model->insertRow(row, removed);
            setCurrentRow(row);
        }));
    Q_EMIT rowsChanged();
}

void LeagueRowsPanel::moveRow(int by) {
    const int row = currentRow();
    const int to = row + by;
    // Moving up from row 0 gives -1 and moving down from the last row gives rowCount(); both are
    // rejected before anything is pushed.
    if (row < 0 || m_revealing || to < 0 || to >= m_model->rowCount())
        return;
    //: Undo entry: %1 is the manager's name
    m_undo->push(new FunctionCommand(
        tr("Move %1").arg(m_model->index(row, LeagueRowsModel::ManagerColumn).data().toString()),
        [this, row, to] {
            m_model->moveRow(row, to);
            setCurrentRow(to);
            return true;
        },
        [this, row, to] {
            // Undo moves the row from `to` back to `row` and makes it current there again.
            m_model->moveRow(to, row);
            setCurrentRow(row);
        }));
    Q_EMIT rowsChanged();
}

void LeagueRowsPanel::rename() {
    if (currentRow() < 0 || m_revealing)
        return;
    m_table->setFocus();
    // The editor always opens on the Manager column, whichever column is current.
    m_table->edit(m_model->index(currentRow(), LeagueRowsModel::ManagerColumn));
}

} // namespace clubdraw
