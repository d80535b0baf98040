// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace clubdraw {

// Values given as "NAME=VALUE", one per manager, as --word and --seal take
// them: by row, empty for a manager without one.
struct ManagerValues {
    QStringList byRow;
    QString problem; // why they cannot be read; empty when they can
};

// A name may hold "=": the longest of `managers` that the text starts with,
// then "=", names the row. `option` names the option in a problem.
ManagerValues valuesByManager(const QStringList& managers, const QStringList& given,
                              const QString& option);

} // namespace clubdraw
