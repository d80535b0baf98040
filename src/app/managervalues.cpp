// SPDX-License-Identifier: GPL-3.0-or-later
#include "managervalues.h"

#include "core/seedwords.h"

#include <QCoreApplication>

namespace clubdraw {

// Each given text is tried at every "=" against every manager, and the match with the latest "="
// wins, so a name holding "=" beats a shorter name that begins it. Example: with managers "a" and
// "a=b" (both normalising unchanged), the text "a=b=c" matches "a" at index 1 and "a=b" at index
// 3, so the row is that of "a=b" and the value is "c".
ManagerValues valuesByManager(const QStringList& managers, const QStringList& given,
                              const QString& option) {
    ManagerValues values;
    // One empty string per manager to start with, so a manager given no value keeps an empty entry
    // in its row.
    values.byRow = QStringList(managers.size());
    for (const QString& text : given) {
        qsizetype row = -1;
        qsizetype nameLength = -1;
        for (qsizetype i = 0; i < managers.size(); ++i) {
            for (qsizetype at = text.indexOf(u'='); at >= 0; at = text.indexOf(u'=', at + 1)) {
                // The strict "at > nameLength" keeps only a later "=" than the best found so far,
                // across all managers.
                if (at > nameLength && normalisedName(text.left(at)) == managers[i]) {
                    row = i;
                    nameLength = at;
                }
            }
        }
        if (row < 0) {
            values.problem = QCoreApplication::translate("ManagerValues",
                                                         "--%1 %2 names no manager of the draw: "
                                                         "give NAME=VALUE with a --manager's name")
                                 .arg(option, text);
            return values;
        }
        // An empty stored value counts as unset, so "NAME=" followed by "NAME=VALUE" is not
        // reported as twice.
        if (!values.byRow[row].isEmpty()) {
            values.problem =
                QCoreApplication::translate("ManagerValues", "--%1 is given twice for %2")
                    .arg(option, managers[row]);
            return values;
        }
        // Everything after the chosen "=" is the value; it may be empty and may hold further "=".
        values.byRow[row] = text.mid(nameLength + 1);
    }
    return values;
}

} // namespace clubdraw
