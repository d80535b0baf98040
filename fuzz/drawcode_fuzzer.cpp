// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds draw codes to the decoder and replays every code it reads against the
// shipped catalogue; aborts when an invariant breaks. The first byte picks
// how the rest is read: bit 0 clear, as typed text; set, as the bits of a
// code's body, framed with a check that holds, so the fuzzer reaches past
// the CRC (bit 5 set: version bits 6-7 instead of 1; bits 2-4: bits
// dropped from the end). Bit 1 picks the list left out: none, or a few
// clubs of the catalogue and one it lacks.
#include "fuzzsupport.h"

#include "core/cataloguelocation.h"
#include "core/checkedbase32.h"
#include "core/leaguecode.h"

#include <QSet>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace clubdraw;
using fuzzing::check;

namespace {

const Catalogue& shipped() {
    static const Catalogue catalogue = loadCatalogue(QStringLiteral(CLUBDRAW_SHIPPED_CATALOGUE));
    return catalogue;
}

const CatalogueLookup& lookup() {
    static const CatalogueLookup lookup(shipped());
    return lookup;
}

const LeaveOutList& someLeftOut() {
    static const LeaveOutList list = [] {
        LeaveOutList l;
        for (const std::size_t i : {0U, 100U, 200U, 300U})
            l.add(shipped().clubs.at(i));
        l.add(ClubIdentity{QStringLiteral("Wales"), QStringLiteral("Nowhere")});
        return l;
    }();
    return list;
}

// The text as the decoder reads it: separators gone, letters as the
// alphabet writes them.
QString canonical(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c.isSpace() || c.category() == QChar::Punctuation_Dash || c == u'\u2212')
            continue;
        const char16_t u = QChar::toUpper(c.unicode());
        out += u == u'O' ? u'0' : (u == u'I' || u == u'L') ? u'1' : QChar(u);
    }
    return out;
}

void replay(const QString& text, const LeaveOutList& leaveOut) {
    const DecodedCode decoded = DrawCode::decode(text);
    if (decoded.problem == CodeProblem::None)
        check(QString(decoded.code.encode()).remove(u'-') == canonical(text),
              "a code that decodes encodes to the same text");
    const CodeReading reading = readLeagueCode(text, lookup(), leaveOut);
    check(decoded.problem == CodeProblem::None || reading.problem == decoded.problem,
          "the reader says what the decoder found");
    if (reading.problem != CodeProblem::None)
        return;
    check(decoded.problem == CodeProblem::None, "a code read is a code decoded");
    const QString code = decoded.code.encode();
    const LeagueRequest& request = reading.request;
    check(makeDrawCode(request, lookup(), leaveOut).encode() == code,
          "the request read makes the same code");
    check(static_cast<int>(request.kept.size()) < request.rowCount, "a row is left to draw");

    const Replay replayed = replayLeagueDraw(text, lookup(), leaveOut);
    check(replayed.problem == CodeProblem::None, "a code read replays");
    const LeagueResult& result = replayed.outcome.result;
    if (!result.drawn()) {
        check(result.clubs.empty() && replayed.outcome.code.isEmpty(), "a shortfall draws none");
        return;
    }
    check(replayed.outcome.code == code, "a replay gives its code back");
    check(static_cast<int>(result.clubs.size()) == request.rowCount, "a club for every row");
    const CandidatePool entries = request.source.pool(shipped());
    const QSet<Club> pool(entries.entries().begin(), entries.entries().end());
    QSet<ClubIdentity> seen;
    for (int row = 0; row < request.rowCount; ++row) {
        const Club& club = result.clubs[static_cast<std::size_t>(row)];
        check(pool.contains(club), "every club is in the pool");
        check(!leaveOut.contains(club), "no club is left out");
        check(!seen.contains(clubIdentity(club)), "no club on two rows");
        seen.insert(clubIdentity(club));
        const auto kept = request.kept.find(row);
        check(kept == request.kept.end() || kept->second == club, "a kept row keeps its club");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    const QByteArrayView rest(data + 1, static_cast<qsizetype>(size - 1));
    static const LeaveOutList noneLeftOut;
    const LeaveOutList& leaveOut = (mode & 2) != 0 ? someLeftOut() : noneLeftOut;
    try {
        if ((mode & 1) == 0) {
            replay(QString::fromUtf8(rest), leaveOut);
            return 0;
        }
        std::vector<bool> body;
        for (const char byte : rest) {
            for (int bit = 7; bit >= 0; --bit)
                body.push_back(((static_cast<unsigned char>(byte) >> bit) & 1) != 0);
        }
        const std::size_t dropped = std::min<std::size_t>((mode >> 2) & 7, body.size());
        body.resize(body.size() - dropped);
        const int version = (mode & 0x20) != 0 ? mode >> 6 : DrawCode::currentVersion;
        replay(CheckedBase32::encode(version, body), leaveOut);
    } catch (...) {
        check(false, "nothing throws");
    }
    return 0;
}
