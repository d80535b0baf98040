// SPDX-License-Identifier: GPL-3.0-or-later
#include "leaguerowsmodel.h"

#include "core/nationselection.h"
#include "functioncommand.h"

#include <QUndoStack>

#include <algorithm>

namespace clubdraw {

// Shows a LeagueNight's rows as an editable table and keeps beside them one Pick per row, the
// reveal's flicker state. Each insert, remove, move and reset changes m_picks inside the same
// begin and end calls as the night, so the two stay index for index. Edits reach the night through
// setData; renames and keep ticks also go on the undo stack, words never do. The reveal drives
// startReveal, showPick and land or landAll, and a club shows as landed only when the row has one
// and its Pick is not waiting.
LeagueRowsModel::LeagueRowsModel(LeagueNight& night, QObject* parent)
    : QAbstractTableModel(parent), m_night(night),
      m_picks(static_cast<std::size_t>(night.rowCount())) {
    m_bold.setBold(true);
}

int LeagueRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_night.rowCount();
}

int LeagueRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LeagueRowsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const LeagueRow& row = m_night.rows()[static_cast<std::size_t>(index.row())];
    const Pick& pick = m_picks[static_cast<std::size_t>(index.row())];
    // For example, a row with a club that is still waiting shows the flickering pick instead of
    // its club, and cannot be kept yet.
    const bool landed = row.club && !pick.waiting;
    switch (index.column()) {
    case ManagerColumn:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return row.manager;
        break;
    case ClubColumn:
        if (role == Qt::DisplayRole)
            return pick.waiting ? pick.club : landed ? row.club->name : QString();
        if (role == Qt::FontRole && landed)
            return m_bold;
        break;
    case DivisionColumn:
        if (role == Qt::DisplayRole)
            return pick.waiting ? pick.division : landed ? divisionLine(*row.club) : QString();
        break;
    case WordColumn:
        // A word that is set shows as a fixed mask of eight characters, whatever its length; once
        // cleared, a landed row that is not kept shows the word its draw used.
        if (role == Qt::DisplayRole) {
            // Shown once its draw has landed; before, only that it is there.
            if (!row.word.isEmpty())
                return QString(8, QChar(0x25CF));
            return landed && !row.kept ? row.usedWord : QString();
        }
        // A screen reader hears only whether a word is in, never the word.
        if (role == Qt::AccessibleTextRole)
            return row.word.isEmpty() ? tr("No word from %1").arg(row.manager)
                                      : tr("%1's word is in").arg(row.manager);
        break;
    case SealColumn:
        // The typed seal wins; with none, a landed row that is not kept shows the seal its draw
        // used.
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return !row.seal.isEmpty() ? row.seal : landed && !row.kept ? row.usedSeal : QString();
        break;
    case KeepColumn:
        if (role == Qt::CheckStateRole)
            return row.kept ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::AccessibleTextRole)
            //: Accessible name of a row's keep box
            return tr("Keep %1's club").arg(row.manager);
        break;
    default:
        break;
    }
    return {};
}

QVariant LeagueRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ManagerColumn:
        return tr("Manager");
    case ClubColumn:
        return tr("Club");
    case DivisionColumn:
        return tr("Division");
    case KeepColumn:
        //: Column of the rows a new draw leaves as they are
        return tr("Keep");
    case WordColumn:
        //: Column of each manager's secret word for a fair draw
        return tr("Word");
    case SealColumn:
        //: Column of the seal a manager posted before their word
        return tr("Seal");
    default:
        return {};
    }
}

Qt::ItemFlags LeagueRowsModel::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const LeagueRow& row = m_night.rows()[static_cast<std::size_t>(index.row())];
    // Manager, word and seal cells take typing; clubs and divisions come only from draws.
    if (index.column() == ManagerColumn || index.column() == WordColumn ||
        index.column() == SealColumn)
        flags |= Qt::ItemIsEditable;
    // Only a club that has landed can be kept.
    if (index.column() == KeepColumn && row.club && hasLanded(index.row()))
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool LeagueRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    const int row = index.row();
    const LeagueRow& before = m_night.rows()[static_cast<std::size_t>(row)];
    LeagueProblem problem;
    if (index.column() == ManagerColumn && role == Qt::EditRole) {
        const QString old = before.manager;
        const QString name = value.toString();
        problem = m_night.renameRow(row, name);
        // The stored name is compared with the old one, so an edit that leaves it unchanged adds
        // no undo step; the redo repeats the name as typed.
        if (!problem && m_night.rows()[static_cast<std::size_t>(row)].manager != old)
            remember(
                tr("Rename %1").arg(old), [this, row, name] { m_night.renameRow(row, name); },
                [this, row, old] { m_night.renameRow(row, old); }, row);
    } else if (index.column() == KeepColumn && role == Qt::CheckStateRole) {
        const bool kept = value.value<Qt::CheckState>() == Qt::Checked;
        const bool was = before.kept;
        // A tick that changes nothing, such as one re-ticking a kept row, adds no undo step.
        problem = m_night.setKept(row, kept);
        //: Undo entry: a row's Keep box ticked or unticked
        if (!problem && kept != was)
            remember(
                tr("Keep %1's club").arg(before.manager),
                [this, row, kept] { m_night.setKept(row, kept); },
                [this, row, was] { m_night.setKept(row, was); }, row);
    } else if (index.column() == WordColumn && role == Qt::EditRole) {
        // Never in the undo history: it would show the word again.
        m_night.setWord(row, value.toString());
    } else if (index.column() == SealColumn && role == Qt::EditRole) {
        problem = m_night.setSeal(row, value.toString());
    } else {
        return false;
    }
    if (problem) {
        Q_EMIT refused(problem);
        return false;
    }
    rowChanged(row);
    // Only word and seal edits announce wordsChanged; a rename or keep leaves them as they were.
    if (index.column() == WordColumn || index.column() == SealColumn)
        Q_EMIT wordsChanged();
    return true;
}

// With no undo stack nothing is recorded. QUndoStack::push runs redo at once, so the change
// setData already made is applied a second time with the same value. Both directions then refresh
// the row, but only if it still exists, since rows may have been removed in between.
void LeagueRowsModel::remember(const QString& text, const std::function<void()>& redo,
                               const std::function<void()>& undo, int row) {
    if (!m_undo)
        return;
    const auto shown = [this, row] {
        if (row < rowCount())
            rowChanged(row);
    };
    m_undo->push(new FunctionCommand(
        text,
        [redo, shown] {
            redo();
            shown();
            return true;
        },
        [undo, shown] {
            undo();
            shown();
        }));
}

void LeagueRowsModel::insertRow(int at, LeagueRow row) {
    // Out-of-range positions are clamped: inserting at 9 with 5 rows appends at 5, and at -2
    // inserts at 0.
    at = std::clamp(at, 0, m_night.rowCount());
    beginInsertRows({}, at, at);
    m_night.insertRow(at, std::move(row));
    m_picks.insert(m_picks.begin() + at, Pick{});
    endInsertRows();
}

int LeagueRowsModel::addRow() {
    const int row = m_night.rowCount();
    beginInsertRows({}, row, row);
    m_night.addRow();
    m_picks.emplace_back();
    endInsertRows();
    return row;
}

LeagueProblem LeagueRowsModel::removeRow(int row) {
    if (row < 0 || row >= m_night.rowCount())
        return {};
    // At the minimum the removal is refused before the view hears of it; an out-of-range row
    // returns a default-constructed problem.
    if (m_night.rowCount() <= LeagueNight::minimumRows)
        return LeagueProblem(LeagueProblem::Kind::TooFewRows);
    beginRemoveRows({}, row, row);
    LeagueProblem problem = m_night.removeRow(row);
    m_picks.erase(m_picks.begin() + row);
    endRemoveRows();
    return problem;
}

bool LeagueRowsModel::moveRow(int from, int to) {
    if (from < 0 || to < 0 || from >= m_night.rowCount() || to >= m_night.rowCount() || from == to)
        return false;
    // Qt counts the destination before the move.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    m_night.moveRow(from, to);
    Pick moved = std::move(m_picks[static_cast<std::size_t>(from)]);
    m_picks.erase(m_picks.begin() + from);
    m_picks.insert(m_picks.begin() + to, std::move(moved));
    endMoveRows();
    return true;
}

void LeagueRowsModel::reload() {
    beginResetModel();
    // Every row comes back landed with an empty pick, with the night's rows taken as they now
    // stand.
    m_picks.assign(static_cast<std::size_t>(m_night.rowCount()), Pick{});
    endResetModel();
}

void LeagueRowsModel::refreshRows() {
    // One dataChanged spans the whole table; an empty table gets none, as its last index would be
    // invalid.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void LeagueRowsModel::startReveal(const std::vector<int>& rows) {
    for (const int row : rows) {
        // Waiting with an empty club and division, so those cells blank out until the first pick
        // is shown and the Keep box stops being checkable.
        m_picks[static_cast<std::size_t>(row)] = Pick{true, {}, {}};
        rowChanged(row);
    }
}

void LeagueRowsModel::showPick(int row, const QString& club, const QString& division) {
    Pick& pick = m_picks[static_cast<std::size_t>(row)];
    pick.club = club;
    pick.division = division;
    Q_EMIT dataChanged(index(row, ClubColumn), index(row, DivisionColumn));
}

void LeagueRowsModel::land(int row) {
    // A fresh Pick is not waiting, so the row now shows the night's club in bold.
    m_picks[static_cast<std::size_t>(row)] = Pick{};
    rowChanged(row);
}

void LeagueRowsModel::landAll() {
    // One change for every row: a skip over a thousand rows stays quick.
    for (Pick& pick : m_picks)
        pick = Pick{};
    refreshRows();
}

bool LeagueRowsModel::hasLanded(int row) const {
    return !m_picks[static_cast<std::size_t>(row)].waiting;
}

void LeagueRowsModel::rowChanged(int row) {
    Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

} // namespace clubdraw
