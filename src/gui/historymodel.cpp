// SPDX-License-Identifier: GPL-3.0-or-later
#include "historymodel.h"

#include <QLocale>

namespace clubdraw {

HistoryModel::HistoryModel(QObject* parent) : QAbstractTableModel(parent) {}

// A reset, because the whole history is replaced at once. Views drop their selection and current
// row.
void HistoryModel::setHistory(LeagueHistory history) {
    beginResetModel();
    m_history = std::move(history);
    endResetModel();
}

// No bounds check here: `row` must lie within rowCount().
const HistoryEntry& HistoryModel::entry(int row) const {
    return m_history.entries()[static_cast<std::size_t>(row)];
}

// A flat table: only the invisible root has rows and columns.
int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_history.entries().size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    // checkIndex turns away indices of another model or out of range before entry() indexes the
    // list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const HistoryEntry& e = entry(index.row());
    // The tooltip is the same in every column: the draw's whole result text, trimmed.
    if (role == Qt::ToolTipRole)
        return e.resultText().trimmed();
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case TimeColumn:
        // The stored time is converted to local time and formatted in the current default locale's
        // short form.
        return QLocale().toString(e.time.toLocalTime(), QLocale::ShortFormat);
    case RoundColumn:
        return e.round;
    case ClubsColumn: {
        QStringList clubs;
        for (const HistoryRow& row : e.rows)
            //: A manager and the club drawn, in the history's list of a draw's clubs
            clubs << tr("%1: %2").arg(row.manager, row.club.name);
        //: Between the managers of a draw in the history
        return clubs.join(tr("; "));
    }
    case CodeColumn:
        return e.code;
    }
    return {};
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display headers have text. The model gives rows no header text.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case TimeColumn:
        //: Column of the history: when the draw was made
        return tr("Time");
    case RoundColumn:
        return tr("Round");
    case ClubsColumn:
        return tr("Managers and clubs");
    case CodeColumn:
        return tr("Code");
    }
    return {};
}

} // namespace clubdraw
