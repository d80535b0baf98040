// SPDX-License-Identifier: GPL-3.0-or-later
#include "leaguenight.h"

#include "candidatepool.h"
#include "drawnclubs.h"
#include "leaguedraw.h"
#include "nationselection.h"

#include <algorithm>

namespace clubdraw {

namespace {

bool isBidiControl(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F || c == 0x061C;
}

// A name as the words are read: "José" typed either way, and "Ann " and
// "Ann", are one name.
QString normalisedName(const QString& name) {
    return normalisedWords(name);
}

bool hasControls(const QString& name) {
    for (const char32_t c : name.toUcs4()) {
        if (QChar::category(c) == QChar::Other_Control || isBidiControl(c))
            return true;
    }
    return false;
}

bool hasVisible(const QString& name) {
    for (const char32_t c : name.toUcs4()) {
        if (!QChar::isSpace(c) && QChar::category(c) != QChar::Other_Format)
            return true;
    }
    return false;
}

QString defaultName(int number) {
    return LeagueNight::tr("Manager %1").arg(number);
}

} // namespace

QString LeagueText::clubLine(const QString& manager, const QString& club,
                             const QString& divisionLine) {
    //: A drawn club, then its division line: "Ajax in Holland, Eredivisie (level 1)"
    const QString line = tr("%1 in %2").arg(club, divisionLine);
    //: A manager's row: the manager, then the drawn club's line
    return manager.isEmpty() ? line : tr("%1: %2").arg(manager, line);
}

QString LeagueText::codeLine(const QString& code) {
    //: Last line of a copied or printed result
    return tr("Code: %1").arg(code);
}

QString leagueProblemText(const LeagueProblem& problem) {
    using Kind = LeagueProblem::Kind;
    switch (problem.kind) {
    case Kind::None:
        return {};
    case Kind::NameInvisible:
        return LeagueNight::tr("A manager's name needs something that can be seen.");
    case Kind::NameHasControls:
        return LeagueNight::tr("A manager's name cannot hold control characters.");
    case Kind::NameTaken:
        return LeagueNight::tr("Two rows cannot both be named \u201c%1\u201d.").arg(problem.name);
    case Kind::TooFewRows:
        return LeagueNight::tr("A league needs at least %n manager(s).", "",
                               LeagueNight::minimumRows);
    case Kind::NothingToKeep:
        return LeagueNight::tr("Only a club that was drawn, and is not left out, can be kept.");
    case Kind::NoNationTicked:
        return LeagueNight::tr("No nation is ticked in the main window.");
    case Kind::NoDivisionSelected:
        return LeagueNight::tr("No division is selected in the division window.");
    case Kind::EveryRowKept:
        return LeagueNight::tr("Every row is kept: there is nothing to draw.");
    case Kind::TooFewClubs: {
        //: %1 is "N clubs", %2 is "N managers"
        QString text = LeagueNight::tr("Only %1 to draw from for %2: nothing was drawn.")
                           .arg(LeagueNight::tr("%n club(s)", "", problem.available),
                                LeagueNight::tr("%n manager(s)", "", problem.rows));
        if (problem.normal)
            text += u' ' + LeagueNight::tr("The Normal database has %n.", "", *problem.normal);
        return text;
    }
    case Kind::FewerThanTwo:
        return LeagueNight::tr("Only %n club(s) to draw from, and a draw needs %1 or more: "
                               "nothing was drawn.",
                               "", problem.available)
            .arg(minimumDrawSize);
    case Kind::Code:
        return codeProblemText(problem.code);
    case Kind::CodeRowCount:
        //: %1 is the number of managers named
        return LeagueNight::tr("The code is for %n manager(s), not %1.", "", problem.rows)
            .arg(problem.named);
    }
    return {};
}

LeagueNight::LeagueNight(const CatalogueLookup& lookup, SeedSource seeds)
    : m_lookup(lookup), m_seeds(seeds ? std::move(seeds) : SeedSource(randomSeed)) {
    for (int i = 0; i < minimumRows; ++i)
        addRow();
}

QStringList LeagueNight::managers() const {
    QStringList names;
    for (const LeagueRow& row : m_rows)
        names << row.manager;
    return names;
}

QString LeagueNight::unusedName() const {
    const QStringList names = managers();
    for (int number = rowCount() + 1;; ++number) {
        const QString name = defaultName(number);
        if (!names.contains(name))
            return name;
    }
}

LeagueProblem LeagueNight::setManagers(const QStringList& names, int rowCount) {
    std::vector<LeagueRow> rows(
        static_cast<std::size_t>(std::max<qsizetype>(rowCount, names.size())));
    QStringList taken;
    for (qsizetype i = 0; i < names.size(); ++i) {
        QString name;
        if (LeagueProblem problem = checkedName(-1, names[i], name))
            return problem;
        if (taken.contains(name))
            return LeagueProblem(LeagueProblem::Kind::NameTaken, name);
        taken << name;
        rows[static_cast<std::size_t>(i)].manager = name;
    }
    m_rows = std::move(rows);
    // Unnamed rows take the numbers no named row has.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (!m_rows[i].manager.isEmpty())
            continue;
        for (int number = static_cast<int>(i) + 1;; ++number) {
            if (!managers().contains(defaultName(number))) {
                m_rows[i].manager = defaultName(number);
                break;
            }
        }
    }
    forgetCode();
    return {};
}

int LeagueNight::addRow() {
    m_rows.push_back({unusedName(), std::nullopt, false});
    forgetCode();
    return rowCount() - 1;
}

LeagueProblem LeagueNight::removeRow(int row) {
    if (row < 0 || row >= rowCount())
        return {};
    if (rowCount() <= minimumRows)
        return LeagueProblem(LeagueProblem::Kind::TooFewRows);
    m_rows.erase(m_rows.begin() + row);
    forgetCode();
    return {};
}

bool LeagueNight::moveRow(int from, int to) {
    if (from < 0 || to < 0 || from >= rowCount() || to >= rowCount())
        return false;
    if (from == to)
        return true;
    LeagueRow moved = std::move(m_rows[static_cast<std::size_t>(from)]);
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, std::move(moved));
    forgetCode();
    return true;
}

LeagueProblem LeagueNight::checkedName(int row, const QString& name, QString& normalised) const {
    // Tabs and line ends are white space, made blanks; what is left is not.
    normalised = normalisedName(name);
    if (hasControls(normalised))
        return LeagueProblem(LeagueProblem::Kind::NameHasControls, name);
    // Blanked in the window, the row takes a default name; from the command
    // line a name must be given.
    if (normalised.isEmpty() && row >= 0)
        return {};
    if (!hasVisible(normalised))
        return LeagueProblem(LeagueProblem::Kind::NameInvisible, name);
    for (int i = 0; row >= 0 && i < rowCount(); ++i) {
        if (i != row && m_rows[static_cast<std::size_t>(i)].manager == normalised)
            return LeagueProblem(LeagueProblem::Kind::NameTaken, normalised);
    }
    return {};
}

LeagueProblem LeagueNight::renameRow(int row, const QString& name) {
    if (row < 0 || row >= rowCount())
        return {};
    QString normalised;
    if (LeagueProblem problem = checkedName(row, name, normalised))
        return problem;
    LeagueRow& r = m_rows[static_cast<std::size_t>(row)];
    if (normalised.isEmpty()) {
        // Its own number when free, as a new row would be named.
        r.manager.clear();
        const QString own = defaultName(row + 1);
        r.manager = managers().contains(own) ? unusedName() : own;
    } else {
        r.manager = normalised;
    }
    return {};
}

LeagueProblem LeagueNight::setKept(int row, bool kept) {
    if (row < 0 || row >= rowCount())
        return {};
    LeagueRow& r = m_rows[static_cast<std::size_t>(row)];
    if (kept && (!r.club || m_leaveOut.contains(*r.club)))
        return LeagueProblem(LeagueProblem::Kind::NothingToKeep);
    r.kept = kept;
    return {};
}

void LeagueNight::setSource(ClubSource source) {
    m_source = std::move(source);
}

void LeagueNight::setLeaveOut(LeaveOutList list) {
    m_leaveOut = std::move(list);
    for (LeagueRow& row : m_rows) {
        if (row.kept && row.club && m_leaveOut.contains(*row.club))
            row.kept = false;
    }
}

LeagueProblem LeagueNight::sourceProblem() const {
    if (m_source.kind == ClubSource::Kind::Nations &&
        std::none_of(m_source.ticks.begin(), m_source.ticks.end(), [](bool t) { return t; }))
        return LeagueProblem(LeagueProblem::Kind::NoNationTicked);
    if (m_source.kind == ClubSource::Kind::Divisions && m_source.divisions.empty())
        return LeagueProblem(LeagueProblem::Kind::NoDivisionSelected);
    return {};
}

int LeagueNight::clubsToDrawFrom() const {
    return clubsLeftIn(m_source.pool(m_lookup.catalogue()), m_leaveOut);
}

LeagueProblem LeagueNight::draw() {
    for (LeagueRow& row : m_rows)
        row.kept = false;
    return drawAgain();
}

LeagueProblem LeagueNight::drawAgain() {
    if (LeagueProblem problem = sourceProblem())
        return problem;
    std::uint64_t seed = 0;
    if (m_seed)
        seed = *m_seed;
    else if (!normalisedWords(m_words).isEmpty())
        seed = seedFromWords(m_words);
    else
        seed = m_seeds();
    return run(true, seed);
}

LeagueProblem LeagueNight::run(bool keepKept, std::uint64_t seed) {
    LeagueRequest request;
    request.seed = seed;
    request.source = m_source;
    request.managerCount = rowCount();
    for (int i = 0; i < rowCount(); ++i) {
        const LeagueRow& row = m_rows[static_cast<std::size_t>(i)];
        if (keepKept && row.kept && row.club)
            request.kept.emplace(i, *row.club);
    }
    if (static_cast<int>(request.kept.size()) == rowCount())
        return LeagueProblem(LeagueProblem::Kind::EveryRowKept);
    const LeagueOutcome outcome = runLeagueDraw(request, m_lookup, m_leaveOut);
    if (!outcome.result.drawn())
        return shortfall(outcome.result.outlook.available, outcome.result.rowsToDraw);
    m_drawnRows.clear();
    m_dropped.clear();
    for (int i = 0; i < rowCount(); ++i) {
        LeagueRow& row = m_rows[static_cast<std::size_t>(i)];
        row.kept = request.kept.contains(i);
        row.club = outcome.result.clubs[static_cast<std::size_t>(i)];
        if (!row.kept)
            m_drawnRows.push_back(i);
    }
    m_code = outcome.code;
    return {};
}

LeagueProblem LeagueNight::shortfall(int available, int rowsToDraw) const {
    if (rowsToDraw == 1 && available < minimumDrawSize)
        return LeagueProblem::shortOf(LeagueProblem::Kind::FewerThanTwo, available, rowsToDraw);
    LeagueProblem problem =
        LeagueProblem::shortOf(LeagueProblem::Kind::TooFewClubs, available, rowsToDraw);
    // The Minimum database may be what limits it.
    if (m_source.kind == ClubSource::Kind::Nations && m_source.database == DatabaseType::Minimum) {
        const CandidatePool normalPool =
            buildNationPool(m_lookup.catalogue(), m_source.ticks, DatabaseType::Normal);
        // Counted as the draw counts: entries for one club, clubs for more.
        const int normal = rowsToDraw == 1 && m_leaveOut.isEmpty()
                               ? drawOutlook(normalPool, 1).available
                               : clubsLeftIn(normalPool, m_leaveOut);
        if (normal > available)
            problem.normal = normal;
    }
    return problem;
}

LeagueProblem LeagueNight::replay(const QString& code, bool exactRows) {
    const Replay replayed = replayLeagueDraw(code, m_lookup, m_leaveOut);
    if (replayed.problem != CodeProblem::None) {
        LeagueProblem problem(LeagueProblem::Kind::Code);
        problem.code = replayed.problem;
        return problem;
    }
    const int rows = replayed.request.managerCount;
    if (exactRows && rows != rowCount()) {
        LeagueProblem problem = LeagueProblem::shortOf(LeagueProblem::Kind::CodeRowCount, 0, rows);
        problem.named = rowCount();
        return problem;
    }
    const LeagueResult& result = replayed.outcome.result;
    if (!result.drawn())
        return shortfall(result.outlook.available, result.rowsToDraw);
    m_dropped.clear();
    while (rowCount() < rows)
        m_rows.push_back({unusedName(), std::nullopt, false});
    for (int i = rows; i < rowCount(); ++i)
        m_dropped << m_rows[static_cast<std::size_t>(i)].manager;
    m_rows.resize(static_cast<std::size_t>(rows));
    m_source = replayed.request.source;
    m_drawnRows.clear();
    for (int i = 0; i < rows; ++i) {
        LeagueRow& row = m_rows[static_cast<std::size_t>(i)];
        row.kept = replayed.request.kept.contains(i);
        row.club = result.clubs[static_cast<std::size_t>(i)];
        if (!row.kept)
            m_drawnRows.push_back(i);
    }
    m_code = replayed.outcome.code;
    return {};
}

void LeagueNight::forgetCode() {
    m_code.clear();
}

QString LeagueNight::resultText() const {
    QString text;
    for (const LeagueRow& row : m_rows) {
        if (!row.club)
            continue;
        text += LeagueText::clubLine(row.manager, row.club->name, divisionLine(*row.club)) + u'\n';
    }
    if (!m_code.isEmpty())
        text += LeagueText::codeLine(m_code) + u'\n';
    return text;
}

} // namespace clubdraw
