// SPDX-License-Identifier: GPL-3.0-or-later
#include "leaguecode.h"

#include "cataloguereader.h"
#include "clubidentityset.h"

#include <algorithm>

namespace clubdraw {

namespace {

// Whether a code can carry the request: a row left to draw, and kept clubs
// that differ, that the pool holds and that are not left out. A replay of
// anything else would hold two rows with one club or one it never draws.
bool codeCarries(const LeagueRequest& request, const CatalogueLookup& lookup,
                 const LeaveOutList& leaveOut) {
    if (request.rowCount < 1 || request.rowCount > maxClubs ||
        static_cast<int>(request.kept.size()) >= request.rowCount)
        return false;
    if (request.kept.empty())
        return true;
    // By record: a kept club is a record of the catalogue that the pool holds.
    const CandidatePool pool = request.source.pool(lookup.catalogue());
    std::vector<bool> pooled(lookup.catalogue().clubs.size(), false);
    for (const Club& entry : pool.entries()) {
        const int record = lookup.recordOf(entry);
        if (record >= 0)
            pooled[static_cast<std::size_t>(record)] = true;
    }
    ClubIdentitySet barred;
    barred.reserve(leaveOut.lines().size() + request.kept.size());
    for (const ClubIdentity& identity : leaveOut.lines())
        barred.insert(identity);
    for (const auto& [row, club] : request.kept) {
        if (row < 0 || row >= request.rowCount)
            return false;
        const int record = lookup.recordOf(club);
        // A club left out, or another row's, is barred already.
        if (record < 0 || !pooled[static_cast<std::size_t>(record)] || !barred.insert(club))
            return false;
    }
    return true;
}

} // namespace

DrawCode makeDrawCode(const LeagueRequest& request, const CatalogueLookup& lookup,
                      const LeaveOutList& leaveOut) {
    DrawCode code;
    code.version = request.codeVersion;
    code.seed = request.seed;
    code.source = request.source.coded(lookup.divisions());
    code.rowCount = request.rowCount;
    code.seedKind = request.seedKind;
    code.round = request.round;
    // A kept club is one of the catalogue's; failing that, the first record.
    for (const auto& [row, club] : request.kept)
        code.kept.push_back({row, std::max(lookup.recordOf(club), 0)});
    code.catalogueFingerprint = lookup.fingerprint();
    code.leaveOutFingerprint = leaveOut.fingerprint(lookup);
    return code;
}

LeagueOutcome runLeagueDraw(const LeagueRequest& request, const CatalogueLookup& lookup,
                            const LeaveOutList& leaveOut) {
    SeededRandomSource random(request.seed);
    LeagueOutcome outcome;
    outcome.result = drawLeague(request.source.pool(lookup.catalogue()), request.rowCount,
                                request.kept, leaveOut, random);
    if (outcome.result.drawn() && codeCarries(request, lookup, leaveOut))
        outcome.code = makeDrawCode(request, lookup, leaveOut).encode();
    return outcome;
}

CodeReading readLeagueCode(const QString& text, const CatalogueLookup& lookup,
                           const LeaveOutList& leaveOut) {
    const DecodedCode decoded = DrawCode::decode(text);
    if (decoded.problem != CodeProblem::None)
        return {decoded.problem, {}};
    const DrawCode& code = decoded.code;
    // The catalogue first: the list's fingerprint depends on it.
    if (code.catalogueFingerprint != lookup.fingerprint())
        return {CodeProblem::CatalogueDiffers, {}};
    if (code.leaveOutFingerprint != leaveOut.fingerprint(lookup))
        return {CodeProblem::LeaveOutDiffers, {}};
    // The same catalogue, so what lies outside it was made by hand.
    const Catalogue& catalogue = lookup.catalogue();
    const std::optional<ClubSource> source = ClubSource::fromCoded(code.source, lookup.divisions());
    if (!source)
        return {CodeProblem::Mistyped, {}};
    CodeReading reading;
    reading.request.seed = code.seed;
    reading.request.source = *source;
    reading.request.rowCount = code.rowCount;
    reading.request.seedKind = code.seedKind;
    reading.request.round = code.round;
    reading.request.codeVersion = code.version;
    for (const DrawCode::KeptRow& kept : code.kept) {
        if (kept.clubIndex >= catalogue.count())
            return {CodeProblem::Mistyped, {}};
        const Club& club = catalogue.clubs[static_cast<std::size_t>(kept.clubIndex)];
        // The record makeDrawCode() names, not a copy of it further on.
        if (lookup.recordOf(club) != kept.clubIndex)
            return {CodeProblem::Mistyped, {}};
        reading.request.kept[kept.row] = club;
    }
    if (!codeCarries(reading.request, lookup, leaveOut))
        return {CodeProblem::Mistyped, {}};
    return reading;
}

Replay replayLeagueDraw(const QString& text, const CatalogueLookup& lookup,
                        const LeaveOutList& leaveOut) {
    Replay replay;
    CodeReading reading = readLeagueCode(text, lookup, leaveOut);
    replay.problem = reading.problem;
    if (replay.problem != CodeProblem::None)
        return replay;
    replay.request = std::move(reading.request);
    replay.outcome = runLeagueDraw(replay.request, lookup, leaveOut);
    return replay;
}

} // namespace clubdraw
