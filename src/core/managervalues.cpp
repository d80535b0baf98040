// SPDX-License-Identifier: GPL-3.0-or-later
#include "managervalues.h"

#include "seedwords.h"

namespace clubdraw {

// Every '=' in a text is tried as the end of the name against every manager, and a longer match
// replaces a shorter one. With managers Ann and Ann=B, the text Ann=B=x names Ann=B with the value
// x.
ManagerValues valuesByManager(const QStringList& managers, const QStringList& given, bool seals) {
    ManagerValues values;
    values.byRow = QStringList(managers.size());
    const auto refuse = [&](LeagueProblem::Kind kind, const QString& name) {
        values.problem = LeagueProblem(kind, name);
        values.problem.aboutSeal = seals;
        return values;
    };
    for (const QString& text : given) {
        qsizetype row = -1;
        qsizetype nameLength = -1;
        for (qsizetype i = 0; i < managers.size(); ++i) {
            for (qsizetype at = text.indexOf(u'='); at >= 0; at = text.indexOf(u'=', at + 1)) {
                if (at > nameLength && normalisedName(text.left(at)) == managers[i]) {
                    row = i;
                    nameLength = at;
                }
            }
        }
        if (row < 0)
            return refuse(LeagueProblem::Kind::NoSuchManager, text);
        // The first refusal returns at once, with the values met so far left in byRow.
        if (!values.byRow[row].isEmpty())
            return refuse(LeagueProblem::Kind::GivenTwice, managers[row]);
        values.byRow[row] = text.mid(nameLength + 1);
    }
    return values;
}

} // namespace clubdraw
