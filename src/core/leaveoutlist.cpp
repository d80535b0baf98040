// SPDX-License-Identifier: GPL-3.0-or-later
#include "leaveoutlist.h"

#include "cataloguelocation.h"
#include "cataloguereader.h"
#include "dataplaces.h"
#include "fingerprint.h"
#include "printable.h"
#include "runerror.h"
#include "wholefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace clubdraw {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool holdsLineEnd(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

// The quoting has no escape: a text with a double quote can only stand
// unquoted, where the reader takes it as written up to the next comma, with
// blanks at either end dropped and a quote at its start opening a quoted one.
bool standsUnquoted(const QString& text) {
    // The text must be non-empty, hold no comma, start with no quote and neither start nor end
    // with a blank, or the reader would split, trim or requote it. Ajax stands unquoted; " Ajax"
    // and "A,B" do not.
    return !text.isEmpty() && !text.contains(u',') && !isBlank(text.front()) &&
           text.front() != u'"' && !isBlank(text.back());
}

QString whyNotWritableText(const QString& text) {
    // A line end is refused first, since no quoting keeps it on one line. A quote is refused only
    // when the text cannot be written bare, since field() writes any text holding a quote
    // unquoted.
    if (holdsLineEnd(text))
        return LeaveOutList::tr("%1 holds a line end, and the list holds one club a line")
            .arg(printable(text));
    if (text.contains(u'"') && !standsUnquoted(text))
        return LeaveOutList::tr(
                   "%1 holds a double quote, which a quoted text cannot hold, and cannot stand "
                   "unquoted either")
            .arg(printable(text));
    return {};
}

// A field as its reader reads it back.
QByteArray field(const QString& text) {
    // A text with a quote goes out bare, which whyNotWritableText() has checked it can. Any other
    // is wrapped in quotes, so Ajax becomes "Ajax" and a comma or blank inside it is kept.
    if (text.contains(u'"'))
        return text.toUtf8();
    return '"' + text.toUtf8() + '"';
}

} // namespace

bool LeaveOutList::contains(const ClubIdentity& identity) const {
    return std::find(m_lines.begin(), m_lines.end(), identity) != m_lines.end();
}

bool LeaveOutList::add(const Club& club) {
    return add(clubIdentity(club));
}

bool LeaveOutList::add(const ClubIdentity& identity) {
    // The duplicate test comes first, so adding a club already listed returns false without
    // checking whether it could be written.
    if (contains(identity))
        return false;
    if (const QString why = whyNotWritable(identity); !why.isEmpty())
        throw RunError(RunError::CannotLeaveOut,
                       //: %1 is the club, %2 its nation, %3 why
                       tr("%1 of %2 cannot be left out: %3")
                           .arg(printable(identity.name), printable(identity.nation), why));
    m_lines.push_back(identity);
    return true;
}

bool LeaveOutList::remove(const ClubIdentity& identity) {
    // add() keeps one line per club, so removing the first match removes the club entirely.
    const auto it = std::find(m_lines.begin(), m_lines.end(), identity);
    if (it == m_lines.end())
        return false;
    m_lines.erase(it);
    return true;
}

QString LeaveOutList::whyNotWritable(const ClubIdentity& identity) {
    // Only the name must be non-empty; an empty nation passes and is written as an empty quoted
    // field.
    if (identity.name.isEmpty())
        return tr("it has no name");
    QString why = whyNotWritableText(identity.nation);
    if (why.isEmpty())
        why = whyNotWritableText(identity.name);
    if (!why.isEmpty())
        return why;
    // Whatever else a text holds (a byte-order mark, a control): the line
    // written must read back as this club, or it is not written.
    const QByteArray line = field(identity.nation) + ',' + field(identity.name) + '\n';
    CatalogueReader reader{QByteArrayView(line), QString()};
    QStringList fields;
    try {
        // It must read back as exactly one line of two fields, equal to the nation and the name,
        // with nothing after it; a second line would mean the text split its line.
        if (reader.nextLine(fields) && fields.size() == 2 && fields[0] == identity.nation &&
            fields[1] == identity.name && !reader.nextLine(fields))
            return {};
    } catch (const RunError&) {
        // Unreadable as written: below.
    }
    return tr("its line would not read back as written");
}

std::vector<int> LeaveOutList::notFound(const CatalogueLookup& lookup) const {
    std::vector<int> lines;
    for (int i = 0; i < count(); ++i) {
        if (!lookup.contains(m_lines[static_cast<std::size_t>(i)]))
            lines.push_back(i);
    }
    return lines;
}

// Only lines the catalogue knows count, sorted and with duplicates dropped, so the result is the
// same whatever the line order and whatever lines the catalogue lacks.
std::uint16_t LeaveOutList::fingerprint(const CatalogueLookup& lookup) const {
    std::vector<ClubIdentity> found;
    for (const ClubIdentity& identity : m_lines) {
        if (lookup.contains(identity))
            found.push_back(identity);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    TextFingerprint fingerprint;
    for (const ClubIdentity& identity : found) {
        fingerprint.addText(identity.nation);
        fingerprint.addText(identity.name);
    }
    return fingerprint.result();
}

LeaveOutList LeaveOutList::parse(QByteArrayView bytes, const QString& source) {
    LeaveOutList list;
    CatalogueReader reader(bytes, source);
    QStringList fields;
    while (reader.nextLine(fields)) {
        const QString place = linePlace(source, reader.line());
        if (fields.size() != 2)
            throw RunError(RunError::MalformedLine,
                           //: %1 is where, such as "Line 3 of <file>"
                           tr("%1 holds %n text(s), not the two of \"Nation\",\"Club\"", nullptr,
                              static_cast<int>(fields.size()))
                               .arg(place));
        if (fields[1].isEmpty())
            throw RunError(RunError::MalformedLine, tr("%1 names no club").arg(place));
        const ClubIdentity club{fields[0], fields[1]};
        // Read, it could not be written back: the file is broken, not the list locked.
        if (const QString why = whyNotWritable(club); !why.isEmpty())
            throw RunError(RunError::MalformedLine,
                           //: %1 is where, such as "Line 3 of <file>"; %2 why
                           tr("%1 holds a club no line of the list can keep: %2").arg(place, why));
        // add() returns false for a club already read, so a repeated line in the file is dropped
        // without an error.
        list.add(club);
    }
    return list;
}

LeaveOutList LeaveOutList::read(const QString& path, Missing missing) {
    // A dangling symbolic link is not taken as a missing file: QFileInfo::exists() follows the
    // link and finds nothing, but the isSymLink() test sends it on to be read, so it fails as an
    // error instead of reading as empty.
    if (missing == Missing::IsEmpty && !QFileInfo(path).isSymLink() && !QFileInfo::exists(path))
        return {};
    const QByteArray bytes = readCappedFile(path, AcceptedFiles::RegularFilesOnly);
    return parse(QByteArrayView(bytes), shownPath(path));
}

QByteArray LeaveOutList::toBytes() const {
    QByteArray bytes;
    for (const ClubIdentity& identity : m_lines)
        bytes += field(identity.nation) + ',' + field(identity.name) + '\n';
    return bytes;
}

void LeaveOutList::save(const QString& path) const {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw RunError(RunError::FileUnreadable,
                       tr("Cannot make the folder %1").arg(shownPath(info.absolutePath())));
    writeWholeFile(path, toBytes());
}

LeaveOutFile::LeaveOutFile(QString path) : m_path(std::move(path)) {}

LeaveOutFile::~LeaveOutFile() = default;

QString LeaveOutFile::problem() const {
    return m_error ? m_error->oneLine() : QString();
}

void LeaveOutFile::read() {
    // Cleared before trying, so a failed reading leaves the list empty and the error set, as
    // list() and isReadable() report.
    m_list = {};
    m_error.reset();
    try {
        if (m_path.isEmpty())
#ifdef Q_OS_WIN
            throw RunError(RunError::FileUnreadable,
                           tr("You have no data folder of your own to keep the clubs left out "
                              "in: set LOCALAPPDATA to a full path"));
#else
            throw RunError(RunError::FileUnreadable,
                           tr("You have no data folder of your own to keep the clubs left out "
                              "in: set HOME, or XDG_DATA_HOME, to a full path"));
#endif
        m_list = LeaveOutList::read(m_path);
    } catch (const RunError& error) {
        // Kept for problem() and isReadable(), then rethrown so the caller sees the failure too.
        m_error = error;
        throw;
    }
}

template <typename Change> bool LeaveOutFile::change(Change&& apply) {
    // Reads afresh so the change applies to the file as it is now. apply() works on a copy, so if
    // it throws, or save() does, m_list keeps what was just read; nothing is saved when apply()
    // reports no change.
    read();
    LeaveOutList changed = m_list;
    if (!apply(changed))
        return false;
    changed.save(m_path);
    m_list = std::move(changed);
    return true;
}

bool LeaveOutFile::leaveOut(const ClubIdentity& club) {
    return change([&club](LeaveOutList& list) { return list.add(club); });
}

bool LeaveOutFile::putBack(const ClubIdentity& club) {
    return change([&club](LeaveOutList& list) { return list.remove(club); });
}

QString defaultLeaveOutPath() {
    return DataPlaces::ofThisRun().pathOf(DataFile::LeftOutList);
}

} // namespace clubdraw
