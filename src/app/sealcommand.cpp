// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "exitstatus.h"

#include "core/fairdraw.h"
#include "core/printable.h"
#include "core/seedwords.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace clubdraw {

namespace {

// The checked options of one run: setup holds the bits readSetupCode returned, manager the name
// exactly as typed.
struct SealOptions {
    QByteArray setup; // the bits of the setup code
    QString manager;
};

// `clubdraw seal`: a manager's secret word and its seal, for a draw over a
// chat. The seal goes to the chat first, the word once every seal is in.
class SealCommand final : public CommandWith<SealOptions> {
    Q_DECLARE_TR_FUNCTIONS(SealCommand)

public:
    // The subcommand's name is also its whole usage line, as it takes nothing but options.
    QString name() const override { return QStringLiteral("seal"); }
    QString synopsis() const override { return name(); }
    QString summary() const override { return tr("make a secret word and its seal"); }

    void describe(QCommandLineParser& parser) const override {
        parser.setApplicationDescription(
            tr("Makes a manager a secret word, and the seal that binds it to the setup and the\n"
               "name. Post the seal; keep the word until every manager's seal is in."));
        parser.addOptions({
            described(m_setup, tr("The setup code the host posted.")),
            described(m_manager, tr("Your name, as the setup has it.")),
        });
    }

    // Only the command's own name stands as a positional argument.
    std::vector<PositionalArgument> positionalArguments() const override {
        return {{name(), tr("Make a secret word and its seal."), {}}};
    }

protected:
    std::optional<SealOptions> readOptions(const Invocation& invocation,
                                           const Console& console) const override {
        const QCommandLineParser& p = invocation.parsed;
        // Both options are required; an absent one is reported here rather than as a mistyped code
        // or an empty name below.
        if (!p.isSet(m_setup) || !p.isSet(m_manager)) {
            console.wrongArguments(tr("seal wants --setup and --manager"));
            return std::nullopt;
        }
        // readSetupCode yields nothing when the code's check does not match; the message echoes
        // the code trimmed of surrounding space.
        const std::optional<QByteArray> setup = fair::readSetupCode(p.value(m_setup));
        if (!setup) {
            console.wrongArguments(tr("the setup code %1 is mistyped: its check does not match")
                                       .arg(p.value(m_setup).trimmed()));
            return std::nullopt;
        }
        // A name that normalises to nothing is refused, yet the name passed on keeps its typed
        // form, so sealOf receives what the user wrote.
        if (normalisedName(p.value(m_manager)).isEmpty()) {
            console.wrongArguments(tr("--manager wants a name, not an empty one"));
            return std::nullopt;
        }
        return SealOptions{*setup, p.value(m_manager)};
    }

    int act(const SealOptions& options, const CommonArguments& /*common*/,
            const Console& console) const override {
        // The word is made and printed beside its seal in one step; nothing is stored, so this
        // output is the manager's only copy of the word.
        const QString word = fair::makeSecretWord();
        //: The secret word `clubdraw seal` made; kept until every seal is in
        console.out() << tr("Word: %1").arg(word) << '\n'
                      << tr("Seal: %1").arg(fair::sealOf(options.setup, options.manager, word))
                      << '\n';
        // Both lines go to standard output and the run always succeeds once the options were read.
        return exitStatus::success;
    }

private:
    // Both options take a value and carry no help text here; describe() supplies it through
    // described().
    const QCommandLineOption m_setup{QStringLiteral("setup"), QString(), QStringLiteral("CODE")};
    const QCommandLineOption m_manager{QStringLiteral("manager"), QString(),
                                       QStringLiteral("NAME")};
};

} // namespace

// The command is handed out behind the Command interface.
std::unique_ptr<Command> makeSealCommand() {
    return std::make_unique<SealCommand>();
}

} // namespace clubdraw
