// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clubsource.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <vector>

namespace clubdraw {

struct DecodedCode;

// Why a code cannot be replayed.
enum class CodeProblem {
    None,
    Mistyped,         // its check fails, or it is no code this program makes
    UnknownVersion,   // made by a later program
    CatalogueDiffers, // made with another catalogue
    LeaveOutDiffers,  // made with other clubs left out
};

// The message for a problem, for the window and the command line alike.
QString codeProblemText(CodeProblem problem);

// How a draw got its seed: what its result can prove.
enum class SeedKind {
    Random,       // this computer alone (a code of version 1 says no more)
    AgreedWords,  // one text agreed on
    EveryManager, // every manager's word, under a setup posted first
};

// Everything a league draw's result depends on, as the fields of a
// CheckedBase32 text: the source, the seed, the rows and those kept, and
// the fingerprints of the catalogue and of the clubs left out.
struct DrawCode {
    Q_DECLARE_TR_FUNCTIONS(DrawCode)

public:
    // Version 2 adds how the seed was made, the round and the levels.
    static constexpr int currentVersion = 2;

    struct KeptRow {
        int row;       // from 0
        int clubIndex; // the kept club's record in the catalogue, from 0

        bool operator==(const KeptRow&) const = default;
    };

    int version = currentVersion;
    std::uint64_t seed = 0;
    ClubSource::Coded source;
    int rowCount = 1;
    std::vector<KeptRow> kept; // by row, ascending
    std::uint16_t catalogueFingerprint = 0;
    std::uint16_t leaveOutFingerprint = 0;
    SeedKind seedKind = SeedKind::Random;
    int round = 1;

    QString encode() const;

    // Reads a code without a catalogue: finds Mistyped and UnknownVersion
    // only. Fields come out within their own limits (kept rows ascending
    // and inside the rows, not every row kept); readLeagueCode() checks
    // them against the catalogue.
    static DecodedCode decode(const QString& text);

    bool operator==(const DrawCode&) const = default;
};

struct DecodedCode {
    CodeProblem problem = CodeProblem::None;
    DrawCode code; // when problem is None
};

} // namespace clubdraw
