// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/checkedbase32.h"
#include "core/drawcode.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace clubdraw;

namespace {

// A typical league night: a few nations, four managers, one row kept.
DrawCode nationCode() {
    // Each field gets a value of its own, so roundTrips can show that every one of them survives
    // encode and decode.
    DrawCode code;
    code.seed = 0xF1E2D3C4B5A69788ULL;
    code.source.ticks[1] = code.source.ticks[4] = code.source.ticks[15] = true;
    code.source.database = DatabaseType::Normal;
    code.rowCount = 4;
    code.kept = {{2, 1733}};
    code.catalogueFingerprint = 0xBEEF;
    code.leaveOutFingerprint = 0x1234;
    return code;
}

// Fields not set here, such as the seed and both fingerprints, keep what a default-constructed
// DrawCode holds. The indexes and kept rows are moved in.
DrawCode divisionCode(std::vector<int> indexes, int rowCount, std::vector<DrawCode::KeptRow> kept) {
    DrawCode code;
    code.source.kind = ClubSource::Kind::Divisions;
    code.source.divisionIndexes = std::move(indexes);
    code.rowCount = rowCount;
    code.kept = std::move(kept);
    return code;
}

// Of the first version, as codes handed out before were made.
DrawCode firstVersion(DrawCode code) {
    // Only the version changes, so a code and its first-version twin differ in framing alone, and
    // roundTrips checks that decode accepts both.
    code.version = 1;
    return code;
}

std::vector<DrawCode> codes() {
    // ~0ULL sets all 64 seed bits, so the largest seed is paired with a division draw that lists
    // no divisions at all.
    DrawCode noDivisions = divisionCode({}, 1, {});
    noDivisions.seed = ~0ULL;
    DrawCode fair = nationCode();
    fair.seedKind = SeedKind::EveryManager;
    fair.round = 3;
    fair.source.levels = {2, 5};
    DrawCode words = nationCode();
    words.seedKind = SeedKind::AgreedWords;
    words.source.levels = {0, 1};
    // The third code sits at the limits the refusal test probes: 32766 rows, and division and club
    // index 32765, each one below the value refused there. Its kept rows lie on the first and last
    // row.
    return {nationCode(),
            DrawCode{},
            divisionCode({0, 1, 17, 32765}, 32766, {{0, 0}, {9, 32765}, {32765, 12}}),
            noDivisions,
            fair,
            words,
            firstVersion(nationCode()),
            firstVersion(noDivisions)};
}

// decode must report no problem and give back a code equal to the one encoded. The text is
// streamed with each failure so the failing code can be read.
TEST(DrawCode, roundTrips) {
    for (const DrawCode& code : codes()) {
        const QString text = code.encode();
        const DecodedCode decoded = DrawCode::decode(text);
        EXPECT_EQ(decoded.problem, CodeProblem::None) << text.toStdString();
        EXPECT_EQ(decoded.code, code) << text.toStdString();
    }
    // Short enough to read out.
    EXPECT_LE(nationCode().encode().size(), 45);
}

// The body of a good code, framed again as another version or with bits
// added or taken away.
QString reframed(int version, int bitsAdded, bool addedBit = false) {
    // The body bits of a good version-1 code are taken apart. A negative bitsAdded cuts that many
    // bits from the end, and a positive one appends them, each set to addedBit. Five bits make one
    // base32 character, so reframed(1, 5) adds exactly one character.
    std::vector<bool> body = CheckedBase32::decode(firstVersion(nationCode()).encode())->body;
    if (bitsAdded < 0)
        body.resize(body.size() - static_cast<std::size_t>(-bitsAdded));
    for (int i = 0; i < bitsAdded; ++i)
        body.push_back(addedBit);
    return CheckedBase32::encode(version, body);
}

// A draw by division that claims `count` divisions, each one step on, then
// the rest of a code.
QString divisionCount(std::uint64_t count) {
    // The loop writes three zero entries whatever count claims. With count 3 the code reads whole,
    // while with 30000 the reader runs short of bits. Everything is encoded as version 1.
    BitWriter body;
    body.put(1, 1);
    body.putNumber(count);
    for (int i = 0; i < 3; ++i)
        body.putNumber(0);
    body.put(7, 64);
    body.putNumber(1);
    body.putNumber(0);
    body.put(0, 32);
    return CheckedBase32::encode(1, body.bits());
}

// Codes whose check holds but that the program never makes: each is
// refused, and none reads past what it holds.
TEST(DrawCode, refusesFieldsOutsideTheirLimits) {
    // Version 0 is mistyped, while 3 and 31 are unknown versions; 31 is the largest value a
    // five-bit character holds. The row and index rows refuse 32767 rows and index 32766, the
    // values just past those codes() accepts.
    const struct {
        const char* name;
        QString text;
        CodeProblem problem;
    } rows[] = {
        {"as made", reframed(1, 0), CodeProblem::None},
        {"version 0, never made", reframed(0, 0), CodeProblem::Mistyped},
        {"a later version", reframed(3, 0), CodeProblem::UnknownVersion},
        {"the last version a character holds", reframed(31, 0), CodeProblem::UnknownVersion},
        {"a character more", reframed(1, 5), CodeProblem::Mistyped},
        {"a 0 typed after it", nationCode().encode() + u'0', CodeProblem::Mistyped},
        {"a set bit in the padding", reframed(1, 1, true), CodeProblem::Mistyped},
        {"cut short", reframed(1, -16), CodeProblem::Mistyped},
        {"every row kept", divisionCode({}, 2, {{0, 1}, {1, 2}}).encode(), CodeProblem::Mistyped},
        {"a kept row past the rows", divisionCode({}, 3, {{3, 1}}).encode(), CodeProblem::Mistyped},
        {"a kept row after one on the last row", divisionCode({}, 3, {{2, 1}, {3, 2}}).encode(),
         CodeProblem::Mistyped},
        {"more rows than any catalogue has clubs", divisionCode({}, 32767, {}).encode(),
         CodeProblem::Mistyped},
        {"a kept club past any catalogue", divisionCode({}, 2, {{0, 32766}}).encode(),
         CodeProblem::Mistyped},
        {"a division past any catalogue", divisionCode({32766}, 2, {}).encode(),
         CodeProblem::Mistyped},
        {"three divisions", divisionCount(3), CodeProblem::None},
        {"a division count past any catalogue", divisionCount(32767), CodeProblem::Mistyped},
        {"more divisions than the code holds", divisionCount(30000), CodeProblem::Mistyped},
    };
    // Where a code is accepted, encoding what was decoded must give the same text back. This means
    // no accepted text is a second spelling of another code.
    for (const auto& row : rows) {
        const DecodedCode decoded = DrawCode::decode(row.text);
        EXPECT_EQ(decoded.problem, row.problem) << row.name;
        if (row.problem == CodeProblem::None) {
            EXPECT_EQ(decoded.code.encode(), row.text) << row.name;
        }
    }
}

} // namespace
