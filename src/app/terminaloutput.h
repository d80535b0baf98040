// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/club.h"

namespace clubdraw {
class LeagueNight;
}

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QJsonArray;
class QTextStream;

namespace clubdraw {

// Rows of a name and its counts, the names padded to one column.
void printTable(const std::vector<std::pair<QString, QString>>& rows, QTextStream& out,
                const char* indent = "");

// Each club on a line of its own with its division line, after its
// manager's name when the rows are named, then the draw's code; or all of
// them as one JSON array, each club with the code and, when named, its manager.
void printClubs(const LeagueNight& night, bool named, bool asJson, QTextStream& out);

// The array as indented JSON for a terminal: every hidden or control
// character in a text as \uNNNN, which reads back as the same text.
QString printableJson(const QJsonArray& array);

} // namespace clubdraw
