// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cataloguelookup.h"
#include "club.h"
#include "runerror.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace clubdraw {

// The clubs a league has managed before and leaves out of its draws. Kept as
// a plain-text file, one club a line in the catalogue's quoting:
// "Nation","Club". A line that names no club of the catalogue in use stays,
// so a list shared between catalogues loses nothing.
class LeaveOutList {
    Q_DECLARE_TR_FUNCTIONS(LeaveOutList)

public:
    // Its clubs in line order, as (nation, club name).
    const std::vector<ClubIdentity>& lines() const { return m_lines; }
    int count() const { return static_cast<int>(m_lines.size()); }
    bool isEmpty() const { return m_lines.empty(); }

    bool contains(const Club& club) const { return contains(clubIdentity(club)); }
    bool contains(const ClubIdentity& identity) const;
    // Adds the club as the last line; false when it is there already. Throws
    // RunError CannotLeaveOut for a club no line of the file can hold (see
    // whyNotWritable()), so the list never holds what it cannot write.
    bool add(const Club& club);
    bool add(const ClubIdentity& identity);
    // Removes the club's line; false when it is not there.
    bool remove(const ClubIdentity& identity);

    // Why no line of the file can name the club, which its reader would then
    // refuse or read as another: a name holding a line end, or one with a
    // double quote that cannot stand unquoted either. Empty when it can.
    static QString whyNotWritable(const ClubIdentity& identity);

    // Indexes of the lines that name no club of the catalogue.
    std::vector<int> notFound(const CatalogueLookup& lookup) const;

    // Tells two lists apart in a draw code: only lines naming a club of the
    // catalogue count, in any order, since nothing else changes a draw.
    std::uint16_t fingerprint(const CatalogueLookup& lookup) const;

    // The list from a file's bytes, each line read as the catalogue reads its
    // fields and decoded as the catalogue decodes its lines. Blank lines are
    // skipped. Throws RunError naming `source` and the line: QuoteNeverClosed
    // for a quote not closed on its line, MalformedLine for a line that is not
    // two fields or names no club.
    static LeaveOutList parse(QByteArrayView bytes, const QString& source = {});

    // What read() makes of a file that is not there.
    enum class Missing {
        IsEmpty, // the window's own list, not made yet
        IsError, // a file named on the command line
    };
    // The same from the file. Throws RunError FileNotFound for a missing file
    // with Missing::IsError; FileUnreadable for anything but a regular file
    // (before it is opened: a FIFO would block) or one that cannot be read;
    // FileTooLarge when it is too large.
    static LeaveOutList read(const QString& path, Missing missing = Missing::IsEmpty);

    // The file's bytes: UTF-8, one "Nation","Club" line each; a text with a
    // double quote stands unquoted.
    QByteArray toBytes() const;
    // Writes the whole list (writeWholeFile()), or throws RunError
    // FileUnreadable and leaves the file as it was. Creates the folder when it
    // is missing.
    void save(const QString& path) const;

    bool operator==(const LeaveOutList&) const = default;

private:
    std::vector<ClubIdentity> m_lines;
};

// The list as a file that others may edit too: every change reads the file
// again, applies itself to what is there now and saves that, so lines added
// by hand or by another program are kept. A file that is now broken is
// refused and left as it is.
class LeaveOutFile {
    Q_DECLARE_TR_FUNCTIONS(LeaveOutFile)

public:
    // `path` empty: there is no data folder, and nothing can be kept.
    explicit LeaveOutFile(QString path);
    ~LeaveOutFile();
    LeaveOutFile(const LeaveOutFile&) = delete;
    LeaveOutFile& operator=(const LeaveOutFile&) = delete;

    const QString& path() const { return m_path; }
    // The list as last read; empty while the file cannot be read.
    const LeaveOutList& list() const { return m_list; }
    // Why the last reading failed, as one line; empty when it did not.
    QString problem() const;
    bool isReadable() const { return !m_error; }

    // Reads the file again. Throws its RunError, and the list is empty until
    // a reading succeeds; without a folder, RunError FileUnreadable saying
    // which variable to set.
    void read();
    // Read again, change, save. True when the file changed; false when the
    // club was already there (or not there). Throws RunError, saving nothing:
    // the errors of read(), LeaveOutList::add() and save().
    bool leaveOut(const ClubIdentity& club);
    bool putBack(const ClubIdentity& club);

private:
    template <typename Change> bool change(Change&& apply);

    QString m_path;
    LeaveOutList m_list;
    std::optional<RunError> m_error;
};

// The list the window keeps between runs, where this run keeps its files
// (DataPlaces::pathOf()), with its errors.
QString defaultLeaveOutPath();

} // namespace clubdraw
