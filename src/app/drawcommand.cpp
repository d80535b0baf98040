// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "exitstatus.h"
#include "managervalues.h"
#include "terminaloutput.h"

#include "core/cataloguelookup.h"
#include "core/clubsource.h"
#include "core/divisionselection.h"
#include "core/fairdraw.h"
#include "core/leaguedraw.h"
#include "core/leaguenight.h"
#include "core/leaveoutlist.h"
#include "core/namesuggestion.h"
#include "core/nationselection.h"
#include "core/printable.h"
#include "core/runerror.h"
#include "core/seedwords.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace clubdraw {

namespace {

std::optional<std::uint64_t> seedOf(const QString& text) {
    bool ok = false;
    const qulonglong positive = text.toULongLong(&ok);
    if (ok)
        return positive;
    const qlonglong negative = text.toLongLong(&ok);
    if (ok)
        return static_cast<std::uint64_t>(negative);
    return std::nullopt;
}

// What a draw is asked for.
struct DrawOptions {
    bool byNation = false;
    NationTicks ticks{};
    DatabaseType database = DatabaseType::Minimum;
    QStringList divisions; // labels, as the division window lists them
    LevelRange levels;
    int count = 1;
    QStringList managers; // the rows' names; none for unnamed rows
    std::optional<std::uint64_t> seed;
    QString words; // agreed words, which give the seed
    // A draw by every manager's word: "NAME=WORD", "NAME=SEAL".
    QStringList managerWords;
    QStringList seals;
    QString publicValue;
    QString setup;          // the setup code posted before the words
    bool setupOnly = false; // print the setup code, draw nothing
    QString leaveOutFile;
    QString replay; // a draw's code, which fixes everything above but the names
    bool json = false;
};

// `clubdraw draw`: a draw by nation or by division, as the windows make it.
class DrawCommand final : public CommandWith<DrawOptions> {
    Q_DECLARE_TR_FUNCTIONS(DrawCommand)

public:
    QString name() const override { return QStringLiteral("draw"); }
    QString synopsis() const override { return name(); }
    QString summary() const override { return tr("draw clubs and print them"); }

    void describe(QCommandLineParser& parser) const override {
        parser.setApplicationDescription(
            tr("Draws like the windows do and prints the club and its division line.\n"
               "Give nations (--nation, --preset) or divisions (--division), not both."));
        parser.addOptions({
            described(m_nation, tr("Draw from the clubs of this nation, one of the main "
                                   "window's sixteen. Repeatable.")),
            described(m_preset, tr("Draw from the nations of a main-window preset: all, none, "
                                   "europe, south-america, spring-autumn or autumn-spring.")),
            described(m_normal, tr("Draw from the Normal database; by default only the clubs "
                                   "of the Minimum database are drawn by nation.")),
            described(m_division,
                      tr("Draw from every club of this division, given as the division window "
                         "lists it: nation, one blank, division. Repeatable.")),
            described(m_level,
                      tr("Draw only from the divisions of these levels of the pyramid: one "
                         "level (3), a range (2-5), from a level down (3-) or up to one (-2).")),
            described(m_count,
                      tr("Draw N different clubs, one for each human manager; 1 by default.")),
            described(m_seed, tr("Make the draw repeatable: the same N and catalogue give the "
                                 "same clubs on every run.")),
            described(m_manager, tr("Name a manager's row; each gets a different club. "
                                    "Repeatable; --count adds unnamed rows.")),
            described(m_words, tr("Derive the seed from one text agreed before the draw: the "
                                  "same words give the same clubs, so it is fair only if "
                                  "nobody brought the words from home.")),
            described(m_leaveOut, tr("Never draw the clubs this file lists, one \"Nation\","
                                     "\"Club\" a line, as the window keeps them.")),
            described(m_replay, tr("Draw again what a draw code fixes: the same clubs for "
                                   "the same rows.")),
            described(m_word, tr("A manager's word for a draw that nobody can steer, as "
                                 "NAME=WORD; every manager drawn gives one. Repeatable.")),
            described(m_seal, tr("The seal a manager posted before the word, as NAME=SEAL; "
                                 "a word that does not match it is refused. Repeatable.")),
            described(m_publicValue, tr("A text known only after every word is posted, such as "
                                        "lottery numbers; it joins the words in the seed.")),
            described(m_setup, tr("The setup code posted before the words: refuse the draw if "
                                  "this draw's setup is another.")),
            described(m_setupOnly, tr("Print the setup code of the draw and draw nothing: post "
                                      "it before anyone gives a word.")),
            described(m_json, tr("Print the clubs as one JSON array, each with the code and its "
                                 "manager.")),
        });
    }

    std::vector<PositionalArgument> positionalArguments() const override {
        return {{name(), tr("Draw clubs without a window."), {}}};
    }

protected:
    std::optional<DrawOptions> readOptions(const Invocation& invocation,
                                           const Console& console) const override {
        const QCommandLineParser& p = invocation.parsed;
        const auto wrong = [&](const QString& message) {
            console.wrongArguments(message);
            return std::nullopt;
        };
        DrawOptions options;
        options.json = p.isSet(m_json);
        options.leaveOutFile = p.value(m_leaveOut);
        if (p.isSet(m_leaveOut) && options.leaveOutFile.isEmpty())
            return wrong(tr("--leave-out wants a file's name, not an empty one"));
        options.managers = p.values(m_manager);
        options.managerWords = p.values(m_word);
        options.seals = p.values(m_seal);
        options.publicValue = p.value(m_publicValue);
        options.setup = p.value(m_setup);
        options.setupOnly = p.isSet(m_setupOnly);
        const bool byEveryWord = p.isSet(m_word) || p.isSet(m_seal);
        if (byEveryWord && (p.isSet(m_words) || p.isSet(m_seed) || p.isSet(m_replay)))
            return wrong(tr("--word and --seal give the seed; --words, --seed and --replay "
                            "cannot come with them"));
        if (!byEveryWord && (p.isSet(m_publicValue) || p.isSet(m_setup)))
            return wrong(tr("--public-value and --setup are for a draw by every manager's word: "
                            "give each manager's --word"));
        if (options.setupOnly && (p.isSet(m_replay) || byEveryWord))
            return wrong(tr("--setup-only prints the setup before any word: give no --word, "
                            "--seal or --replay"));
        if (p.isSet(m_replay)) {
            // The code fixes what is drawn from, how many and the seed.
            for (const QCommandLineOption* fixed : {&m_nation, &m_preset, &m_normal, &m_division,
                                                    &m_level, &m_count, &m_seed, &m_words}) {
                if (p.isSet(*fixed))
                    return wrong(tr("--replay cannot be combined with --%1: the code fixes it")
                                     .arg(fixed->names().constFirst()));
            }
            options.replay = p.value(m_replay);
            if (options.replay.trimmed().isEmpty())
                return wrong(tr("--replay wants a code, not an empty text"));
            return options;
        }
        options.divisions = p.values(m_division);
        options.byNation = p.isSet(m_nation) || p.isSet(m_preset);
        if (options.byNation && !options.divisions.isEmpty())
            return wrong(tr("--division cannot be combined with --nation or --preset"));
        if (p.isSet(m_normal) && !options.divisions.isEmpty())
            return wrong(tr(
                "--normal is for drawing by nation; --division takes every club of the division"));
        if (!options.byNation && options.divisions.isEmpty())
            return wrong(
                tr("nothing to draw from: give nations (--nation, --preset) or --division"));
        if (p.isSet(m_seed) && p.isSet(m_words))
            return wrong(tr("--seed and --words both give the seed; give one"));
        if (p.isSet(m_level)) {
            const std::optional<LevelRange> levels = levelRangeNamed(p.value(m_level));
            if (!levels)
                return wrong(tr("--level wants a level or a range of levels such as 3, 2-5, 3- "
                                "or -2, the first not past the second, not '%1'")
                                 .arg(p.value(m_level)));
            options.levels = *levels;
        }
        if (p.isSet(m_words)) {
            options.words = p.value(m_words);
            if (normalisedWords(options.words).isEmpty())
                return wrong(tr("--words wants words, not an empty text"));
        }
        options.database = p.isSet(m_normal) ? DatabaseType::Normal : DatabaseType::Minimum;

        // No catalogue holds more clubs than that.
        const int named = static_cast<int>(options.managers.size());
        const std::optional<int> count =
            wholeNumber(p, m_count, std::max(named, 1), 1, maxClubs, console);
        if (!count)
            return std::nullopt;
        if (*count < named)
            return wrong(
                tr("--count %1 is fewer than the %2 managers named").arg(*count).arg(named));
        options.count = *count;
        if (p.isSet(m_seed)) {
            options.seed = seedOf(p.value(m_seed));
            if (!options.seed)
                return wrong(tr("--seed wants a whole number, not '%1'").arg(p.value(m_seed)));
        }
        for (const QString& name : p.values(m_preset)) {
            const auto preset = presetNamed(name);
            if (!preset)
                return wrong(tr("unknown preset '%1' (%2)%3")
                                 .arg(name, presetNames().join(QStringLiteral(", ")),
                                      didYouMean(nearestName(name, presetNames()))));
            const NationTicks pattern = presetPattern(*preset);
            for (int n = 0; n < nationCount; ++n)
                options.ticks[n] = options.ticks[n] || pattern[n];
        }
        for (const QString& name : p.values(m_nation)) {
            const auto nation = nationNamed(name);
            if (!nation)
                return wrong(tr("\"%1\" is not one of the sixteen nations (%2)%3")
                                 .arg(name, nationNames().join(QStringLiteral(", ")),
                                      didYouMean(suggestedNation(name))));
            ticked(options.ticks, *nation) = true;
        }
        return options;
    }

    int act(const DrawOptions& options, const CommonArguments& common,
            const Console& console) const override {
        const std::optional<LoadedCatalogue> loaded = loadCatalogueOrReport(common, console);
        if (!loaded)
            return exitStatus::failure;
        const Catalogue& catalogue = loaded->catalogue;
        if (catalogue.clubs.empty())
            return console.failure(
                tr("the catalogue %1 holds no clubs").arg(shownPath(loaded->path)));
        const CatalogueLookup lookup(catalogue);
        LeagueNight night(lookup);
        if (const LeagueProblem problem = night.setManagers(options.managers, options.count))
            return console.wrongArguments(
                tr("--manager %1: %2").arg(printable(problem.name), leagueProblemText(problem)));
        if (!options.leaveOutFile.isEmpty()) {
            try {
                night.setLeaveOut(
                    LeaveOutList::read(options.leaveOutFile, LeaveOutList::Missing::IsError));
            } catch (const RunError& error) {
                return console.failure(error.oneLine());
            }
        }
        LeagueProblem problem;
        if (!options.replay.isEmpty()) {
            problem = night.replay(options.replay, !options.managers.isEmpty());
            if (problem.kind == LeagueProblem::Kind::Code ||
                problem.kind == LeagueProblem::Kind::CodeRowCount)
                return console.wrongArguments(
                    tr("cannot replay %1: %2")
                        .arg(options.replay.trimmed(), leagueProblemText(problem)));
        } else {
            const std::optional<ClubSource> source = sourceOrReport(options, *loaded, console);
            if (!source)
                return exitStatus::wrongArguments;
            night.setSource(*source);
            night.setWords(options.words);
            night.setSeed(options.seed);
            if (options.setupOnly) {
                console.out() << night.nextSetupCode(false) << '\n';
                return exitStatus::success;
            }
            if (const QString wrong = giveWords(options, night); !wrong.isEmpty())
                return console.wrongArguments(wrong);
            problem = night.draw();
            if (problem.kind == LeagueProblem::Kind::MissingWord ||
                problem.kind == LeagueProblem::Kind::SealMismatch)
                return console.wrongArguments(leagueProblemText(problem));
        }
        if (problem)
            return console.failure(leagueProblemText(problem));
        printClubs(night, !options.managers.isEmpty(), options.json, console.out());
        if (!options.managers.isEmpty())
            recordInHistory(night, console);
        return exitStatus::success;
    }

private:
    // Each manager's word and seal onto the rows; why not, or nothing.
    static QString giveWords(const DrawOptions& options, LeagueNight& night) {
        if (options.managerWords.isEmpty() && options.seals.isEmpty())
            return {};
        const ManagerValues words =
            valuesByManager(night.managers(), options.managerWords, QStringLiteral("word"));
        if (!words.problem.isEmpty())
            return words.problem;
        const ManagerValues seals =
            valuesByManager(night.managers(), options.seals, QStringLiteral("seal"));
        if (!seals.problem.isEmpty())
            return seals.problem;
        for (int row = 0; row < night.rowCount(); ++row) {
            night.setWord(row, words.byRow[row]);
            if (const LeagueProblem problem = night.setSeal(row, seals.byRow[row]))
                return leagueProblemText(problem);
        }
        night.setPublicValue(options.publicValue);
        if (!options.setup.isEmpty() &&
            fair::readSetupCode(options.setup) != fair::readSetupCode(night.nextSetupCode(false)))
            return tr("the setup code %1 is not this draw's: the managers, their order, the clubs "
                      "left out, what is drawn from or the catalogue differ")
                .arg(options.setup.trimmed());
        return {};
    }

    static std::optional<ClubSource> sourceOrReport(const DrawOptions& options,
                                                    const LoadedCatalogue& loaded,
                                                    const Console& console) {
        if (options.byNation) {
            ClubSource source = ClubSource::fromNations(options.ticks, options.database);
            source.levels = options.levels;
            return source;
        }
        const DivisionList list = collectDivisions(loaded.catalogue);
        std::vector<DivisionKey> keys;
        for (const QString& label : options.divisions) {
            const LabelledDivisions found = divisionsLabelled(list, label);
            if (!found.unclear.isEmpty()) {
                //: %3 lists the divisions, each in quotes
                console.wrongArguments(
                    tr("\"%1\" could mean more than one division in %2: %3; give the name as "
                       "written")
                        .arg(label, shownPath(loaded.path),
                             u'"' + found.unclear.join(QStringLiteral("\", \"")) + u'"'));
                return std::nullopt;
            }
            if (found.keys.empty()) {
                console.wrongArguments(tr("no division \"%1\" in %2%3")
                                           .arg(label, shownPath(loaded.path),
                                                didYouMean(nearestName(label, list.labels()))));
                return std::nullopt;
            }
            keys.insert(keys.end(), found.keys.begin(), found.keys.end());
        }
        ClubSource source = ClubSource::fromDivisions(std::move(keys));
        source.levels = options.levels;
        return source;
    }

    const QCommandLineOption m_nation{QStringLiteral("nation"), QString(), QStringLiteral("NAME")};
    const QCommandLineOption m_preset{QStringLiteral("preset"), QString(), QStringLiteral("NAME")};
    const QCommandLineOption m_normal{QStringLiteral("normal")};
    const QCommandLineOption m_division{QStringLiteral("division"), QString(),
                                        QStringLiteral("\"NATION DIVISION\"")};
    const QCommandLineOption m_level{QStringLiteral("level"), QString(), QStringLiteral("RANGE")};
    const QCommandLineOption m_count{QStringLiteral("count"), QString(), QStringLiteral("N")};
    const QCommandLineOption m_seed{QStringLiteral("seed"), QString(), QStringLiteral("N")};
    const QCommandLineOption m_manager{QStringLiteral("manager"), QString(),
                                       QStringLiteral("NAME")};
    const QCommandLineOption m_words{QStringLiteral("words"), QString(), QStringLiteral("TEXT")};
    const QCommandLineOption m_leaveOut{QStringLiteral("leave-out"), QString(),
                                        QStringLiteral("FILE")};
    const QCommandLineOption m_replay{QStringLiteral("replay"), QString(), QStringLiteral("CODE")};
    const QCommandLineOption m_word{QStringLiteral("word"), QString(), QStringLiteral("NAME=WORD")};
    const QCommandLineOption m_seal{QStringLiteral("seal"), QString(), QStringLiteral("NAME=SEAL")};
    const QCommandLineOption m_publicValue{QStringLiteral("public-value"), QString(),
                                           QStringLiteral("TEXT")};
    const QCommandLineOption m_setup{QStringLiteral("setup"), QString(), QStringLiteral("CODE")};
    const QCommandLineOption m_setupOnly{QStringLiteral("setup-only")};
    const QCommandLineOption m_json{QStringLiteral("json")};
};

} // namespace

std::unique_ptr<Command> makeDrawCommand() {
    return std::make_unique<DrawCommand>();
}

} // namespace clubdraw
