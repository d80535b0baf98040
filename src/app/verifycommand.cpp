// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "exitstatus.h"

#include "core/cataloguelookup.h"
#include "core/fairdraw.h"
#include "core/leaguenight.h"
#include "core/leaveoutlist.h"
#include "core/managervalues.h"
#include "core/nationselection.h"
#include "core/printable.h"
#include "core/runerror.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace clubdraw {

namespace {

// The options as typed; only their presence is checked, and setup and code stay text for
// fair::verify to read.
struct VerifyOptions {
    QString setup;
    QString code;
    QStringList managers;
    QStringList words;
    QStringList seals;
    QString publicValue;
    QString leaveOutFile;
};

// `clubdraw verify`: whether a draw is what every manager's word made.
class VerifyCommand final : public CommandWith<VerifyOptions> {
    Q_DECLARE_TR_FUNCTIONS(VerifyCommand)

public:
    QString name() const override { return QStringLiteral("verify"); }
    QString synopsis() const override { return name(); }
    // The summary shown in the list of commands.
    QString summary() const override { return tr("check a draw made from every manager's word"); }

    void describe(QCommandLineParser& parser) const override {
        parser.setApplicationDescription(
            tr("Recomputes the seed from the setup and every manager's word, checks each seal,\n"
               "and replays the draw code. Says which check fails, if any."));
        // Only --manager, --word and --seal are read as lists; the rest take their single value.
        parser.addOptions({
            described(m_setup, tr("The setup code posted before the words.")),
            described(m_code, tr("The draw code of the result.")),
            described(m_manager, tr("A manager, in row order. Repeatable.")),
            described(m_word, tr("A manager's word, as NAME=WORD. Repeatable.")),
            described(m_seal, tr("A manager's seal, as NAME=SEAL, where there was one.")),
            described(m_publicValue, tr("The public value, where there was one.")),
            described(m_leaveOut, tr("The clubs left out, as the draw had them.")),
        });
    }

    std::vector<PositionalArgument> positionalArguments() const override {
        return {{name(), tr("Check a draw made from every manager's word."), {}}};
    }

protected:
    std::optional<VerifyOptions> readOptions(const Invocation& invocation,
                                             const Console& console) const override {
        const QCommandLineParser& p = invocation.parsed;
        // Setup, code and at least one manager are required; words, seals, public value and
        // leave-out may be absent, and an absent option's value is an empty string or list.
        if (!p.isSet(m_setup) || !p.isSet(m_code) || !p.isSet(m_manager)) {
            console.wrongArguments(tr("verify wants --setup, --code and every --manager"));
            return std::nullopt;
        }
        // The braces fill VerifyOptions in field order, so the two must stay in the same order.
        VerifyOptions options{p.value(m_setup),   p.value(m_code),  p.values(m_manager),
                              p.values(m_word),   p.values(m_seal), p.value(m_publicValue),
                              p.value(m_leaveOut)};
        return options;
    }

    int act(const VerifyOptions& options, const CommonArguments& common,
            const Console& console) const override {
        // Nothing is printed here when the catalogue fails to load; this command only returns the
        // failure status.
        const std::optional<LoadedCatalogue> loaded = loadCatalogueOrReport(common, console);
        if (!loaded)
            return exitStatus::failure;
        const CatalogueLookup lookup(loaded->catalogue);
        LeaveOutList leaveOut;
        // The leave-out file is optional; when given it is read with Missing::IsError, and any
        // RunError from reading it ends the command as a failure with its one-line text.
        if (!options.leaveOutFile.isEmpty()) {
            try {
                leaveOut = LeaveOutList::read(options.leaveOutFile, LeaveOutList::Missing::IsError);
            } catch (const RunError& error) {
                return console.failure(error.oneLine());
            }
        }
        // The names as a draw reads them.
        LeagueNight night(lookup);
        // The managers pass through the same checks a draw uses, and from here night.managers(),
        // not the raw options, keys the words and seals and the printed rows.
        if (const LeagueProblem problem = night.setManagers(options.managers, 0))
            return console.wrongArguments(leagueProblemText(problem));
        const ManagerValues words = valuesByManager(night.managers(), options.words);
        const ManagerValues seals = valuesByManager(night.managers(), options.seals, true);
        // Words are checked before seals, so when both have a problem only the words' one is
        // reported.
        for (const ManagerValues* values : {&words, &seals}) {
            if (values->problem)
                return console.wrongArguments(leagueProblemText(values->problem));
        }
        // The setup, code and public value go to verify exactly as typed; the words and seals go
        // in row order, empty where a manager gave none.
        const fair::Verdict verdict =
            fair::verify(lookup, leaveOut, options.setup, options.code, night.managers(),
                         words.byRow, seals.byRow, options.publicValue);
        using Kind = fair::Verdict::Kind;
        // Holds goes on to print the draw; a code problem, differing rows or a missing word count
        // as wrong arguments; every other kind is a failure. Each non-holding verdict is reported
        // by its text.
        switch (verdict.kind) {
        case Kind::Holds:
            break;
        case Kind::CodeProblem:
        case Kind::RowsDiffer:
        case Kind::MissingWord:
            return console.wrongArguments(fair::FairText::verdictText(verdict));
        default:
            return console.failure(fair::FairText::verdictText(verdict));
        }
        // One line per manager in row order, taking the club at the same index of verdict.clubs,
        // so this relies on the verdict holding a club for every row.
        for (qsizetype row = 0; row < night.managers().size(); ++row) {
            const Club& club = verdict.clubs[static_cast<std::size_t>(row)];
            console.out() << LeagueText::clubLine(printable(night.managers()[row]),
                                                  printable(club.name),
                                                  printable(divisionLine(club)))
                          << '\n';
        }
        // The verdict's own text follows the clubs, and the run succeeds.
        console.out() << fair::FairText::verdictText(verdict) << '\n';
        return exitStatus::success;
    }

private:
    // Every option takes a value and has no help text here; describe() adds it.
    const QCommandLineOption m_setup{QStringLiteral("setup"), QString(), QStringLiteral("CODE")};
    const QCommandLineOption m_code{QStringLiteral("code"), QString(), QStringLiteral("CODE")};
    const QCommandLineOption m_manager{QStringLiteral("manager"), QString(),
                                       QStringLiteral("NAME")};
    const QCommandLineOption m_word{QStringLiteral("word"), QString(), QStringLiteral("NAME=WORD")};
    const QCommandLineOption m_seal{QStringLiteral("seal"), QString(), QStringLiteral("NAME=SEAL")};
    const QCommandLineOption m_publicValue{QStringLiteral("public-value"), QString(),
                                           QStringLiteral("TEXT")};
    const QCommandLineOption m_leaveOut{QStringLiteral("leave-out"), QString(),
                                        QStringLiteral("FILE")};
};

} // namespace

// The command is handed out behind the Command interface.
std::unique_ptr<Command> makeVerifyCommand() {
    return std::make_unique<VerifyCommand>();
}

} // namespace clubdraw
