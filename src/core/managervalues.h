// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "leagueproblem.h"

#include <QStringList>

namespace clubdraw {

// Values given as "NAME=VALUE", one per manager, as words and seals are
// given on the command line: by row, empty for a manager without one.
struct ManagerValues {
    QStringList byRow;
    LeagueProblem problem; // NoSuchManager or GivenTwice, or none
};

// A name may hold "=": the longest of `managers` that the text starts with,
// then "=", names the row. `seals` tells the problem what was given.
ManagerValues valuesByManager(const QStringList& managers, const QStringList& given,
                              bool seals = false);

} // namespace clubdraw
