// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

#include <functional>

class QPushButton;
class QTableView;
class QUndoStack;

namespace clubdraw {

class LeagueRowsModel;

// The managers' rows and what changes them: the table, its buttons and
// the window's keys for them. Each change is a step on the undo stack.
class LeagueRowsPanel : public QGroupBox {
    Q_OBJECT
public:
    LeagueRowsPanel(LeagueRowsModel* model, QUndoStack* undo, QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }
    QPushButton* showLeftOutButton() const { return m_showLeftOutButton; }
    int currentRow() const;
    void setCurrentRow(int row);
    // While a reveal runs nothing changes the rows; a club is left out only
    // through a list that can be written.
    void setState(bool revealing, bool canLeaveOut);
    // Opens the masked field for the row's word.
    void editWord(int row);

Q_SIGNALS:
    // Added, removed or moved: the code no longer describes the rows.
    void rowsChanged();
    void leaveOutWanted(int row);
    void nextWordWanted();
    void problem(const QString& message);
    void currentRowChanged();

private:
    void addShortcut(const QKeySequence& keys, const std::function<void()>& slot);
    void addRow();
    void removeRow();
    void moveRow(int by);
    void rename();

    LeagueRowsModel* m_model;
    QUndoStack* m_undo;
    bool m_revealing = false;
    QTableView* m_table = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_renameButton = nullptr;
    QPushButton* m_removeButton = nullptr;
    QPushButton* m_upButton = nullptr;
    QPushButton* m_downButton = nullptr;
    QPushButton* m_leaveOutRowButton = nullptr;
    QPushButton* m_showLeftOutButton = nullptr;
};

} // namespace clubdraw
