// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "exitstatus.h"
#include "terminaloutput.h"

#include "core/leaguehistory.h"
#include "core/leaguenight.h"
#include "core/nationselection.h"
#include "core/printable.h"
#include "core/runerror.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>

namespace clubdraw {

namespace {

// Lists, searches or empties the history file of draws made with managers, and also gives the draw
// command recordInHistory to append to that file. act gets the path from historyPathOrReport, then
// either clears the file or reads it. It warns about lines it cannot read, filters the draws by
// the search text, and prints them as text or as one JSON array built by jsonOf. readOptions
// refuses --clear together with --json or --search. recordInHistory never fails a draw: a missing
// data folder or a RunError becomes a warning that the draw stands.
struct HistoryOptions {
    bool json = false;
    bool clear = false;
    QString search;
};

// The user's history file; nothing after reporting that there is none.
std::optional<QString> historyPathOrReport(const Console& console) {
    // An empty path and a RunError both end in std::nullopt, each after its own message, so
    // callers need only return failure.
    try {
        const QString path = defaultHistoryPath();
        if (!path.isEmpty())
            return path;
        console.failure(QCoreApplication::translate(
            "HistoryCommand", "there is no data folder for the history: set HOME, or "
                              "XDG_DATA_HOME, to a full path"));
    } catch (const RunError& error) {
        console.failure(error.oneLine());
    }
    return std::nullopt;
}

// Names how a draw's seed can be checked. Random, and any kind the switch does not list, falls
// through to "this-computer-alone".
QString proofWord(SeedKind kind) {
    switch (kind) {
    case SeedKind::EveryManager:
        return QStringLiteral("every-word");
    case SeedKind::AgreedWords:
        return QStringLiteral("agreed-words");
    case SeedKind::Random:
        break;
    }
    return QStringLiteral("this-computer-alone");
}

// Each row always carries manager, team, nation, division, suffix, line and kept. The entry
// carries time as ISO text, round, proof, code and the managers array, and adds words, setup and
// publicValue only when they are non-empty.
QJsonObject jsonOf(const HistoryEntry& entry) {
    QJsonArray rows;
    for (const HistoryRow& row : entry.rows) {
        QJsonObject object{{QStringLiteral("manager"), row.manager},
                           {QStringLiteral("team"), row.club.name},
                           {QStringLiteral("nation"), row.club.nation},
                           {QStringLiteral("division"), row.club.division},
                           {QStringLiteral("suffix"), row.club.divisionSuffix},
                           {QStringLiteral("line"), divisionLine(row.club)},
                           {QStringLiteral("kept"), row.kept}};
        // Word and seal are left out of the row object rather than written as empty strings.
        if (!row.word.isEmpty())
            object.insert(QStringLiteral("word"), row.word);
        if (!row.seal.isEmpty())
            object.insert(QStringLiteral("seal"), row.seal);
        rows.append(object);
    }
    QJsonObject object{{QStringLiteral("time"), entry.time.toString(Qt::ISODate)},
                       {QStringLiteral("round"), entry.round},
                       {QStringLiteral("proof"), proofWord(entry.seedKind)},
                       {QStringLiteral("code"), entry.code},
                       {QStringLiteral("managers"), rows}};
    if (!entry.agreedWords.isEmpty())
        object.insert(QStringLiteral("words"), entry.agreedWords);
    if (!entry.setupCode.isEmpty())
        object.insert(QStringLiteral("setup"), entry.setupCode);
    if (!entry.publicValue.isEmpty())
        object.insert(QStringLiteral("publicValue"), entry.publicValue);
    return object;
}

// `clubdraw history`: the league nights' draws, newest first.
class HistoryCommand final : public CommandWith<HistoryOptions> {
    Q_DECLARE_TR_FUNCTIONS(HistoryCommand)

public:
    QString name() const override { return QStringLiteral("history"); }
    QString synopsis() const override { return name(); }
    QString summary() const override { return tr("list the draws made with managers"); }

    void describe(QCommandLineParser& parser) const override {
        parser.setApplicationDescription(
            tr("Lists every draw made with managers, in the window or with draw --manager,\n"
               "newest first: its time, round, managers and clubs, and code."));
        parser.addOptions({
            described(m_json, tr("Print the draws as one JSON array.")),
            described(m_search, tr("Only the draws whose managers, clubs or codes hold this "
                                   "text, in any case.")),
            described(m_clear, tr("Empty the history.")),
        });
    }

    std::vector<PositionalArgument> positionalArguments() const override {
        return {{name(), tr("List the draws made with managers."), {}}};
    }

protected:
    std::optional<HistoryOptions> readOptions(const Invocation& invocation,
                                              const Console& console) const override {
        const QCommandLineParser& p = invocation.parsed;
        // Braced in field order: json, clear, search.
        HistoryOptions options{p.isSet(m_json), p.isSet(m_clear), p.value(m_search)};
        // Tests whether --search was given, not its value, so even --search "" with --clear is
        // refused.
        if (options.clear && (options.json || p.isSet(m_search))) {
            console.wrongArguments(tr("--clear empties the whole history: give no --json or "
                                      "--search with it"));
            return std::nullopt;
        }
        return options;
    }

    int act(const HistoryOptions& options, const CommonArguments& /*common*/,
            const Console& console) const override {
        const std::optional<QString> path = historyPathOrReport(console);
        if (!path)
            return exitStatus::failure;
        // Clearing comes before any read, so a history that cannot be parsed can still be emptied.
        if (options.clear)
            return clear(*path, console);
        LeagueHistory history;
        try {
            history = LeagueHistory::read(*path);
        } catch (const RunError& error) {
            return console.failure(error.oneLine());
        }
        // Lines that cannot be read are counted and reported, but the file is left as it is; the
        // count picks the plural form.
        if (history.unreadable() > 0)
            console.warning(tr("%n line(s) of %1 hold no draw this version can read; they are "
                               "left in the file",
                               "", history.unreadable())
                                .arg(shownPath(*path)));
        // The pointers point into history, which lives until act returns, after every use below.
        const std::vector<const HistoryEntry*> found = history.search(options.search);
        QTextStream& out = console.out();
        if (options.json) {
            QJsonArray array;
            for (const HistoryEntry* entry : found)
                array.append(jsonOf(*entry));
            // JSON output also returns success when nothing matched; it prints an empty array
            // instead of the messages below.
            out << printableJson(array);
            return exitStatus::success;
        }
        // Tells an empty history apart from one in which the search matched nothing.
        if (found.empty()) {
            out << (history.entries().empty() ? tr("No draw in the history yet.")
                                              : tr("No draw in the history matches \"%1\".")
                                                    .arg(printable(options.search)))
                << '\n';
            return exitStatus::success;
        }
        // Each draw prints as a time and round line, one indented line per manager, an indented
        // code line and then a blank line.
        for (const HistoryEntry* entry : found) {
            out << entry->time.toString(Qt::ISODate) << "  " << LeagueText::roundLine(entry->round)
                << '\n';
            for (const HistoryRow& row : entry->rows)
                out << "  "
                    << LeagueText::clubLine(printable(row.manager), printable(row.club.name),
                                            printable(divisionLine(row.club)))
                    << '\n';
            out << "  " << LeagueText::codeLine(printable(entry->code)) << "\n\n";
        }
        return exitStatus::success;
    }

private:
    int clear(const QString& path, const Console& console) const {
        // Counted first, to say what went; a history that cannot be read is
        // emptied all the same, since that mends it.
        int draws = -1;
        try {
            draws = static_cast<int>(LeagueHistory::read(path).entries().size());
        } catch (const RunError&) {
        }
        try {
            // A failure to clear is the only error that makes the command fail.
            LeagueHistory::clear(path);
        } catch (const RunError& error) {
            return console.failure(error.oneLine());
        }
        console.out()
            << (draws < 0
                    ? tr("Emptied the history %1, which could not be read.").arg(shownPath(path))
                    : tr("Emptied the history %1: %n draw(s) removed.", "", draws)
                          .arg(shownPath(path)))
            << '\n';
        return exitStatus::success;
    }

    const QCommandLineOption m_json{QStringLiteral("json")};
    const QCommandLineOption m_search{QStringLiteral("search"), QString(), QStringLiteral("TEXT")};
    const QCommandLineOption m_clear{QStringLiteral("clear")};
};

} // namespace

std::unique_ptr<Command> makeHistoryCommand() {
    return std::make_unique<HistoryCommand>();
}

// Called by the draw command after it has printed a named draw. Every failure ends in a warning,
// so the draw itself still stands.
void recordInHistory(const LeagueNight& night, const Console& console) {
    QString why;
    try {
        const QString path = defaultHistoryPath();
        if (!path.isEmpty()) {
            LeagueHistory::append(path,
                                  HistoryEntry::fromNight(night, QDateTime::currentDateTimeUtc()));
            // Returns before the warning below, which is reached only when the entry was not
            // appended.
            return;
        }
        why = QCoreApplication::translate("HistoryCommand", "there is no data folder for it");
    } catch (const RunError& error) {
        why = error.oneLine();
    }
    console.warning(QCoreApplication::translate("HistoryCommand",
                                                "the draw stands, but is not in the history: %1")
                        .arg(why));
}

} // namespace clubdraw
