// SPDX-License-Identifier: GPL-3.0-or-later
#include "cataloguecheck.h"

#include "catalogue.h"
#include "cataloguelocation.h"
#include "cataloguereader.h"
#include "clubsource.h"
#include "divisionselection.h"
#include "namesuggestion.h"
#include "nationselection.h"
#include "printable.h"
#include "resultfont.h"
#include "runerror.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <limits>

namespace clubdraw {

namespace {

QString quoted(const QString& text) {
    //: Quotation marks around a name, as the language writes them
    return QCoreApplication::translate("CatalogueCheck", "\"%1\"").arg(text);
}

// A UTF-8 sequence of two to four bytes starts at `at`.
bool utf8SequenceAt(const QByteArray& bytes, qsizetype at) {
    const int continuations = utf8TrailCount(static_cast<unsigned char>(bytes[at]));
    if (continuations == 0 || at + continuations >= bytes.size())
        return false;
    for (int i = 1; i <= continuations; ++i) {
        if (!isUtf8Continuation(static_cast<unsigned char>(bytes[at + i])))
            return false;
    }
    return true;
}

// No 8-bit text holds one on purpose: it is a byte that Windows-1252 leaves
// undefined, or a decoding gone wrong.
bool isC1Control(QChar c) {
    return c.unicode() >= 0x80 && c.unicode() <= 0x9F;
}

// Why a text looks wrongly decoded; empty when it looks right.
QString decodingProblem(const QString& text) {
    for (QChar c : text) {
        if (c == QChar::ReplacementCharacter)
            return QCoreApplication::translate(
                "CatalogueCheck", "it holds U+FFFD, a character that could not be decoded");
        if (isC1Control(c))
            //: %1 is a character code such as U+0081
            return QCoreApplication::translate("CatalogueCheck",
                                               "it holds the control character %1")
                .arg(characterCode(c.unicode()));
    }
    // "Ã¸" for "ø": the bytes of a UTF-8 letter, each read as a letter of
    // its own.
    const QByteArray bytes = encodeWindows1252(text);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (utf8SequenceAt(bytes, i))
            return QCoreApplication::translate("CatalogueCheck",
                                               "it looks like UTF-8 read as Windows-1252");
    return {};
}

class Checker {
    Q_DECLARE_TR_FUNCTIONS(CatalogueCheck)

public:
    // Room for about as many clubs as the bytes can hold, never more than
    // load: growing the tables one rehash at a time costs more than the check.
    explicit Checker(qsizetype bytes) {
        const auto clubs = expectedClubs(bytes);
        m_clubLines.reserve(clubs);
        m_nearClubs.reserve(clubs);
    }

    void add(CheckFinding::Kind kind, int line, QString text) {
        m_report.findings.push_back({kind, line, std::move(text)});
    }

    void check(const Club& club, const CatalogueReader& reader) {
        const int line = reader.line();
        if (club.name.isEmpty()) {
            // Only the last record may be a terminator; elsewhere it is a lost club.
            m_terminatorLine = line;
            return;
        }
        reportTerminator();
        // Past the limit nothing loads: one error, and a count for the summary.
        if (m_report.summary.clubs == maxClubs) {
            if (m_report.summary.clubsOverLimit++ == 0)
                error(line, tooManyClubs({}, reader.record(), line));
            return;
        }
        checkTexts(club, line);
        checkListTexts(club, line);
        if (!reader.flagWasWholeNumber())
            add(CheckFinding::Kind::Warning, line,
                tr("the database flag is not a whole number; it reads as %1")
                    .arg(club.databaseFlag));

        checkSameClub(club, line);
        // Lines count from 1, so 0 is a division not seen before.
        if (int& first = m_divisionLines[DivisionKey{club.nation, club.division}]; first == 0) {
            first = line;
            checkShownWidth(divisionLine(club), line);
            checkLevel(club, line);
        }
        if (!showsWhole(club.name, clubLabelWidth))
            add(CheckFinding::Kind::Warning, line,
                tr("the club name %1 is about %2 pixels wide in bold, more than the %3 that the "
                   "result shows in full; the window cuts it short")
                    .arg(quoted(club.name), QString::number(resultTextWidth(club.name)),
                         QString::number(clubLabelWidth)));

        CheckSummary& summary = m_report.summary;
        ++summary.clubs;
        if (club.inMinimumDatabase())
            ++summary.minimumClubs;
        if (!m_nations.contains(club.nation))
            m_nationLines.insert(club.nation, line);
        ++m_nations[club.nation];
    }

    // Only lines before `before` count: the line of an error is not read to its end.
    void checkLines(const std::vector<CatalogueReader::UnevenLine>& lines,
                    int before = std::numeric_limits<int>::max()) {
        for (const auto& [line, fields, endsInComma] : lines) {
            if (line >= before)
                continue;
            // The reader drops a lone comma after a record, so nothing shifts.
            if (endsInComma && fields % 5 == 1)
                add(CheckFinding::Kind::Warning, line,
                    tr("the line has %n field(s), the last one empty: remove the comma at its "
                       "end",
                       nullptr, fields));
            else
                add(CheckFinding::Kind::Warning, line,
                    tr("the line has %n field(s), not whole records of five; every record after "
                       "it is shifted",
                       nullptr, fields));
        }
    }

    // A line of a UTF-8 file that another editor saved in its own encoding.
    void checkEncoding(const CatalogueReader& reader) {
        m_report.summary.encoding = encodingName(reader.encoding());
        for (const auto& [line, column, byte] : reader.nonUtf8Lines())
            add(CheckFinding::Kind::Warning, line,
                tr("the line is not UTF-8 (byte 0x%1 at column %2), so it is read as "
                   "Windows-1252")
                    .arg(QString::number(byte, 16).toUpper().rightJustified(2, u'0'))
                    .arg(column));
    }

    void error(int line, const RunError& error) {
        add(CheckFinding::Kind::Error, line, error.oneLine());
    }

    CheckReport finish() {
        for (auto n = m_nations.cbegin(); n != m_nations.cend(); ++n) {
            m_report.summary.clubsPerNation.emplace_back(n.key(), n.value());
            if (!n.key().isEmpty() && !nationOf(n.key()))
                add(CheckFinding::Kind::Warning, m_nationLines.value(n.key()),
                    //: %1 is the nation; %2 is empty or "; did you mean ...?"
                    tr("the nation %1 is none of the main window's sixteen, so its %n club(s) "
                       "never drawn by nation%2",
                       nullptr, n.value())
                        .arg(quoted(n.key()), didYouMean(suggestedNation(n.key()))));
        }
        m_report.summary.divisions = static_cast<int>(m_divisionLines.size());
        checkDivisionLabels();
        if (m_report.summary.clubs == 0)
            add(CheckFinding::Kind::Error, 0,
                tr("the catalogue holds no clubs: nothing can be drawn"));
        std::stable_sort(
            m_report.findings.begin(), m_report.findings.end(),
            [](const CheckFinding& a, const CheckFinding& b) { return a.line < b.line; });
        return std::move(m_report);
    }

private:
    void reportTerminator() {
        if (m_terminatorLine == 0)
            return;
        add(CheckFinding::Kind::Warning, m_terminatorLine,
            tr("no club name: the record is skipped"));
        m_terminatorLine = 0;
    }

    void checkTexts(const Club& club, int line) {
        if (club.nation.isEmpty() || club.division.isEmpty())
            add(CheckFinding::Kind::Warning, line,
                club.nation.isEmpty() && club.division.isEmpty() ? tr("empty nation and division")
                : club.nation.isEmpty()                          ? tr("empty nation")
                                                                 : tr("empty division"));
        const QString* const texts[] = {&club.nation, &club.division, &club.divisionSuffix,
                                        &club.name};
        for (int field = 0; field < 4; ++field) {
            if (const QString problem = decodingProblem(*texts[field]); !problem.isEmpty())
                add(CheckFinding::Kind::Warning, line,
                    wronglyDecoded(field).arg(quoted(*texts[field]), problem));
            HiddenCharacter hidden = findHidden(*texts[field]);
            // A C1 control is reported as wrongly decoded, above; a line end
            // in a nation or name by checkListTexts().
            const bool listText = field == 0 || field == 3;
            while (hidden.at >= 0 && ((hidden.code >= 0x80 && hidden.code <= 0x9F) ||
                                      (listText && (hidden.code == '\r' || hidden.code == '\n'))))
                hidden = findHidden(*texts[field], hidden.at + hidden.size);
            if (hidden.at >= 0)
                add(CheckFinding::Kind::Warning, line,
                    //: %1 is the field's text, %2 a character code such as U+001B
                    tr("%1 holds the control or invisible character %2, which can disturb a "
                       "terminal or hide what the text says")
                        .arg(quoted(*texts[field]), characterCode(hidden.code)));
        }
    }

    // The list of clubs left out holds a club's nation and name, one club a
    // line, with no escape for a quote.
    void checkListTexts(const Club& club, int line) {
        for (const QString* text : {&club.nation, &club.name}) {
            if (text->contains(u'\n') || text->contains(u'\r'))
                add(CheckFinding::Kind::Warning, line,
                    tr("%1 holds a line end: the club shows on two lines and cannot be left out")
                        .arg(quoted(printable(*text))));
            else if (text->contains(u'"'))
                add(CheckFinding::Kind::Warning, line,
                    tr("%1 holds a double quote, which no quoted text can hold: it stands "
                       "unquoted, and may be a quote meant to open or close one")
                        .arg(quoted(*text)));
        }
    }

    // The result wraps a division line onto its second line.
    void checkShownWidth(const QString& text, int line) {
        if (showsWhole(text, divisionLabelWidth, divisionLabelLines))
            return;
        add(CheckFinding::Kind::Warning, line,
            //: %2 lines, %3 pixels
            tr("the division line %1 does not fit the %2 lines of about %3 pixels that the "
               "result shows in bold; the window cuts it short")
                .arg(quoted(text), QString::number(divisionLabelLines),
                     QString::number(divisionLabelWidth)));
    }

    // A division's level is its first club's, as `list divisions` shows it.
    void checkLevel(const Club& club, int line) {
        if (levelOf(club.divisionSuffix))
            return;
        add(CheckFinding::Kind::Warning, line,
            //: %3 is the level text, such as "(level 1)"
            tr("the division %1 of the nation %2 belongs to no level (its level text %3 holds "
               "no level number): a draw by level never takes it")
                .arg(quoted(club.division), quoted(club.nation), quoted(club.divisionSuffix)));
    }

    // The same club twice is one club listed twice (clubIdentity()); a name
    // that differs only in letter case or blanks is likely the same club too.
    void checkSameClub(const Club& club, int line) {
        const ClubIdentity identity = clubIdentity(club);
        if (const auto first = m_clubLines.constFind(identity); first != m_clubLines.cend()) {
            add(CheckFinding::Kind::Warning, line,
                tr("club %1 of %2 is listed twice (first on line %3)")
                    .arg(quoted(club.name), quoted(club.nation), QString::number(*first)));
            return;
        }
        m_clubLines.insert(identity, line);
        const std::pair nearIdentity{club.nation, club.name.trimmed().toCaseFolded()};
        if (const auto first = m_nearClubs.constFind(nearIdentity); first != m_nearClubs.cend())
            add(CheckFinding::Kind::Warning, line,
                tr("club %1 of %2 looks like %3 on line %4: they differ only in letter case or "
                   "blanks")
                    .arg(quoted(club.name), quoted(club.nation), quoted(first->name),
                         QString::number(first->line)));
        else
            m_nearClubs.insert(nearIdentity, {club.name, line});
    }

    // "New" + "Zealand Premier" and "New Zealand" + "Premier" read the same in
    // the division window, and --division takes both. Two labels can only
    // read the same when one nation is another's first words, so only such
    // pairs of nations are looked at.
    void checkDivisionLabels() {
        for (auto shorter = m_nations.cbegin(); shorter != m_nations.cend(); ++shorter) {
            // What every label of the shorter nation starts with.
            const QString prefix = divisionLabel({shorter.key(), QString()});
            for (auto longer = m_nations.lowerBound(prefix);
                 longer != m_nations.cend() && longer.key().startsWith(prefix); ++longer) {
                for (auto d = m_divisionLines.cbegin(); d != m_divisionLines.cend(); ++d) {
                    if (d.key().nation != longer.key())
                        continue;
                    const DivisionKey twin{shorter.key(),
                                           divisionLabel(d.key()).sliced(prefix.size())};
                    if (const auto other = m_divisionLines.constFind(twin);
                        other != m_divisionLines.cend())
                        reportSameLabel(d.key(), d.value(), twin, *other);
                }
            }
        }
    }

    void reportSameLabel(const DivisionKey& a, int aLine, const DivisionKey& b, int bLine) {
        const bool aLater = aLine > bLine;
        const DivisionKey& later = aLater ? a : b;
        const DivisionKey& first = aLater ? b : a;
        add(CheckFinding::Kind::Warning, std::max(aLine, bLine),
            tr("the division %1 of the nation %2 reads the same as the division %3 of the "
               "nation %4 (line %5): the division window cannot tell them apart")
                .arg(quoted(later.division), quoted(later.nation), quoted(first.division),
                     quoted(first.nation))
                .arg(std::min(aLine, bLine)));
    }

    static QString wronglyDecoded(int field) {
        switch (field) {
        case 0:
            return tr("the nation %1 looks wrongly decoded: %2");
        case 1:
            return tr("the division %1 looks wrongly decoded: %2");
        case 2:
            return tr("the suffix %1 looks wrongly decoded: %2");
        default:
            return tr("the club name %1 looks wrongly decoded: %2");
        }
    }

    CheckReport m_report;
    int m_terminatorLine = 0;
    // A club's name as first seen, and where.
    struct FirstName {
        QString name;
        int line;
    };
    QHash<ClubIdentity, int> m_clubLines;
    // The nation, and the name in one case without blanks around it.
    QHash<std::pair<QString, QString>, FirstName> m_nearClubs; // the club's name
    QHash<DivisionKey, int> m_divisionLines;                   // where each is first seen
    QMap<QString, int> m_nations;                              // sorted by name
    QHash<QString, int> m_nationLines;
};

} // namespace

int CheckReport::count(CheckFinding::Kind kind) const {
    return static_cast<int>(
        std::count_if(findings.begin(), findings.end(),
                      [kind](const CheckFinding& f) { return f.kind == kind; }));
}

CheckReport checkCatalogue(QByteArrayView bytes) {
    Checker checker(bytes.size());
    CatalogueReader reader(bytes);
    checker.checkEncoding(reader);
    Club club;
    int lastErrorLine = 0;
    for (;;) {
        try {
            const bool more = reader.next(club);
            checker.checkLines(reader.unevenLines());
            if (!more)
                break;
        } catch (const RunError& error) {
            checker.checkLines(reader.unevenLines(), reader.line());
            checker.error(reader.line(), error);
            // A reader that cannot move on would report the same line forever.
            if (reader.line() <= lastErrorLine)
                break;
            lastErrorLine = reader.line();
            reader.skipToNextLine();
            continue;
        }
        checker.check(club, reader);
    }
    return checker.finish();
}

CheckReport checkCatalogueFile(const QString& path) {
    QByteArray bytes;
    try {
        bytes = readCappedFile(path);
    } catch (const RunError& error) {
        CheckReport report;
        report.findings.push_back({CheckFinding::Kind::Error, 0, error.oneLine()});
        return report;
    }
    return checkCatalogue(bytes);
}

} // namespace clubdraw
