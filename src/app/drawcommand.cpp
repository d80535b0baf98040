// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "exitstatus.h"
#include "terminaloutput.h"

#include "core/cataloguelookup.h"
#include "core/cataloguereader.h"
#include "core/clubsource.h"
#include "core/leaguenight.h"
#include "core/namesuggestion.h"
#include "core/nationselection.h"
#include "core/printable.h"
#include "core/runerror.h"
#include "core/seedwords.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace clubdraw {

namespace {

// Turns the `draw` command's options into a DrawOptions holding a LeaguePlan, then loads the
// catalogue, has a LeagueNight follow that plan, and prints the clubs it drew or only its setup
// code. readOptions checks how the options combine before any catalogue is read, and returns
// nothing once it has reported a clash. act runs only on options that passed. A replay code
// returns early, since the code already fixes the source, count and seed. Named draws are also
// appended to the history, and problems the night reports are sorted by report into failures and
// wrong arguments. seedOf tries an unsigned parse first, then a signed one whose bits are kept, so
// "-1" becomes 18446744073709551615.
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
    // Filled in by readOptions one field at a time, then handed whole to LeagueNight::follow in
    // act.
    LeaguePlan plan;
    bool named = false; // rows named by hand, printed with their names
    // Chooses JSON output over lines when printClubs prints the result.
    bool json = false;
};

// `clubdraw draw`: a draw by nation or by division, as the windows make it.
class DrawCommand final : public CommandWith<DrawOptions> {
    // Gives the class tr() with DrawCommand as its translation context, so every message below is
    // translated under that name.
    Q_DECLARE_TR_FUNCTIONS(DrawCommand)

public:
    QString name() const override { return QStringLiteral("draw"); }
    QString synopsis() const override { return name(); }
    QString summary() const override { return tr("draw clubs and print them"); }

    // Registers every member option with its help text; readOptions later queries the parser with
    // these same option objects.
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

    // The only positional argument is the command's own name; nations and divisions come through
    // options.
    std::vector<PositionalArgument> positionalArguments() const override {
        return {{name(), tr("Draw clubs without a window."), {}}};
    }

protected:
    // The checks run in a fixed order, and the first one that fails returns. The word-mode and
    // replay clashes come first. The replay path returns before the source, level, count and seed
    // are read, so those checks only apply to fresh draws.
    std::optional<DrawOptions> readOptions(const Invocation& invocation,
                                           const Console& console) const override {
        const QCommandLineParser& p = invocation.parsed;
        // Reports through the console and yields std::nullopt, so each failed check is a single
        // return that converts to an empty optional.
        const auto wrong = [&](const QString& message) {
            console.wrongArguments(message);
            return std::nullopt;
        };
        DrawOptions options;
        LeaguePlan& plan = options.plan;
        options.json = p.isSet(m_json);
        plan.leaveOutFile = p.value(m_leaveOut);
        // Only a --leave-out that is given but empty is refused; without the option the path
        // simply stays empty.
        if (p.isSet(m_leaveOut) && plan.leaveOutFile.isEmpty())
            return wrong(tr("--leave-out wants a file's name, not an empty one"));
        plan.managers = p.values(m_manager);
        // True only when --manager was given at least once. Rows that come from --count alone are
        // unnamed, are printed without names and are not recorded in the history.
        options.named = !plan.managers.isEmpty();
        plan.managerWords = p.values(m_word);
        plan.seals = p.values(m_seal);
        plan.publicValue = p.value(m_publicValue);
        plan.setup = p.value(m_setup);
        plan.setupOnly = p.isSet(m_setupOnly);
        // Either --word or --seal puts the draw in the every-manager's-word mode, where the seed
        // comes from the managers' words. That is why every other source of the seed is refused
        // with them.
        const bool byEveryWord = p.isSet(m_word) || p.isSet(m_seal);
        if (byEveryWord && (p.isSet(m_words) || p.isSet(m_seed) || p.isSet(m_replay)))
            return wrong(tr("--word and --seal give the seed; --words, --seed and --replay "
                            "cannot come with them"));
        // The public value and the setup code only take part in the every-word mode.
        if (!byEveryWord && (p.isSet(m_publicValue) || p.isSet(m_setup)))
            return wrong(tr("--public-value and --setup are for a draw by every manager's word: "
                            "give each manager's --word"));
        // Together with the check above, this also rules out --public-value and --setup with
        // --setup-only, because those two need --word, which --setup-only refuses.
        if (plan.setupOnly && (p.isSet(m_replay) || byEveryWord))
            return wrong(tr("--setup-only prints the setup before any word: give no --word, "
                            "--seal or --replay"));
        // Each of the eight options the code fixes is refused by its first name, e.g. "--replay
        // cannot be combined with --count: the code fixes it".
        if (p.isSet(m_replay)) {
            // The code fixes what is drawn from, how many and the seed.
            for (const QCommandLineOption* fixed : {&m_nation, &m_preset, &m_normal, &m_division,
                                                    &m_level, &m_count, &m_seed, &m_words}) {
                if (p.isSet(*fixed))
                    return wrong(tr("--replay cannot be combined with --%1: the code fixes it")
                                     .arg(fixed->names().constFirst()));
            }
            plan.replay = p.value(m_replay);
            // A code made only of blanks is refused, but the plan keeps the untrimmed text.
            if (plan.replay.trimmed().isEmpty())
                return wrong(tr("--replay wants a code, not an empty text"));
            // The plan leaves source, levels, rowCount and seed untouched here. Managers,
            // leave-out file and setup-only, read above, still reach the replay.
            return options;
        }
        plan.divisionLabels = p.values(m_division);
        // A preset counts as drawing by nation; nations and divisions are two separate sources
        // that cannot be mixed.
        const bool byNation = p.isSet(m_nation) || p.isSet(m_preset);
        if (byNation && !plan.divisionLabels.isEmpty())
            return wrong(tr("--division cannot be combined with --nation or --preset"));
        if (p.isSet(m_normal) && !plan.divisionLabels.isEmpty())
            return wrong(tr(
                "--normal is for drawing by nation; --division takes every club of the division"));
        // At least one source is required; --normal alone does not count as one.
        if (!byNation && plan.divisionLabels.isEmpty())
            return wrong(
                tr("nothing to draw from: give nations (--nation, --preset) or --division"));
        if (p.isSet(m_seed) && p.isSet(m_words))
            return wrong(tr("--seed and --words both give the seed; give one"));
        // Stays default-constructed when --level is absent.
        LevelRange levels;
        if (p.isSet(m_level)) {
            // Accepts forms like "3", "2-5", "3-" or "-2"; a range whose first level is past its
            // second yields nothing, as the message says.
            const std::optional<LevelRange> named = levelRangeNamed(p.value(m_level));
            if (!named)
                return wrong(tr("--level wants a level or a range of levels such as 3, 2-5, 3- "
                                "or -2, the first not past the second, not '%1'")
                                 .arg(p.value(m_level)));
            levels = *named;
        }
        if (p.isSet(m_words)) {
            plan.words = p.value(m_words);
            // Text that normalises to nothing, not just an empty value, is refused.
            if (normalisedWords(plan.words).isEmpty())
                return wrong(tr("--words wants words, not an empty text"));
        }

        // No catalogue holds more clubs than that.
        const int named = static_cast<int>(plan.managers.size());
        // The default row count is the number of named managers, or 1 if none, and it is bounded
        // to 1..maxClubs. wholeNumber reports its own errors. With three --manager and no --count,
        // rowCount is 3.
        const std::optional<int> count =
            wholeNumber(p, m_count, std::max(named, 1), 1, maxClubs, console);
        // wholeNumber has already told the console what was wrong.
        if (!count)
            return std::nullopt;
        // Each named manager needs a row, so --count 2 with three managers is refused. A larger
        // count adds unnamed rows after them.
        if (*count < named)
            return wrong(
                tr("--count %1 is fewer than the %2 managers named").arg(*count).arg(named));
        plan.rowCount = *count;
        if (p.isSet(m_seed)) {
            // Negative text is accepted and keeps its bit pattern, so --seed -1 and --seed
            // 18446744073709551615 give the same seed.
            plan.seed = seedOf(p.value(m_seed));
            if (!plan.seed)
                return wrong(tr("--seed wants a whole number, not '%1'").arg(p.value(m_seed)));
        }
        // Value-initialised, so no nation is ticked until a preset or --nation ticks it.
        NationTicks ticks{};
        for (const QString& name : p.values(m_preset)) {
            const auto preset = presetNamed(name);
            if (!preset)
                return wrong(tr("unknown preset '%1' (%2)%3")
                                 .arg(name, presetNames().join(QStringLiteral(", ")),
                                      didYouMean(nearestName(name, presetNames()))));
            const NationTicks pattern = presetPattern(*preset);
            // Presets are ORed in, so a later preset never unticks a nation an earlier one ticked.
            for (int n = 0; n < nationCount; ++n)
                ticks[n] = ticks[n] || pattern[n];
        }
        // Nations named one by one are added on top of any presets.
        for (const QString& name : p.values(m_nation)) {
            const auto nation = nationNamed(name);
            // The message lists all sixteen names and, when there is one, the nearest spelling.
            if (!nation)
                return wrong(tr("\"%1\" is not one of the sixteen nations (%2)%3")
                                 .arg(name, nationNames().join(QStringLiteral(", ")),
                                      didYouMean(suggestedNation(name))));
            ticked(ticks, *nation) = true;
        }
        // The divisions come from their labels, once the catalogue is read.
        plan.source =
            byNation ? ClubSource::fromNations(ticks, p.isSet(m_normal) ? DatabaseType::Normal
                                                                        : DatabaseType::Minimum)
                     : ClubSource::fromDivisions({});
        // The level range applies to either kind of source, by nation or by division.
        plan.source.levels = levels;
        return options;
    }

    // The catalogue is read only now, after readOptions has accepted the arguments; every return
    // is an exit status.
    int act(const DrawOptions& options, const CommonArguments& common,
            const Console& console) const override {
        // loadCatalogueOrReport has already reported why the catalogue could not be loaded.
        const std::optional<LoadedCatalogue> loaded = loadCatalogueOrReport(common, console);
        if (!loaded)
            return exitStatus::failure;
        // An empty catalogue is refused before a lookup or a night is built on it.
        if (loaded->catalogue.clubs.empty())
            return console.failure(
                tr("the catalogue %1 holds no clubs").arg(shownPath(loaded->path)));
        const CatalogueLookup lookup(loaded->catalogue);
        LeagueNight night(lookup);
        LeagueProblem problem;
        // A RunError thrown while following the plan becomes a one-line failure instead of
        // escaping the command.
        try {
            problem = night.follow(options.plan);
        } catch (const RunError& error) {
            return console.failure(error.oneLine());
        }
        // A problem that tests true means nothing was drawn, and report picks the exit status.
        if (problem)
            return report(problem, options.plan, console);
        // With --setup-only, follow has drawn nothing, so only the code to post in advance is
        // printed.
        if (options.plan.setupOnly) {
            console.out() << night.nextSetupCode(false) << '\n';
            return exitStatus::success;
        }
        printClubs(night, options.named, options.json, console.out());
        // Only draws with named managers go to the history. recordInHistory only warns if it
        // cannot write, so the exit status stays success.
        if (options.named)
            recordInHistory(night, console);
        return exitStatus::success;
    }

private:
    // A mistake in the arguments, or a draw the catalogue cannot give.
    static int report(const LeagueProblem& problem, const LeaguePlan& plan,
                      const Console& console) {
        using Kind = LeagueProblem::Kind;
        // Catalogue shortfalls are plain failures. Name problems are blamed on the --manager that
        // gave the name, shown printable. Bad codes are blamed on the trimmed --replay text. Any
        // other kind is reported as wrong arguments with its own text.
        switch (problem.kind) {
        case Kind::TooFewClubs:
        case Kind::FewerThanTwo:
        case Kind::NoNationTicked:
        case Kind::EveryRowKept:
            return console.failure(leagueProblemText(problem));
        case Kind::NameInvisible:
        case Kind::NameHasControls:
        case Kind::NameTaken:
            return console.wrongArguments(
                tr("--manager %1: %2").arg(printable(problem.name), leagueProblemText(problem)));
        case Kind::Code:
        case Kind::CodeRowCount:
            return console.wrongArguments(
                tr("cannot replay %1: %2").arg(plan.replay.trimmed(), leagueProblemText(problem)));
        default:
            return console.wrongArguments(leagueProblemText(problem));
        }
    }

    // Held as members so that describe and readOptions use the same option objects; the third
    // argument is the value name shown in the help.
    const QCommandLineOption m_nation{QStringLiteral("nation"), QString(), QStringLiteral("NAME")};
    const QCommandLineOption m_preset{QStringLiteral("preset"), QString(), QStringLiteral("NAME")};
    // Options built with a name only are flags that take no value.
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

// Hands out a new DrawCommand each time it is called; the caller owns it.
std::unique_ptr<Command> makeDrawCommand() {
    return std::make_unique<DrawCommand>();
}

} // namespace clubdraw
