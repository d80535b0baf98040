// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawcode.h"

#include "cataloguereader.h"
#include "checkedbase32.h"

namespace clubdraw {

namespace {

constexpr int seedBits = 64;
constexpr int fingerprintBits = 16;
constexpr int seedKindBits = 2;
// No evening holds more rounds.
constexpr int maxRound = 9999;

void writeBody(const DrawCode& code, BitWriter& out) {
    code.source.write(out);
    out.put(code.seed, seedBits);
    // The count is written one less because a code always has at least one row; readBody adds the
    // one back, so 12 rows are stored as 11.
    out.putNumber(static_cast<std::uint64_t>(code.rowCount - 1));
    out.putNumber(code.kept.size());
    // Each row as its step from the one after the last kept.
    int nextRow = 0;
    for (const DrawCode::KeptRow& kept : code.kept) {
        // Rows are written as gaps: kept rows 2 and 5 give 2 (2 − 0), then nextRow becomes 3, then
        // 2 (5 − 3). This relies on kept being ascending by row.
        out.putNumber(static_cast<std::uint64_t>(kept.row - nextRow));
        out.putNumber(static_cast<std::uint64_t>(kept.clubIndex));
        nextRow = kept.row + 1;
    }
    out.put(code.catalogueFingerprint, fingerprintBits);
    out.put(code.leaveOutFingerprint, fingerprintBits);
    // A version 1 code ends here, after the fingerprints. Everything below reads as the defaults
    // Random, round 1 and any level.
    if (code.version < 2)
        return;
    out.put(static_cast<std::uint64_t>(code.seedKind), seedKindBits);
    // Most draws are a first round from every level: one bit says so.
    const bool more = code.round != 1 || !code.source.levels.isAny();
    out.put(more ? 1 : 0, 1);
    if (!more)
        return;
    // The round is stored one less, as it starts from 1. readBody adds the one back under the
    // limit maxRound.
    out.putNumber(static_cast<std::uint64_t>(code.round - 1));
    out.putNumber(static_cast<std::uint64_t>(code.source.levels.from));
    out.putNumber(static_cast<std::uint64_t>(code.source.levels.to));
}

bool readBody(BitReader& in, DrawCode& code) {
    code.source = ClubSource::Coded::read(in);
    code.seed = in.take(seedBits);
    // Each takeCount is given the largest value the field may hold. The row count therefore stays
    // between 1 and maxClubs.
    code.rowCount = in.takeCount(maxClubs - 1) + 1;
    // A row left to draw: the program makes no code without one.
    const int keptCount = in.takeCount(code.rowCount - 1);
    int nextRow = 0;
    for (int i = 0; i < keptCount && !in.failed(); ++i) {
        // The step is capped by the rows still free after nextRow, so every row lands inside the
        // rows and above the previous one. With 10 rows and nextRow 3, the step is at most 6,
        // giving a row of at most 9.
        const int row = nextRow + in.takeCount(code.rowCount - 1 - nextRow);
        code.kept.push_back({row, in.takeCount(maxClubs - 1)});
        nextRow = row + 1;
    }
    code.catalogueFingerprint = static_cast<std::uint16_t>(in.take(fingerprintBits));
    code.leaveOutFingerprint = static_cast<std::uint16_t>(in.take(fingerprintBits));
    if (code.version >= 2) {
        const auto kind = in.take(seedKindBits);
        // The two bits can hold a fourth value that no SeedKind names; that value makes the code
        // Mistyped.
        if (kind > static_cast<std::uint64_t>(SeedKind::EveryManager))
            return false;
        code.seedKind = static_cast<SeedKind>(kind);
        if (in.take(1) != 0) {
            code.round = in.takeCount(maxRound - 1) + 1;
            code.source.levels.from = in.takeCount(maxLevel);
            code.source.levels.to = in.takeCount(maxLevel);
            // Written only when it says something.
            if (code.round == 1 && code.source.levels.isAny())
                return false;
        }
    }
    // A read that ran out, or bits left over after the last field, also makes the code Mistyped.
    return !in.failed() && in.atEnd();
}

} // namespace

QString codeProblemText(CodeProblem problem) {
    switch (problem) {
    case CodeProblem::None:
        return {};
    case CodeProblem::Mistyped:
        return DrawCode::tr("The code is mistyped, or was not made by this program.");
    case CodeProblem::UnknownVersion:
        return DrawCode::tr("The code was made by a later version of the program.");
    case CodeProblem::CatalogueDiffers:
        return DrawCode::tr("The code was made with another catalogue.");
    case CodeProblem::LeaveOutDiffers:
        return DrawCode::tr("The code was made with other clubs left out.");
    }
    // Reached only for a value outside the enum; it gives the same empty text as None.
    return {};
}

QString DrawCode::encode() const {
    BitWriter body;
    writeBody(*this, body);
    // The version travels beside the body, so decode can reject a later version before reading any
    // field.
    return CheckedBase32::encode(version, body.bits());
}

DecodedCode DrawCode::decode(const QString& text) {
    const std::optional<CheckedBase32::Decoded> checked = CheckedBase32::decode(text);
    // Version 0 was never made: a check that happens to hold.
    if (!checked || checked->version == 0)
        return {CodeProblem::Mistyped, {}};
    // A later version is refused before the body is read, because its fields need not follow this
    // layout.
    if (checked->version > currentVersion)
        return {CodeProblem::UnknownVersion, {}};
    DrawCode code;
    code.version = checked->version;
    BitReader body(checked->body);
    if (!readBody(body, code))
        return {CodeProblem::Mistyped, {}};
    return {CodeProblem::None, code};
}

} // namespace clubdraw
