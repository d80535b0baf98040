// SPDX-License-Identifier: GPL-3.0-or-later
#include "clubsource.h"

#include "cataloguereader.h"

#include <algorithm>

namespace clubdraw {

// The first bit tells the kind; the level range is not among the bits written here.
void ClubSource::Coded::write(BitWriter& out) const {
    out.put(kind == Kind::Divisions ? 1 : 0, 1);
    if (kind == Kind::Nations) {
        // One bit per tick, then one for the database, so every Nations source takes the same
        // number of bits.
        for (const bool tick : ticks)
            out.put(tick ? 1 : 0, 1);
        out.put(database == DatabaseType::Normal ? 1 : 0, 1);
        return;
    }
    // Each index as its step from the one after the last.
    out.putNumber(divisionIndexes.size());
    int next = 0;
    for (const int index : divisionIndexes) {
        out.putNumber(static_cast<std::uint64_t>(index - next));
        next = index + 1;
    }
}

ClubSource::Coded ClubSource::Coded::read(BitReader& in) {
    Coded coded;
    // Reads in exactly the order write() wrote.
    coded.kind = in.take(1) != 0 ? Kind::Divisions : Kind::Nations;
    if (coded.kind == Kind::Nations) {
        for (bool& tick : coded.ticks)
            tick = in.take(1) != 0;
        coded.database = in.take(1) != 0 ? DatabaseType::Normal : DatabaseType::Minimum;
        return coded;
    }
    // No catalogue has more divisions than clubs.
    const int count = in.takeCount(maxClubs);
    int next = 0;
    // Stops at the first failure, so a garbled count does not run on; the caller must still check
    // in.failed(), as a part-built Coded is returned.
    for (int i = 0; i < count && !in.failed(); ++i) {
        // The limit keeps each index below maxClubs; once next reaches maxClubs the limit is
        // negative and any further index fails. Reading steps 2, 0, 3 back: 2, then 3+0=3, then
        // 4+3=7.
        next += in.takeCount(maxClubs - 1 - next);
        coded.divisionIndexes.push_back(next);
        ++next;
    }
    return coded;
}

ClubSource ClubSource::fromNations(const NationTicks& ticks, DatabaseType database) {
    ClubSource source;
    source.kind = Kind::Nations;
    source.ticks = ticks;
    source.database = database;
    return source;
}

ClubSource ClubSource::fromDivisions(std::vector<DivisionKey> divisions) {
    ClubSource source;
    source.kind = Kind::Divisions;
    source.divisions = std::move(divisions);
    return source;
}

ClubSource::Coded ClubSource::coded(const DivisionList& divisionList) const {
    Coded coded;
    coded.kind = kind;
    coded.levels = levels;
    if (kind == Kind::Nations) {
        coded.ticks = ticks;
        coded.database = database;
        return coded;
    }
    // Walking the list in order makes the indexes ascending and each appear once, whatever order
    // or repeats divisions has; keys not in the list are dropped.
    for (int i = 0; i < divisionList.count(); ++i) {
        if (std::find(divisions.begin(), divisions.end(), divisionList.at(i).key) !=
            divisions.end())
            coded.divisionIndexes.push_back(i);
    }
    return coded;
}

std::optional<ClubSource> ClubSource::fromCoded(const Coded& coded,
                                                const DivisionList& divisionList) {
    // A closed range may not run backwards: {5, 2} is refused, while {5, 0} (level 5 onward) and
    // {0, 2} pass.
    if (coded.levels.from < 0 || coded.levels.to < 0 ||
        (coded.levels.from > 0 && coded.levels.to > 0 && coded.levels.from > coded.levels.to))
        return std::nullopt;
    if (coded.kind == Kind::Nations) {
        ClubSource source = fromNations(coded.ticks, coded.database);
        source.levels = coded.levels;
        return source;
    }
    std::vector<DivisionKey> keys;
    keys.reserve(coded.divisionIndexes.size());
    for (const int index : coded.divisionIndexes) {
        // A code made against another catalogue can name positions this list lacks.
        if (index < 0 || index >= divisionList.count())
            return std::nullopt;
        keys.push_back(divisionList.at(index).key);
    }
    ClubSource source = fromDivisions(std::move(keys));
    source.levels = coded.levels;
    return source;
}

CandidatePool ClubSource::pool(const Catalogue& catalogue) const {
    CandidatePool pool = kind == Kind::Nations ? buildNationPool(catalogue, ticks, database)
                                               : buildDivisionPool(catalogue, divisions);
    // With no level limit the pool is returned as built.
    if (levels.isAny())
        return pool;
    CandidatePool within;
    for (const Club& club : pool.entries()) {
        // A club whose suffix holds no level number drops out of every limited range.
        if (levels.holds(levelOf(club.divisionSuffix)))
            within.add(club);
    }
    return within;
}

QByteArray ClubSource::canonicalBytes() const {
    QByteArray bytes;
    // Each number as four bytes, most significant first.
    const auto number = [&bytes](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.append(static_cast<char>((value >> shift) & 0xFF));
    };
    // The length goes before the text, so "ab" then "c" and "a" then "bc" give different bytes.
    const auto text = [&](const QString& value) {
        const QByteArray utf8 = value.toUtf8();
        number(static_cast<std::uint32_t>(utf8.size()));
        bytes.append(utf8);
    };
    number(kind == Kind::Nations ? 0 : 1);
    if (kind == Kind::Nations) {
        for (const bool tick : ticks)
            number(tick ? 1 : 0);
        number(database == DatabaseType::Normal ? 1 : 0);
    } else {
        // A selection, not a sequence: the order it was picked in is no part of it.
        std::vector<DivisionKey> sorted = divisions;
        std::sort(sorted.begin(), sorted.end(), [](const DivisionKey& a, const DivisionKey& b) {
            return a.nation != b.nation ? a.nation < b.nation : a.division < b.division;
        });
        // Sorting first lets unique() drop every repeat, not just neighbouring ones.
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        number(static_cast<std::uint32_t>(sorted.size()));
        for (const DivisionKey& key : sorted) {
            text(key.nation);
            text(key.division);
        }
    }
    number(static_cast<std::uint32_t>(levels.from));
    number(static_cast<std::uint32_t>(levels.to));
    return bytes;
}

std::optional<int> levelOf(QStringView levelText) {
    qsizetype at = 0;
    // Skips whatever comes before the first digit: " (level 12)" gives 12, and "007" gives 7.
    while (at < levelText.size() && !(levelText[at] >= u'0' && levelText[at] <= u'9'))
        ++at;
    if (at == levelText.size())
        return std::nullopt;
    int level = 0;
    for (; at < levelText.size() && levelText[at] >= u'0' && levelText[at] <= u'9'; ++at) {
        // Returning as soon as the level passes maxLevel also keeps a long run of digits from
        // overflowing: "10000" gives nothing.
        level = level * 10 + (levelText[at].unicode() - u'0');
        // A range could not name it, nor a code hold it.
        if (level > maxLevel)
            return std::nullopt;
    }
    return level;
}

namespace {

// A level as a range names it: 1 to maxLevel in ASCII digits; 0 for an
// open end (an empty text), -1 for anything else.
int rangeEnd(QStringView text) {
    // Nothing is trimmed: " 3" holds a blank and gives -1.
    if (text.isEmpty())
        return 0;
    int level = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        level = level * 10 + (c.unicode() - u'0');
        if (level > maxLevel)
            return -1;
    }
    // "0" or "00" names no level.
    return level == 0 ? -1 : level;
}

} // namespace

std::optional<LevelRange> levelRangeNamed(QStringView text) {
    qsizetype dash = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A hyphen and an en dash count alike; a second dash of either kind refuses the text.
        if (text[i] != u'-' && text[i] != u'\u2013')
            continue;
        if (dash >= 0)
            return std::nullopt;
        dash = i;
    }
    if (dash < 0) {
        // With no dash the text names one level, so an empty text (0) is refused and "3" gives {3,
        // 3}.
        const int level = rangeEnd(text);
        if (level <= 0)
            return std::nullopt;
        return LevelRange{level, level};
    }
    const int from = rangeEnd(text.first(dash));
    const int to = rangeEnd(text.sliced(dash + 1));
    // "3-" gives {3, 0} and "-2" gives {0, 2}; "-" alone leaves both ends open and is refused.
    if (from < 0 || to < 0 || (from == 0 && to == 0) || (to > 0 && from > to))
        return std::nullopt;
    return LevelRange{from, to};
}

} // namespace clubdraw
