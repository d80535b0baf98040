// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the catalogue reader and, after every load, to the
// draws built on the catalogue; aborts when an invariant breaks.
#include "fuzzsupport.h"

#include "core/catalogue.h"
#include "core/cataloguereader.h"
#include "core/divisionselection.h"
#include "core/nationselection.h"
#include "core/runerror.h"

#include <QHash>
#include <QSet>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace clubdraw;
using fuzzing::check;

namespace {

// The numbers Catalogue::parse may end with. Any other number in a RunError breaks the invariant
// in load().
bool isProgramError(int number) {
    switch (number) {
    case RunError::FlagOutOfRange:
    case RunError::FileTooLarge:
    case RunError::FileNotFound:
    case RunError::FileEndsInsideRecord:
    case RunError::FileUnreadable:
        return true;
    default:
        return false;
    }
}

// A fixed source path gives every error message the same prefix, so where() can be checked.
const QString source = QStringLiteral("/fuzz/kortliste_eng.txt");

// Returns the parsed catalogue, or nothing when parsing threw. Every exception is checked on the
// way.
std::optional<Catalogue> load(QByteArrayView bytes) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<Catalogue> catalogue;
    try {
        catalogue = Catalogue::parse(bytes, source);
    } catch (const RunError& error) {
        check(isProgramError(error.number()), "an error has one of the program's numbers");
        check(error.where().startsWith(QStringLiteral("Record ")), "an error names its record");
    } catch (...) {
        check(false, "every failure is a RunError");
    }
    // Inputs over 64 KiB are exempt from the time limit: 70,000 bytes may take any time, 60,000
    // must parse in under a second.
    check(bytes.size() > 64 * 1024 ||
              std::chrono::steady_clock::now() - start < std::chrono::seconds(1),
          "a load of up to 64 KiB takes less than 1 s");
    return catalogue;
}

// A caller that reports every problem of a file goes on after each error
// and always reaches the end.
void readOnAfterErrors(QByteArrayView bytes) {
    // The reader works on the same bytes as load(), but one club at a time.
    CatalogueReader reader(bytes, source);
    Club club;
    qsizetype steps = 0;
    int lastUnevenLine = 0;
    // lastUnevenLine is kept across calls. An uneven line that came back in a later call would
    // fail the ordering check, so each line must appear in only one call's list.
    const auto checkUnevenLines = [&] {
        for (const CatalogueReader::UnevenLine& uneven : reader.unevenLines()) {
            // A record has five fields, so a line of 10 fields holds two whole records and must
            // not be reported as uneven.
            check(uneven.fields % 5 != 0, "an uneven line holds no whole records");
            check(uneven.line > lastUnevenLine, "an uneven line is reported once, in order");
            lastUnevenLine = uneven.line;
        }
    };
    for (;;) {
        // One step per byte plus two: 10 bytes allow 12 calls to next(). A reader that stops
        // moving aborts here instead of looping for ever.
        check(++steps <= bytes.size() + 2, "the reader moves on at every step");
        try {
            const bool more = reader.next(club);
            checkUnevenLines();
            if (!more)
                return;
        } catch (const RunError& error) {
            checkUnevenLines();
            check(error.number() == RunError::FlagOutOfRange ||
                      error.number() == RunError::FileEndsInsideRecord,
                  "the reader throws 6 or 62 only");
            // The error's place must begin with the reader's own record() and line(), read after
            // the throw.
            check(error.where().startsWith(cataloguePlace(source, reader.record(), reader.line())),
                  "record() and line() are the place the error names");
            // Skipping to the next line after an error is what lets the loop reach the end of the
            // file.
            reader.skipToNextLine();
        }
    }
}

void checkCatalogue(const Catalogue& catalogue) {
    // maxClubs is the ceiling the parser must keep, and every club must come out with a non-empty
    // name.
    check(catalogue.count() <= maxClubs, "at most 32766 clubs");
    for (const Club& club : catalogue.clubs)
        check(!club.name.isEmpty(), "every club has a name");
}

void checkDraws(const Catalogue& catalogue) {
    // The set is used only for membership. clubCount and clubsPerDivision count duplicate clubs
    // each time they occur, so pool sizes must count them too.
    QSet<Club> clubs;
    int clubCount = 0;
    QHash<DivisionKey, int> clubsPerDivision;
    for (const Club& r : catalogue.clubs) {
        clubs.insert(r);
        ++clubCount;
        ++clubsPerDivision[DivisionKey{r.nation, r.division}];
    }

    QSet<QString> nations;
    // The names of the known nations. A club whose nation is not among them belongs in no nation
    // pool.
    for (int n = 0; n < nationCount; ++n)
        nations.insert(nationName(static_cast<Nation>(n)));
    NationTicks all;
    all.fill(true);
    // For Minimum, a club counts only when inMinimumDatabase() holds. For Normal, every club of a
    // known nation counts.
    for (DatabaseType type : {DatabaseType::Minimum, DatabaseType::Normal}) {
        const CandidatePool pool = buildNationPool(catalogue, all, type);
        int eligible = 0;
        for (const Club& r : catalogue.clubs)
            eligible += nations.contains(r.nation) &&
                        (type == DatabaseType::Normal || r.inMinimumDatabase());
        check(pool.count() == eligible, "the nation pool holds every eligible club");
        for (const Club& entry : pool.entries())
            check(clubs.contains(entry), "a nation pool entry is a club of the catalogue");
    }

    // Each division listed must carry divisionLabel(key), appear once, and have a pool equal in
    // size to the clubs counted for it.
    const DivisionList divisions = collectDivisions(catalogue);
    QSet<DivisionKey> listed;
    for (const auto& [key, label] : divisions.entries) {
        check(label == divisionLabel(key), "every division has its label");
        check(!listed.contains(key), "a division is listed once");
        listed.insert(key);
        const CandidatePool pool = buildDivisionPool(catalogue, {key});
        check(pool.count() == clubsPerDivision.value(key), "a division pool holds its clubs");
        for (const Club& entry : pool.entries())
            check(clubs.contains(entry) && entry.nation == key.nation &&
                      entry.division == key.division,
                  "a division pool entry is a club of that division");
    }
    // Together with the once-only check above, equal sizes mean the listed divisions and the
    // divisions of the clubs are the same set.
    check(listed.size() == clubsPerDivision.size(), "every division of a club is listed");
    check(buildDivisionPool(catalogue, divisions.keys()).count() == clubCount,
          "all divisions together hold every club");
}

} // namespace

// Every input is also read club by club, even when load() refused it, so the reader's handling of
// errors is tested on bad files.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    if (const std::optional<Catalogue> catalogue = load(bytes)) {
        checkCatalogue(*catalogue);
        checkDraws(*catalogue);
    }
    readOnAfterErrors(bytes);
    return 0;
}
