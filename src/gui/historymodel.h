// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/leaguehistory.h"

#include <QAbstractTableModel>

namespace clubdraw {

// The league's past draws as a table, newest first.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Holds one LeagueHistory by value and shows it to Qt item views as a table whose columns
    // follow this enum, with ColumnCount last as their count. setHistory swaps in a whole history
    // at once, and entry(row) gives other code the HistoryEntry behind a source row.
    enum Column { TimeColumn, RoundColumn, ClubsColumn, CodeColumn, ColumnCount };

    explicit HistoryModel(QObject* parent = nullptr);

    // Every row afresh.
    void setHistory(LeagueHistory history);
    const LeagueHistory& history() const { return m_history; }
    const HistoryEntry& entry(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    LeagueHistory m_history;
};

} // namespace clubdraw
