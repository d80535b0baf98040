// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/leaguenight.h"

#include <QAbstractTableModel>
#include <QFont>

#include <functional>
#include <vector>

class QUndoStack;

namespace clubdraw {

// The league night's rows as a table: the manager, Keep, the word and the
// seal are edited here,
// through the league night's rules. While a reveal runs, the rows still to
// land show what flickers instead of their club.
class LeagueRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ManagerColumn,
        ClubColumn,
        DivisionColumn,
        KeepColumn,
        WordColumn, // masked until the draw that used it has landed
        SealColumn,
        ColumnCount
    };

    explicit LeagueRowsModel(LeagueNight& night, QObject* parent = nullptr);
    const LeagueNight& night() const { return m_night; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The row changes, through the league night.
    int addRow();
    LeagueProblem removeRow(int row);
    void insertRow(int at, LeagueRow row);
    bool moveRow(int from, int to);
    // After the league night drew or replayed: every row afresh.
    void reload();
    // After the league night changed rows in place (a club left out is kept no more).
    void refreshRows();
    // Renames and Keep become steps that can be undone there.
    void setUndoStack(QUndoStack* undo) { m_undo = undo; }
    // Which club the landed ones are shown in.
    void setBoldFont(const QFont& font) { m_bold = font; }

    // The reveal: `rows` wait to land, each showing its picks until then.
    void startReveal(const std::vector<int>& rows);
    void showPick(int row, const QString& club, const QString& division);
    void land(int row);
    void landAll();
    bool hasLanded(int row) const;

Q_SIGNALS:
    // A rename, a Keep or a seal that the league night refused.
    void refused(const LeagueProblem& problem);
    // A row's word or seal changed: the turn moves on.
    void wordsChanged();

private:
    struct Pick {
        bool waiting = false;
        QString club;
        QString division;
    };

    void rowChanged(int row);
    void remember(const QString& text, const std::function<void()>& redo,
                  const std::function<void()>& undo, int row);

    LeagueNight& m_night;
    std::vector<Pick> m_picks; // by row
    QFont m_bold;
    QUndoStack* m_undo = nullptr;
};

} // namespace clubdraw
