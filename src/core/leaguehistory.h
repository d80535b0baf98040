// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "club.h"
#include "leaguenight.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace clubdraw {

// One manager's row of a past draw, with the club whole, so the result shows
// without the catalogue it came from.
struct HistoryRow {
    QString manager;
    Club club;
    bool kept = false;
    // A draw by every manager's word: the word and seal this row gave.
    QString word;
    QString seal;

    bool operator==(const HistoryRow&) const = default;
};

// One draw of a league night, as the history keeps it.
struct HistoryEntry {
    QDateTime time; // UTC, to the second
    int round = 1;
    SeedKind seedKind = SeedKind::Random;
    QString agreedWords; // AgreedWords: the words, normalised
    QString setupCode;   // EveryManager
    QString publicValue; // EveryManager, when one was given
    QString code;
    std::vector<HistoryRow> rows; // in row order

    // The night's latest draw, made at `time`.
    static HistoryEntry fromNight(const LeagueNight& night, const QDateTime& time);

    QStringList managers() const;
    // As "Copy the result" copies it: the round, a line per row, the proof lines.
    QString resultText() const;
    // Whether a manager, a club, its nation or division, or a code holds
    // `text`, in any case; an empty text matches every entry.
    bool matches(const QString& text) const;

    bool operator==(const HistoryEntry&) const = default;
};

// The draws of every league night, kept in a plain-text file as JSON Lines:
// one JSON object an entry, each on a line of its own. JSON escapes every
// control character, so no name can break a line or another entry.
class LeagueHistory {
    Q_DECLARE_TR_FUNCTIONS(LeagueHistory)

public:
    // Past that, the file is refused whole rather than read.
    static constexpr qint64 maxBytes = 64LL * 1024 * 1024;

    // Newest first; draws of the same second in the order they were added, last first.
    const std::vector<HistoryEntry>& entries() const { return m_entries; }
    // Lines that hold no entry this version can read, a partial last one
    // included. They stay in the file.
    int unreadable() const { return m_unreadable; }
    // The entries that match `text`, newest first.
    std::vector<const HistoryEntry*> search(const QString& text) const;

    static LeagueHistory parse(QByteArrayView bytes);
    // A missing file is an empty history. Throws RunError FileUnreadable when
    // it is no regular file or cannot be read, FileTooLarge past maxBytes.
    static LeagueHistory read(const QString& path);

    // The entry's line, newline included.
    static QByteArray toLine(const HistoryEntry& entry);
    static std::optional<HistoryEntry> fromLine(QByteArrayView line);

    // How the bytes reach the file; tests put a failing one in its place.
    using Writer = std::function<qint64(QIODevice& file, const QByteArray& bytes)>;
    // Adds the entry at the end, whole or not at all; after a partial last
    // line, on a line of its own. Creates the folder and the file. Throws
    // RunError naming the file, and leaves it as it was, when it cannot be
    // read (it is never written over) or written.
    static void append(const QString& path, const HistoryEntry& entry, const Writer& writer = {});
    // Empties the history file, whole or not at all.
    static void clear(const QString& path);

private:
    std::vector<HistoryEntry> m_entries;
    int m_unreadable = 0;
};

// The history where this run keeps its files (DataPlaces::pathOf()),
// beside the clubs left out; empty when the user has no folder of their own.
QString defaultHistoryPath();

} // namespace clubdraw
