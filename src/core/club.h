// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QHashFunctions>
#include <QString>

#include <cstdint>

namespace clubdraw {

// One club of the catalogue, fields in file order.
struct Club {
    QString nation;
    QString division;
    QString divisionSuffix;
    // 0: in the game's "Minimum" database too; any other number: "Normal" only.
    std::int16_t databaseFlag = 0;
    QString name; // a record without one is skipped

    bool inMinimumDatabase() const { return databaseFlag == 0; }

    bool operator==(const Club&) const = default;
};

// What makes a club the same club: its nation and its name, compared
// exactly. Listed twice, in one division or two, it is one club.
struct ClubIdentity {
    QString nation;
    QString name;

    bool operator==(const ClubIdentity&) const = default;
    bool operator<(const ClubIdentity& other) const {
        return nation != other.nation ? nation < other.nation : name < other.name;
    }
};
inline ClubIdentity clubIdentity(const Club& club) {
    return {club.nation, club.name};
}
inline size_t qHash(const ClubIdentity& identity, size_t seed = 0) {
    return qHashMulti(seed, identity.nation, identity.name);
}

} // namespace clubdraw
