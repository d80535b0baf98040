// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "exitstatus.h"
#include "terminaloutput.h"

#include "core/clubsource.h"
#include "core/divisionselection.h"
#include "core/drawnclubs.h"
#include "core/namesuggestion.h"
#include "core/nationselection.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace clubdraw {

namespace {

// Prints the nations or divisions that can be drawn, each with how many different clubs it holds,
// for the `list` command. readOptions accepts only the first positional argument, and only
// "nations" or "divisions". act loads the catalogue and hands the rows to printTable. For nations,
// a pool is built for each nation alone in both databases and its different clubs are counted. For
// divisions, one pass over the clubs counts each club once per division, then each division's
// level text is padded so the counts line up; clubCount counts the different clubs in a pool.
int clubCount(const CandidatePool& pool) {
    return static_cast<int>(differentClubs(pool).size());
}

// What a listing is asked for.
struct ListOptions {
    enum class Listing { Nations, Divisions } listing;
};

// `clubdraw list nations|divisions`: what --nation and --division take.
class ListCommand final : public CommandWith<ListOptions> {
    Q_DECLARE_TR_FUNCTIONS(ListCommand)

public:
    QString name() const override { return QStringLiteral("list"); }
    QString synopsis() const override { return QStringLiteral("list nations|divisions"); }
    QString summary() const override { return tr("print what can be drawn, with club counts"); }

    void describe(QCommandLineParser& parser) const override {
        parser.setApplicationDescription(
            tr("Prints the nations or divisions that can be drawn, as --nation and\n"
               "--division take them, with their numbers of clubs; divisions with their\n"
               "levels, as --level takes them."));
    }

    std::vector<PositionalArgument> positionalArguments() const override {
        return {{name(), tr("List what can be drawn."), {}},
                {QStringLiteral("what"), tr("nations or divisions."),
                 QStringLiteral("nations|divisions")}};
    }

protected:
    std::optional<ListOptions> readOptions(const Invocation& invocation,
                                           const Console& console) const override {
        // value(0) gives an empty string when no argument follows `list`, which the next check
        // catches.
        const QString what = invocation.arguments.value(0);
        const QStringList words{QStringLiteral("nations"), QStringLiteral("divisions")};
        if (what.isEmpty()) {
            console.wrongArguments(tr("list what: nations or divisions?"));
            return std::nullopt;
        }
        // The match is case-sensitive, so "Nations" is refused and offered the nearest word.
        if (!words.contains(what)) {
            console.wrongArguments(tr("cannot list '%1', only nations or divisions%2")
                                       .arg(what, didYouMean(nearestName(what, words))));
            return std::nullopt;
        }
        return ListOptions{what == words.first() ? ListOptions::Listing::Nations
                                                 : ListOptions::Listing::Divisions};
    }

    int act(const ListOptions& options, const CommonArguments& common,
            const Console& console) const override {
        const std::optional<LoadedCatalogue> loaded = loadCatalogueOrReport(common, console);
        if (!loaded)
            return exitStatus::failure;
        printTable(options.listing == ListOptions::Listing::Nations ? nations(loaded->catalogue)
                                                                    : divisions(loaded->catalogue),
                   console.out());
        return exitStatus::success;
    }

private:
    using Rows = std::vector<std::pair<QString, QString>>;

    // For each nation, the ticks are reset to that nation alone, and a pool is built twice, once
    // from the Normal database and once from the Minimum one.
    static Rows nations(const Catalogue& catalogue) {
        Rows rows;
        NationTicks one{};
        for (int n = 0; n < nationCount; ++n) {
            one.fill(false);
            one[n] = true;
            const int normal = clubCount(buildNationPool(catalogue, one, DatabaseType::Normal));
            const int minimum = clubCount(buildNationPool(catalogue, one, DatabaseType::Minimum));
            rows.emplace_back(
                nationName(static_cast<Nation>(n)),
                tr("%1, %2 in Minimum")
                    .arg(tr("%n club(s)", nullptr, normal), QString::number(minimum)));
        }
        // Pairs sort by nation name first, so the table is alphabetical whatever the order of the
        // enum.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // One pass over the clubs: a club counts once in each of its divisions.
    static Rows divisions(const Catalogue& catalogue) {
        const DivisionList list = collectDivisions(catalogue);
        QHash<DivisionKey, int> indexOf;
        // Maps each division's key to its row in list, so the counts below line up with the list's
        // entries.
        indexOf.reserve(list.count());
        for (int i = 0; i < list.count(); ++i)
            indexOf.insert(list.at(i).key, i);
        std::vector<int> clubs(list.entries.size(), 0);
        // A division's level is its first club's.
        std::vector<std::optional<int>> levels(list.entries.size());
        QSet<std::pair<int, ClubIdentity>> counted;
        counted.reserve(catalogue.count());
        for (const Club& club : catalogue.clubs) {
            const int division = indexOf.value(DivisionKey{club.nation, club.division});
            // A count that is still zero means this is the first club seen in the division, so the
            // division's level is taken from it.
            if (clubs[static_cast<std::size_t>(division)] == 0)
                levels[static_cast<std::size_t>(division)] = levelOf(club.divisionSuffix);
            const qsizetype before = counted.size();
            // The set holds (division, identity) pairs. Its size grows only when a pair is new, so
            // a club listed twice in one division is counted once, while the same club in two
            // divisions counts in both.
            counted.insert({division, clubIdentity(club)});
            if (counted.size() > before)
                ++clubs[static_cast<std::size_t>(division)];
        }
        std::vector<QString> levelWords;
        levelWords.reserve(levels.size());
        // Holds the widest level text, so every count starts in the same column.
        qsizetype levelWidth = 0;
        for (const auto& level : levels) {
            levelWords.push_back(level ? tr("level %1").arg(*level) : tr("no level"));
            levelWidth = std::max(levelWidth, levelWords.back().size());
        }
        // Few counts recur over many divisions; each is worded once.
        QHash<int, QString> worded;
        Rows rows;
        rows.reserve(list.entries.size());
        for (int i = 0; i < list.count(); ++i) {
            const auto at = static_cast<std::size_t>(i);
            const int count = clubs[at];
            // A count is worded the first time it is met, and later divisions with the same count
            // reuse that text.
            auto words = worded.find(count);
            if (words == worded.end())
                words = worded.insert(count, tr("%n club(s)", nullptr, count));
            rows.emplace_back(list.at(i).label,
                              levelWords[at].leftJustified(levelWidth + 2) + *words);
        }
        return rows;
    }
};

} // namespace

// Hands out a new ListCommand each time it is called; the caller owns it.
std::unique_ptr<Command> makeListCommand() {
    return std::make_unique<ListCommand>();
}

} // namespace clubdraw
