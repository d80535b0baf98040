// SPDX-License-Identifier: GPL-3.0-or-later
#include "fairdraw.h"

#include "cataloguelookup.h"
#include "checkedbase32.h"
#include "leaguecode.h"
#include "leaveoutlist.h"
#include "seedwords.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>

namespace clubdraw::fair {

namespace {

// These are the bits kept from each SHA-256 digest for the setup code and the seal, and the bits
// of randomness in a secret word. All three fit in a digest's 256 bits.
constexpr int setupBits = 100;
constexpr int sealBits = 130;
constexpr int wordBits = 100;
// Each of these 32 characters carries exactly 5 bits, so 100 bits make 20 characters.
constexpr char alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// Fields each with its length first, so no two field lists hash alike.
class Fields {
public:
    // The purpose text and the format version open every hash. Setup, seal and seed digests of the
    // same fields therefore differ, and so do digests of two formats.
    explicit Fields(const char* purpose) : m_hash(QCryptographicHash::Sha256) {
        text(QString::fromLatin1(purpose));
        number(formatVersion);
    }
    void bytes(QByteArrayView data) {
        number(static_cast<std::uint32_t>(data.size()));
        m_hash.addData(data);
    }
    void text(const QString& value) { bytes(value.toUtf8()); }
    // Always 4 bytes, high byte first, so a number needs no length in front of it.
    void number(std::uint32_t value) {
        const char big[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                             static_cast<char>(value >> 8), static_cast<char>(value)};
        m_hash.addData(QByteArrayView(big, 4));
    }
    void club(const Club& club) {
        text(club.nation);
        text(club.division);
        text(club.divisionSuffix);
        number(static_cast<std::uint16_t>(club.databaseFlag));
        text(club.name);
    }
    QByteArray result() const { return m_hash.result(); }

private:
    QCryptographicHash m_hash;
};

// Bits are taken highest bit first from each byte. count must not exceed eight times the byte
// count; here it is at most 130 of 256.
std::vector<bool> bitsOf(const QByteArray& bytes, int count) {
    std::vector<bool> bits;
    bits.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        bits.push_back(((static_cast<unsigned char>(bytes[i / 8]) >> (7 - i % 8)) & 1U) != 0);
    return bits;
}

// This is the inverse of bitsOf, packing the bits into whole bytes with zeros after the last bit.
// 100 bits give 13 bytes, the final 4 bits clear.
QByteArray bytesOf(const std::vector<bool>& bits, int count) {
    QByteArray bytes((count + 7) / 8, '\0');
    for (int i = 0; i < count; ++i) {
        if (bits[static_cast<std::size_t>(i)])
            bytes[i / 8] = static_cast<char>(bytes[i / 8] | (0x80 >> (i % 8)));
    }
    return bytes;
}

// The bits a code of ours holds, or nothing.
std::optional<QByteArray> readBits(const QString& code, int count) {
    const auto decoded = CheckedBase32::decode(code);
    // The body may run past the wanted bits by fewer than 5, the rest of its last character. A
    // wrong format, too few bits, or a whole character too many gives nothing.
    if (!decoded || decoded->version != formatVersion ||
        decoded->body.size() < static_cast<std::size_t>(count) ||
        decoded->body.size() - static_cast<std::size_t>(count) >= 5)
        return std::nullopt;
    // The spare bits must be zero, so only one text reads as a given value.
    if (std::any_of(decoded->body.begin() + count, decoded->body.end(), [](bool b) { return b; }))
        return std::nullopt;
    // The bits come back in the packed form of bytesOf, the form callers compare with byte for
    // byte.
    return bytesOf(decoded->body, count);
}

QByteArray sealBitsOf(const QByteArray& setup, const QString& manager, const QString& word) {
    Fields fields("clubdraw seal");
    fields.bytes(setup);
    fields.text(normalisedName(manager));
    // The manager and word are normalised here as seedOf normalises words. A seal is therefore
    // checked against the same word text that goes into the seed.
    fields.text(normalisedWords(word));
    return fields.result();
}

} // namespace

DrawSetup makeSetup(const CatalogueLookup& lookup, const ClubSource& source,
                    const QStringList& managers, const KeptRows& kept, const LeaveOutList& leaveOut,
                    int round) {
    DrawSetup setup;
    setup.catalogueDigest = lookup.digest();
    setup.source = source;
    setup.managers = managers;
    setup.kept = kept;
    // Only clubs the catalogue holds count. Sorting and removing duplicates means the order and
    // repeats of the leave-out list never change the setup digest.
    for (const ClubIdentity& identity : leaveOut.lines()) {
        if (lookup.contains(identity))
            setup.leftOut.push_back(identity);
    }
    std::sort(setup.leftOut.begin(), setup.leftOut.end());
    setup.leftOut.erase(std::unique(setup.leftOut.begin(), setup.leftOut.end()),
                        setup.leftOut.end());
    setup.round = round;
    return setup;
}

QByteArray setupDigest(const DrawSetup& setup) {
    Fields fields("clubdraw setup");
    fields.bytes(setup.catalogueDigest);
    fields.bytes(setup.source.canonicalBytes());
    // A count before each list fixes where that list ends and the next field begins.
    fields.number(static_cast<std::uint32_t>(setup.managers.size()));
    for (const QString& manager : setup.managers)
        fields.text(manager);
    fields.number(static_cast<std::uint32_t>(setup.kept.size()));
    for (const auto& [row, club] : setup.kept) {
        fields.number(static_cast<std::uint32_t>(row));
        fields.club(club);
    }
    fields.number(static_cast<std::uint32_t>(setup.leftOut.size()));
    for (const ClubIdentity& identity : setup.leftOut) {
        fields.text(identity.nation);
        fields.text(identity.name);
    }
    fields.number(static_cast<std::uint32_t>(setup.round));
    return fields.result();
}

QString setupCode(const DrawSetup& setup) {
    return CheckedBase32::encode(formatVersion, bitsOf(setupDigest(setup), setupBits));
}

std::optional<QByteArray> readSetupCode(const QString& code) {
    return readBits(code, setupBits);
}

QString makeSecretWord() {
    QString word;
    QRandomGenerator* random = QRandomGenerator::system();
    // The loop yields 20 characters with a dash before the 6th, 11th and 16th, as
    // XXXXX-XXXXX-XXXXX-XXXXX.
    for (int i = 0; i < wordBits / 5; ++i) {
        if (i > 0 && i % 5 == 0)
            word += u'-';
        word += QLatin1Char(alphabet[random->bounded(32)]);
    }
    return word;
}

// setupBits is the packed 100-bit form from readSetupCode, not the whole digest. verify passes
// that same form, so seals made and checked agree.
QString sealOf(const QByteArray& setupBits, const QString& manager, const QString& word) {
    return CheckedBase32::encode(formatVersion,
                                 bitsOf(sealBitsOf(setupBits, manager, word), sealBits));
}

std::optional<QByteArray> readSealCode(const QString& seal) {
    return readBits(seal, sealBits);
}

bool sealMatches(const QString& seal, const QByteArray& setupBits, const QString& manager,
                 const QString& word) {
    const std::optional<QByteArray> bits = readBits(seal, sealBits);
    // The fresh seal is cut to 130 bits and packed the way readBits packs. The comparison is then
    // exact down to the padding.
    return bits &&
           *bits == bytesOf(bitsOf(sealBitsOf(setupBits, manager, word), sealBits), sealBits);
}

std::uint64_t seedOf(const DrawSetup& setup, const QStringList& words, const QString& publicValue) {
    Fields fields("clubdraw seed");
    fields.bytes(setupDigest(setup));
    // The number of words goes in first, so adding or dropping an empty word changes the seed.
    fields.number(static_cast<std::uint32_t>(words.size()));
    for (const QString& word : words)
        fields.text(normalisedWords(word));
    fields.text(normalisedWords(publicValue));
    const QByteArray digest = fields.result();
    std::uint64_t seed = 0;
    // The first 8 digest bytes are read high byte first: bytes 01 02 03 04 05 06 07 08 give
    // 0x0102030405060708.
    for (int i = 0; i < 8; ++i)
        seed = (seed << 8) | static_cast<unsigned char>(digest[i]);
    return seed;
}

// Checks run in a fixed order and the first failure is returned. Only when every check passes is
// the draw replayed; the kind is then left at its default, Holds.
Verdict verify(const CatalogueLookup& lookup, const LeaveOutList& leaveOut,
               const QString& setupCodeText, const QString& drawCode, const QStringList& managers,
               const QStringList& words, const QStringList& seals, const QString& publicValue) {
    Verdict verdict;
    const CodeReading reading = readLeagueCode(drawCode, lookup, leaveOut);
    if (reading.problem != CodeProblem::None) {
        verdict.kind = Verdict::Kind::CodeProblem;
        verdict.code = reading.problem;
        return verdict;
    }
    const LeagueRequest& request = reading.request;
    if (request.seedKind != SeedKind::EveryManager) {
        verdict.kind = Verdict::Kind::NotFair;
        return verdict;
    }
    // There is one manager per row, so a different count cannot describe this draw.
    if (managers.size() != request.rowCount) {
        verdict.kind = Verdict::Kind::RowsDiffer;
        return verdict;
    }
    // The setup is rebuilt from the draw code's own source, kept rows and round, plus the managers
    // as named. It must match the posted setup code bit for bit.
    const DrawSetup setup =
        makeSetup(lookup, request.source, managers, request.kept, leaveOut, request.round);
    const std::optional<QByteArray> given = readSetupCode(setupCodeText);
    const QByteArray bits = bytesOf(bitsOf(setupDigest(setup), setupBits), setupBits);
    if (!given || *given != bits) {
        verdict.kind = Verdict::Kind::SetupDiffers;
        return verdict;
    }
    QStringList rowWords;
    for (int row = 0; row < request.rowCount; ++row) {
        // Words or seals missing at the end of their lists count as empty.
        const QString word = row < words.size() ? words[row] : QString();
        const QString seal = row < seals.size() ? seals[row] : QString();
        const bool kept = request.kept.contains(row);
        // A kept row needs no word, but a drawn row must have one that is not empty after
        // normalising.
        if (!kept && normalisedWords(word).isEmpty()) {
            verdict.kind = Verdict::Kind::MissingWord;
            verdict.manager = managers[row];
            return verdict;
        }
        // A blank seal is not checked; a seal that is given must be the seal of this word for this
        // manager and setup.
        if (!seal.trimmed().isEmpty() && !sealMatches(seal, bits, managers[row], word)) {
            verdict.kind = Verdict::Kind::SealMismatch;
            verdict.manager = managers[row];
            return verdict;
        }
        // A kept row adds an empty word whatever was typed for it, as the seed was made that way.
        rowWords << (kept ? QString() : word);
    }
    if (seedOf(setup, rowWords, publicValue) != request.seed) {
        verdict.kind = Verdict::Kind::SeedDiffers;
        return verdict;
    }
    // The replay takes the clubs from the same request whose seed was just confirmed.
    const LeagueOutcome outcome = runLeagueDraw(request, lookup, leaveOut);
    verdict.clubs = outcome.result.clubs;
    verdict.round = request.round;
    return verdict;
}

QString FairText::verdictText(const Verdict& verdict) {
    using Kind = Verdict::Kind;
    switch (verdict.kind) {
    case Kind::Holds:
        return tr("The draw holds: round %1 is what every manager's word made.").arg(verdict.round);
    case Kind::CodeProblem:
        return codeProblemText(verdict.code);
    case Kind::NotFair:
        return tr("The draw code is of a draw without every manager's word: it proves nothing "
                  "about who chose the result.");
    case Kind::RowsDiffer:
        return tr("The managers named are not the rows of the draw code.");
    case Kind::SetupDiffers:
        return tr("The setup code does not match the draw: the managers, their order, the round, "
                  "the clubs kept or left out, or the catalogue differ.");
    case Kind::MissingWord:
        return tr("%1 has no word.").arg(verdict.manager);
    case Kind::SealMismatch:
        return tr("%1's word does not match %1's seal.").arg(verdict.manager);
    case Kind::SeedDiffers:
        return tr("The draw code's seed did not come from these words.");
    }
    // Reached only for a value outside the enum.
    return {};
}

} // namespace clubdraw::fair
