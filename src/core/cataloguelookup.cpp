// SPDX-License-Identifier: GPL-3.0-or-later
#include "cataloguelookup.h"

#include "fingerprint.h"

namespace clubdraw {

// Hashes every club's fields, in catalogue order, into a digest whose first bits make a 16-bit
// fingerprint, and backs CatalogueLookup, which works out the digest, the division list and a club
// index on first request and keeps them in mutable members. The index chains records of the same
// club, looked up by nation and name: m_firstRecord holds each club's head and m_nextRecord each
// record's successor. recordOf() and contains() call index() first, so the chain is built once.
QByteArray catalogueDigest(const Catalogue& catalogue) {
    TextFingerprint fingerprint;
    fingerprint.reserve(static_cast<qsizetype>(catalogue.clubs.size()) * 64);
    for (const Club& club : catalogue.clubs) {
        fingerprint.addText(club.nation);
        fingerprint.addText(club.division);
        fingerprint.addText(club.divisionSuffix);
        // The cast keeps the flag's bits, so a flag of -1 hashes as 0xFFFF.
        fingerprint.addNumber16(static_cast<std::uint16_t>(club.databaseFlag));
        fingerprint.addText(club.name);
    }
    return fingerprint.digest();
}

std::uint16_t catalogueFingerprint(const Catalogue& catalogue) {
    return firstBits(catalogueDigest(catalogue));
}

std::uint16_t CatalogueLookup::fingerprint() const {
    return firstBits(digest());
}

const QByteArray& CatalogueLookup::digest() const {
    if (!m_digest)
        m_digest = catalogueDigest(m_catalogue);
    return *m_digest;
}

const DivisionList& CatalogueLookup::divisions() const {
    if (!m_divisions)
        m_divisions = collectDivisions(m_catalogue);
    return *m_divisions;
}

int CatalogueLookup::recordOf(const Club& club) const {
    index();
    const int number = m_clubs->indexOf(club.nation, club.name);
    if (number < 0)
        return -1;
    const int first = m_firstRecord[static_cast<std::size_t>(number)];
    for (int record = first; record >= 0; record = m_nextRecord[static_cast<std::size_t>(record)]) {
        if (m_catalogue.clubs[static_cast<std::size_t>(record)] == club)
            return record;
    }
    // The club's nation and name are there but no record matches every field, so the first record
    // of that club stands in.
    return first;
}

bool CatalogueLookup::contains(const ClubIdentity& identity) const {
    index();
    return m_clubs->contains(identity);
}

void CatalogueLookup::index() const {
    if (m_clubs)
        return;
    ClubIdentitySet& clubs = m_clubs.emplace();
    const std::size_t count = m_catalogue.clubs.size();
    clubs.reserve(count);
    m_nextRecord.assign(count, -1);
    // By club number: its last record so far, for the chain.
    std::vector<int> lastRecord;
    for (std::size_t record = 0; record < count; ++record) {
        const Club& club = m_catalogue.clubs[record];
        const int at = static_cast<int>(record);
        // A new club gets the next club number, so this record is both its first and its last.
        if (clubs.insert(club)) {
            m_firstRecord.push_back(at);
            lastRecord.push_back(at);
            continue;
        }
        // For records 0, 3 and 5 of one club, record 3 sets m_nextRecord[0] to 3 and record 5 sets
        // m_nextRecord[3] to 5.
        int& last = lastRecord[static_cast<std::size_t>(clubs.indexOf(club.nation, club.name))];
        m_nextRecord[static_cast<std::size_t>(last)] = at;
        last = at;
    }
}

} // namespace clubdraw
