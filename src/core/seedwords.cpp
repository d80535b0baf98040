// SPDX-License-Identifier: GPL-3.0-or-later
#include "seedwords.h"

#include "printable.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace clubdraw {

namespace {

// Invisible, and with no say in how the text around them is written.
bool isDropped(char16_t unit) {
    return unit == 0x200B || unit == 0x2060 || unit == 0xFEFF;
}

} // namespace

QString normalisedWords(const QString& words) {
    // Dropped before composing: one between a letter and its mark would
    // otherwise keep them apart.
    QString visible = words;
    visible.removeIf([](QChar c) { return isDropped(c.unicode()); });
    const QString composed = visible.normalized(QString::NormalizationForm_C);
    QString result;
    result.reserve(composed.size());
    bool blank = false;
    // Every white space is in the Basic Multilingual Plane, so a surrogate
    // half is never one and a pair passes through whole.
    for (const QChar c : composed) {
        if (c.isSpace()) {
            blank = !result.isEmpty();
            continue;
        }
        if (blank)
            result += u' ';
        blank = false;
        result += c;
    }
    return result;
}

QString normalisedName(const QString& name) {
    QString normalised = normalisedWords(name);
    for (qsizetype at = 0; at < normalised.size(); ++at) {
        char32_t code = normalised[at].unicode();
        if (QChar::isHighSurrogate(code) && at + 1 < normalised.size() &&
            normalised[at + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(normalised[at].unicode(), normalised[at + 1].unicode());
            ++at;
        }
        if (code != u' ' && !isHiddenOrControl(code))
            return normalised;
    }
    return {};
}

std::uint64_t seedFromWords(const QString& words) {
    const QByteArray digest =
        QCryptographicHash::hash(normalisedWords(words).toUtf8(), QCryptographicHash::Sha256);
    std::uint64_t seed = 0;
    for (int i = 0; i < 8; ++i)
        seed = (seed << 8) | static_cast<unsigned char>(digest[i]);
    return seed;
}

std::uint64_t randomSeed() {
    return QRandomGenerator::system()->generate64();
}

} // namespace clubdraw
