// SPDX-License-Identifier: GPL-3.0-or-later
#include "runerror.h"

#include "printable.h"

#include <algorithm>

namespace clubdraw {

// what() carries the number and its text as translated when the error is built; message() and
// oneLine() look the text up again each time they are called, so they follow the language of that
// moment.
RunError::RunError(int number, QString where, QStringList places)
    : std::runtime_error(
          QStringLiteral("Run-time error %1: %2").arg(number).arg(textOf(number)).toStdString()),
      m_number(number), m_where(std::move(where)), m_places(std::move(places)) {}

QString RunError::textOf(int number) {
    // Names that share a number fall into one case and share its text: TooManyClubs is 6, like
    // FlagOutOfRange, so it reads "Overflow". Unexpected (0) and any number not listed take the
    // default text.
    switch (number) {
    case CannotLeaveOut:
        return tr("Invalid procedure call or argument");
    case FlagOutOfRange:
        return tr("Overflow");
    case FileTooLarge:
        return tr("Out of memory");
    case FileNotFound:
        return tr("File not found");
    case MalformedLine:
        return tr("Bad record length");
    case FileEndsInsideRecord:
        return tr("Input past end of file");
    case FileUnreadable:
        return tr("Path/File access error");
    default:
        return tr("Application-defined or object-defined error");
    }
}

QString RunError::message() const {
    //: The error box; the number stays as it is, so reports and searches find it
    QString m = tr("Run-time error '%1':\n\n%2").arg(m_number).arg(text());
    if (!m_where.isEmpty())
        m += QStringLiteral("\n\n") + m_where;
    // The box lists at most placesShown places: with 7 places it shows the first 5, then "and 2
    // more".
    for (qsizetype i = 0; i < std::min<qsizetype>(m_places.size(), placesShown); ++i)
        m += u'\n' + m_places[i];
    if (m_places.size() > placesShown)
        m += u'\n' + tr("and %n more", nullptr, int(m_places.size() - placesShown));
    return m;
}

QString RunError::oneLine() const {
    //: A line on the terminal; the number stays as it is
    QString line = tr("run-time error %1: %2").arg(m_number).arg(text());
    // Unlike the box, the line keeps every place, joined by "; " after `where`: "X" with places a
    // and b gives "X a; b". With neither, no parentheses are added.
    QString where = m_where;
    if (!m_places.isEmpty())
        where += u' ' + m_places.join(QStringLiteral("; "));
    if (!where.isEmpty())
        line += QStringLiteral(" (") + printable(where) + QLatin1Char(')');
    return line;
}

} // namespace clubdraw
