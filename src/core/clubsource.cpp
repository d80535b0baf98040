// SPDX-License-Identifier: GPL-3.0-or-later
#include "clubsource.h"

#include "cataloguereader.h"

#include <algorithm>

namespace clubdraw {

void ClubSource::Coded::write(BitWriter& out) const {
    out.put(kind == Kind::Divisions ? 1 : 0, 1);
    if (kind == Kind::Nations) {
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
    for (int i = 0; i < count && !in.failed(); ++i) {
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
    if (kind == Kind::Nations) {
        coded.ticks = ticks;
        coded.database = database;
        return coded;
    }
    for (int i = 0; i < divisionList.count(); ++i) {
        if (std::find(divisions.begin(), divisions.end(), divisionList.at(i).key) !=
            divisions.end())
            coded.divisionIndexes.push_back(i);
    }
    return coded;
}

std::optional<ClubSource> ClubSource::fromCoded(const Coded& coded,
                                                const DivisionList& divisionList) {
    if (coded.kind == Kind::Nations)
        return fromNations(coded.ticks, coded.database);
    std::vector<DivisionKey> keys;
    keys.reserve(coded.divisionIndexes.size());
    for (const int index : coded.divisionIndexes) {
        if (index < 0 || index >= divisionList.count())
            return std::nullopt;
        keys.push_back(divisionList.at(index).key);
    }
    return fromDivisions(std::move(keys));
}

CandidatePool ClubSource::pool(const Catalogue& catalogue) const {
    return kind == Kind::Nations ? buildNationPool(catalogue, ticks, database)
                                 : buildDivisionPool(catalogue, divisions);
}

} // namespace clubdraw
