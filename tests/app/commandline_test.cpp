// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/exitstatus.h"
#include "core/cataloguelocation.h"
#include "core/languagechoice.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

// One console run: its exit status and everything it wrote to standard output and standard error.
struct Outcome {
    int status;
    QString out;
    QString err;
};

// Prepends the program name as the first argument. `programFolder` is the folder whose catalogue
// is tried before any data folder, as the error-53 and portable tests show.
Outcome run(const QStringList& arguments, const QString& programFolder) {
    Outcome o;
    QTextStream out(&o.out);
    QTextStream err(&o.err);
    o.status =
        runConsole(QStringList{QStringLiteral("clubdraw")} + arguments, programFolder, out, err);
    return o;
}

using Words = std::vector<const char*>;

// Each word is decoded as UTF-8, so rows can hold any Unicode text as literal bytes.
QStringList args(const Words& list) {
    QStringList result;
    for (const char* a : list)
        result << QString::fromUtf8(a);
    return result;
}

// Arsenal is listed twice: one club all the same.
const ProgramFolder& catalogueFolder() {
    // Built once and shared by every test that reads it. England has three distinct clubs, with
    // Arsenal's second listing adding none. Only Yeovil and Alzano carry 1 in the fourth field,
    // which keeps them out of the Minimum database: the list test expects "England 3 clubs, 2 in
    // Minimum" and "Italy 1 club, 0 in Minimum".
    static const ProgramFolder folder(
        QString(line("England", "Premier", "(level 1)", 0, "Arsenal") +
                line("England", "Premier", "(level 1)", 0, "Chelsea") +
                line("England", "Conference", "(level 5)", 1, "Yeovil") +
                line("Wales", "League", "", 0, "Barry Town") +
                line("Wales", "League", "", 0, "Bangor City") +
                line("Italy", "Serie C1", "/A", 1, "Alzano") +
                line("England", "Premier", "(level 1)", 0, "Arsenal"))
            .toLatin1());
    return folder;
}

// One wrong command line and a piece of text its error line must contain.
struct UsageRow {
    Words arguments;
    const char* named; // what the error line must name
};

class UsageErrors : public ::testing::TestWithParam<UsageRow> {};

// Wrong arguments: one line naming the mistake, the usage line, status 2.
TEST_P(UsageErrors, nameTheMistakeThenTheUsage) {
    // A usage error writes nothing to standard output and exactly two non-empty lines to standard
    // error: the mistake, then the usage line.
    const Outcome o = run(args(GetParam().arguments), catalogueFolder().path());
    EXPECT_EQ(o.status, exitStatus::wrongArguments);
    EXPECT_TRUE(o.out.isEmpty());
    const QStringList lines = o.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << o.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("clubdraw: ")));
    EXPECT_TRUE(lines[0].contains(QString::fromUtf8(GetParam().named))) << o.err.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Usage: clubdraw [options]")));
}

// The cases cover unknown options and commands with close-spelling suggestions, values that are
// missing, zero, signed, padded or malformed, and counts past the largest allowed (32766 for
// --count, 2147483647 for --max-findings). They also cover blank or repeated managers, and options
// that clash: --words with --seed, --replay with --count or --level, --normal with --division,
// --nation with --division, --force without --copy, and --where with --copy.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, UsageErrors,
    ::testing::Values(
        UsageRow{{"--bogus"}, "unknown option '--bogus'"},
        UsageRow{{"drwa"}, "unknown command 'drwa'; did you mean \"draw\"?"},
        UsageRow{{"list", "--json=yes", "nations"}, "unknown option '--json'"},
        UsageRow{{"list"}, "nations or divisions"},
        UsageRow{{"list", "clubs"}, "nations or divisions"},
        UsageRow{{"draw", "--count"}, "Missing value after '--count'"},
        UsageRow{{"draw", "--nation", "England", "--count", "0"}, "'0'"},
        UsageRow{{"draw", "--nation", "England", "--seed", "7x"}, "'7x'"},
        UsageRow{{"draw", "--preset", "europa"}, "did you mean \"europe\"?"},
        UsageRow{{"draw", "--nation", "Narnia"}, "\"Narnia\" is not one of the sixteen nations"},
        UsageRow{{"draw", "--preset", "all", "--manager", " "}, "--manager"},
        UsageRow{{"draw", "--preset", "all", "--manager", "A", "--manager", "A"}, "\"A\""},
        UsageRow{{"draw", "--preset", "all", "--seed", "1", "--words", "x"}, "--words"},
        UsageRow{{"draw", "--replay", "1ABCD", "--count", "2"}, "--count"},
        UsageRow{{"draw", "--replay", "1ABCD-EFGHJ"}, "1ABCD-EFGHJ"},
        UsageRow{{"draw", "--nation", "Netherlands"}, "did you mean \"Holland\"?"},
        UsageRow{{"draw", "--division", "Wales Leage"}, "\"Wales Leage\""},
        UsageRow{{"draw", "--division", "Wales Leage"}, "did you mean \"Wales League\"?"},
        UsageRow{{"draw", "--count", "2"}, "nothing to draw from"},
        UsageRow{{"check", "--max-findings", "-1"}, "'-1'"},
        UsageRow{{"draw", "--nation", "England", "--division", "Wales League"},
                 "--division cannot be combined"},
        UsageRow{{"draw", "--normal", "--division", "Wales League"}, "--normal"},
        UsageRow{{"draw", "--catalogue", "", "--nation", "England"},
                 "--catalogue wants a file name"},
        UsageRow{{"check", "a.txt", "--catalogue", "b.txt"}, "not both"},
        UsageRow{{"check", "--count", "2"}, "unknown option '--count'"},
        UsageRow{{"draw", "--preset", "all", "--count", "99999999999999999999"},
                 "--count 99999999999999999999 is too large; the largest is 32766"},
        UsageRow{{"check", "--max-findings", "99999999999"},
                 "is too large; the largest is 2147483647"},
        UsageRow{
            {"draw", "--nation", "Norge"},
            "\"Norge\" is not one of the sixteen nations (Argentina, Belgium, Brazil, Denmark, "
            "England, France, Germany, Holland, Italy, Japan, Norway, Portugal, Scotland, "
            "Spain, Sweden, USA)"},
        UsageRow{{"list", "Nations"},
                 "cannot list 'Nations', only nations or divisions; did you mean \"nations\"?"},
        UsageRow{{"list", "division"}, "did you mean \"divisions\"?"},
        UsageRow{{"catalogue", "--force"}, "--force goes with --copy"},
        UsageRow{{"catalogue", "--where", "--copy"}, "--where and --copy go one at a time"},
        UsageRow{{"draw", "--preset", "all", "--language", "no"}, "'no'"},
        UsageRow{{"draw", "--preset", "all", "--count", " 5"}, "' 5'"},
        UsageRow{{"draw", "--preset", "all", "--count", "+5"}, "'+5'"}, UsageRow{{"check", ""}, ""},
        UsageRow{{"draw", "--nation", "England", "--level", "5-2"}, "'5-2'"},
        UsageRow{{"draw", "--nation", "England", "--level", "0"}, "'0'"},
        UsageRow{{"draw", "--division", "Wales League", "--level", "x"}, "'x'"},
        UsageRow{{"draw", "--preset", "all", "--level", "2-3-4"}, "'2-3-4'"},
        UsageRow{{"draw", "--replay", "1ABCD", "--level", "3"}, "--level"}));

// A terminal of 80 columns shows every help line whole, in the language in
// use (the suite runs once per shipped language).
TEST(CommandLine, helpFitsEightyColumns) {
    // An empty command checks the top-level help; for any other, the command is put before --help.
    // The limit is on characters per line, counted as QString size.
    for (const char* command : {"", "catalogue", "check", "draw", "list"}) {
        QStringList arguments{QStringLiteral("--help")};
        if (*command)
            arguments.prepend(QString::fromLatin1(command));
        const Outcome o = run(arguments, catalogueFolder().path());
        ASSERT_EQ(o.status, 0);
        for (const QString& helpLine : o.out.split(u'\n'))
            EXPECT_LE(helpLine.size(), 80) << command << ": " << helpLine.toStdString();
    }
}

// Qt's own options, and a catalogue given with nothing else, open the window. Any command, --help,
// an unknown option or a stray word sends the run to the console, even when it follows a Qt option
// such as -style.
TEST(CommandLine, onlyTheWindowTakesQtsOptionsAndADisplay) {
    const struct {
        Words arguments;
        Route route;
    } rows[] = {
        {{}, Route::Window},
        {{"--catalogue", "other.txt"}, Route::Window},
        {{"--catalogue=other.txt"}, Route::Window},
        {{"-catalogue=other.txt"}, Route::Window},
        {{"--catalogue="}, Route::Window},
        {{"--catalogue=other.txt", "draw"}, Route::Console},
        {{"draw", "--catalogue", "other.txt"}, Route::Console},
        {{"-platform", "offscreen"}, Route::Window},
        {{"--help"}, Route::Console},
        {{"--catalogue", "other.txt", "draw"}, Route::Console},
        {{"--bogus"}, Route::Console},
        {{"stray"}, Route::Console},
        {{"-style", "fusion", "draw"}, Route::Console},
        {{"--language", "nb"}, Route::Window},
        {{"--language=en", "list", "nations"}, Route::Console},
    };
    // The failing row's arguments are printed joined by spaces, so a failure names its case.
    for (const auto& row : rows)
        EXPECT_EQ(routeOf(QStringList{QStringLiteral("clubdraw")} + args(row.arguments)), row.route)
            << args(row.arguments).join(u' ').toStdString();
}

#ifdef Q_OS_UNIX
// An argument that is not UTF-8 is named with the option it is given to; one
// that is no option's value may be a path.
TEST(CommandLine, anArgumentThatIsNotUtf8IsNamedWithItsOption) {
    // Each row gives the text the message must hold and one it must not. A value joined with "="
    // is named with its option, not as "=R"; a single dash is named in its double-dash form. A
    // positional path, and a byte after --json (which takes no value), are named alone with no
    // option. Valid UTF-8 passes.
    const struct {
        Words arguments;
        const char* named;  // nullptr: the arguments are text
        const char* absent; // what the message must not name
    } rows[] = {
        {{"draw", "--preset", "all", "--manager",
          "\xff"
          "A"},
         "--manager, '\\xffA'",
         "--preset"},
        {{"draw", "--words=R\xe9"}, "--words, 'R\\xe9'", "=R"},
        {{"draw", "-replay", "X\xff"}, "--replay", "--words"},
        {{"check", "/tmp/\xff.txt"}, "'/tmp/\\xff.txt'", "--"},
        {{"draw", "--json", "\xff"}, "'\\xff'", "--"},
        {{"draw", "--words", "Kaf\xc3\xa9"}, nullptr, nullptr},
    };
    // The pointers refer to string literals that live for the whole program, so `argv.data()`
    // stays valid for the call.
    for (const auto& row : rows) {
        Words argv{"clubdraw"};
        argv.insert(argv.end(), row.arguments.begin(), row.arguments.end());
        QString said;
        QTextStream err(&said);
        const bool text = argumentsAreText(static_cast<int>(argv.size()), argv.data(), err);
        // QTextStream buffers writes, so it is flushed before `said` is read.
        err.flush();
        EXPECT_EQ(text, row.named == nullptr) << said.toStdString();
        if (row.named) {
            EXPECT_TRUE(said.contains(QString::fromLatin1(row.named))) << said.toStdString();
            EXPECT_FALSE(said.contains(QString::fromLatin1(row.absent))) << said.toStdString();
        }
    }
}
#endif

// Read before any parser, to install the language the parser then speaks.
TEST(CommandLine, languageIsPickedOutOfTheArgumentsAsTheParserReadsThem) {
    // The option seen last wins. A "--language" that is only the value of --catalogue is not read
    // as an option. An unsupported language such as "de" gives no choice, and the code is matched
    // regardless of case ("NB").
    const struct {
        Words arguments;
        std::optional<LanguageChoice> chosen;
    } rows[] = {
        {{"draw", "--language", "nb"}, LanguageChoice::NorwegianBokmal},
        {{"--language", "nb", "-language=en"}, LanguageChoice::English},
        {{"--catalogue", "--language", "nb"}, std::nullopt},
        {{"--language", "de"}, std::nullopt},
        {{"--language=NB"}, LanguageChoice::NorwegianBokmal},
    };
    for (const auto& row : rows)
        EXPECT_EQ(languageOption(QStringList{QStringLiteral("clubdraw")} + args(row.arguments)),
                  row.chosen)
            << args(row.arguments).join(u' ').toStdString();
}

// windowCatalogue returns an empty string when no catalogue is named, the path in either option
// form, and nothing at all on an error. Only the error case writes to `err`.
TEST(CommandLine, theWindowReadsTheCatalogueItIsGiven) {
    QString errors;
    QTextStream err(&errors);
    const auto windowGets = [&](const Words& arguments) {
        return windowCatalogue(QStringList{QStringLiteral("clubdraw")} + args(arguments), err);
    };
    EXPECT_EQ(windowGets({}), QString());
    for (const Words& given :
         {Words{"--catalogue", "/tmp/mine.txt"}, Words{"--catalogue=/tmp/mine.txt"}})
        EXPECT_EQ(windowGets(given), QStringLiteral("/tmp/mine.txt"));
    EXPECT_TRUE(errors.isEmpty());
    // An empty catalogue value and a Qt option the parser does not know both fail. The error text
    // is checked only for -platform.
    EXPECT_EQ(windowGets({"--catalogue="}), std::nullopt);
    EXPECT_EQ(windowGets({"-platform"}), std::nullopt);
    EXPECT_TRUE(errors.contains(QStringLiteral("clubdraw: unknown option '-platform'")));
}

// Collects the drawn clubs from a run's plain output, sorted so that order of drawing does not
// matter. For example, "Cove Rangers in Scotland, Highland " gives "Cove Rangers".
QStringList clubsIn(const QString& out) {
    QStringList clubs;
    QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The last non-empty line is the draw's code, which never counts as a club.
    if (!lines.isEmpty())
        lines.removeLast(); // the draw's code
    for (const QString& l : lines) {
        // The club lines; the lines under them say how the draw was made.
        if (l.contains(QStringLiteral(" in ")))
            clubs << l.section(QStringLiteral(" in "), 0, 0);
    }
    clubs.sort();
    return clubs;
}

// A draw's arguments (without the "draw" command) and either its expected clubs or its expected
// failure text.
struct DrawRow {
    Words arguments;
    const char* clubs;   // all of them, sorted, comma-separated; null for a failure
    const char* failure; // what stderr must say
};

class Draws : public ::testing::TestWithParam<DrawRow> {};

// The options reach the rules: with --count as large as the pool, every
// eligible club comes out once.
TEST_P(Draws, takeTheClubsTheirWindowWould) {
    // A success must exit with 0 and draw exactly the listed clubs. A failure must exit with 1,
    // print nothing to standard output, and write only "clubdraw: " plus the failure text and a
    // newline to standard error.
    const Outcome o = run(QStringList{QStringLiteral("draw")} + args(GetParam().arguments),
                          catalogueFolder().path());
    if (GetParam().clubs) {
        EXPECT_EQ(o.status, 0) << o.err.toStdString();
        EXPECT_EQ(clubsIn(o.out).join(u','), QString::fromUtf8(GetParam().clubs));
    } else {
        EXPECT_EQ(o.status, 1);
        EXPECT_TRUE(o.out.isEmpty());
        EXPECT_EQ(o.err, QStringLiteral("clubdraw: %1\n").arg(GetParam().failure));
    }
}

// The cases show that nation and division names match regardless of case, and that presets,
// nations and divisions add up. --normal lets in Yeovil and Alzano. Division draws take Yeovil and
// Alzano without --normal, since --normal cannot be combined with --division. Three managers fail
// on England's two Minimum clubs, and the message names the three clubs in Normal.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Draws,
    ::testing::Values(
        DrawRow{{"--nation", "england", "--count", "2"}, "Arsenal,Chelsea", nullptr},
        DrawRow{{"--language", "NB", "--nation", "england", "--count", "2"},
                "Arsenal,Chelsea",
                nullptr},
        DrawRow{{"--preset", "none", "--nation", "Italy", "--preset", "SOUTH-america", "--nation",
                 "England", "--normal", "--count", "4"},
                "Alzano,Arsenal,Chelsea,Yeovil",
                nullptr},
        DrawRow{{"--division", "wales LEAGUE", "--count", "2"}, "Bangor City,Barry Town", nullptr},
        DrawRow{
            {"--division", "Italy Serie C1", "--division", "England Conference", "--count", "2"},
            "Alzano,Yeovil",
            nullptr},
        DrawRow{{"--nation", "England", "--count", "3"},
                nullptr,
                "Only 2 clubs to draw from for 3 managers: nothing was drawn. The Normal database "
                "has 3."},
        DrawRow{{"--division", "Italy Serie C1"},
                nullptr,
                "Only 1 club to draw from, and a draw needs 2 or more: nothing was drawn."}));

// The division window reveals a club listed twice as the only one of its
// division; so does the command.
TEST(CommandLine, aDivisionOfOneClubListedTwiceDrawsItAsTheWindowDoes) {
    // A division with one club listed twice: its two listings let one manager draw it, yet two
    // managers, who need different clubs, find only one. Italy Serie C1, listed once, fails even a
    // single draw.
    const ProgramFolder folder(QString(line("Scotland", "Highland", "", 0, "Cove Rangers") +
                                       line("Scotland", "Highland", "", 0, "Cove Rangers"))
                                   .toLatin1());
    const Outcome one = run(args({"draw", "--division", "Scotland Highland"}), folder.path());
    EXPECT_EQ(one.status, 0) << one.err.toStdString();
    // Only the first output line is checked. The empty suffix leaves a trailing space after the
    // division.
    EXPECT_EQ(one.out.section(u'\n', 0, 0), QStringLiteral("Cove Rangers in Scotland, Highland "));
    // With two managers the shortfall counts distinct clubs: 1 club for 2 managers.
    const Outcome two =
        run(args({"draw", "--division", "Scotland Highland", "--count", "2"}), folder.path());
    EXPECT_EQ(two.status, 1);
    EXPECT_EQ(
        two.err,
        QStringLiteral("clubdraw: Only 1 club to draw from for 2 managers: nothing was drawn.\n"));
}

// Divisions whose names differ only in case are two: a name as written
// draws from that one; one in yet another case could mean either.
TEST(CommandLine, aDivisionNamedAsWrittenIsThatOneOfItsCaseVariants) {
    // "England Premier League" holds Arsenal and Chelsea, while "England premier league" holds
    // only Lowercase Town.
    const ProgramFolder folder(QString(line("England", "Premier League", "", 0, "Arsenal") +
                                       line("England", "Premier League", "", 0, "Chelsea") +
                                       line("England", "premier league", "", 0, "Lowercase Town"))
                                   .toLatin1());
    // The exact spelling takes its own two clubs and not Lowercase Town, so three managers fall
    // one short.
    const Outcome exact =
        run(args({"draw", "--division", "England Premier League", "--count", "3"}), folder.path());
    EXPECT_EQ(exact.status, 1);
    EXPECT_EQ(exact.err, QStringLiteral("clubdraw: Only 2 clubs to draw from for 3 managers: "
                                        "nothing was drawn.\n"));
    // All lowercase matches neither division exactly, so the run is a usage error that lists both.
    const Outcome unclear =
        run(args({"draw", "--division", "england premier league"}), folder.path());
    EXPECT_EQ(unclear.status, exitStatus::wrongArguments);
    EXPECT_TRUE(unclear.err.contains(
        QStringLiteral("\"England Premier League\", \"England premier league\"")))
        << unclear.err.toStdString();
}

// A code printed by a draw replays it: the same clubs for the same rows.
TEST(CommandLine, aDrawsCodeReplaysIt) {
    // Three named managers, which also sets the number of rows to 3.
    const QStringList names{"--manager", "Ann", "--manager", "Bo", "--manager", "Cem"};
    const Outcome drawn =
        run(args({"draw", "--preset", "all", "--normal", "--words", "Round 1"}) + names,
            catalogueFolder().path());
    ASSERT_EQ(drawn.status, 0) << drawn.err.toStdString();
    // The code is the last space-separated word of the output once it is trimmed.
    const QString code = drawn.out.trimmed().section(u' ', -1);
    // The replay passes the same managers but no --words, --preset or --normal; the code must
    // carry the rest.
    const Outcome replayed =
        run(args({"draw", "--replay"}) + QStringList{code} + names, catalogueFolder().path());
    EXPECT_EQ(replayed.status, 0) << replayed.err.toStdString();
    // The same rows and code; the words themselves are not in the code.
    const auto rowsAndCode = [](const QString& out) {
        // Keeps the club lines, which contain " in ", and puts the code back at the end. This
        // drops lines such as those about the words, which a replay does not repeat.
        QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
        const QString code = lines.takeLast();
        lines.removeIf([](const QString& line) { return !line.contains(QStringLiteral(" in ")); });
        return lines << code;
    };
    EXPECT_EQ(rowsAndCode(replayed.out), rowsAndCode(drawn.out));
    // 3 club rows plus the code.
    EXPECT_EQ(rowsAndCode(drawn.out).size(), 4);
}

// Two clubs at each of England's five levels, one of them in Normal only.
TEST(CommandLine, aDrawByLevelTakesOnlyThoseLevelsAndItsCodeReplaysIt) {
    // Ten clubs, "Club 10" to "Club 51": the first digit is the level and the second the fourth
    // field. So each level has one club in Minimum and one in Normal only.
    QString lines;
    for (int level = 1; level <= 5; ++level)
        for (int club = 0; club < 2; ++club)
            lines += line("England", QStringLiteral("Tier %1").arg(level),
                          QStringLiteral("(level %1)").arg(level), club,
                          QStringLiteral("Club %1%2").arg(level).arg(club));
    const ProgramFolder folder(lines.toLatin1());
    // With --normal, levels 3 to 5 give six clubs. JSON makes each drawn club's suffix and code
    // readable.
    const QStringList draw = args({"draw", "--nation", "England", "--normal", "--level", "3-5",
                                   "--manager", "A", "--manager", "B", "--json"});
    std::set<QString> seen;
    // Thirty seeds give the run a fair chance to draw all six clubs. Each draw must stay within
    // the levels and replay exactly.
    for (int seed = 0; seed < 30; ++seed) {
        const Outcome drawn =
            run(draw + QStringList{"--seed", QString::number(seed)}, folder.path());
        ASSERT_EQ(drawn.status, 0) << drawn.err.toStdString();
        const QJsonArray clubs = QJsonDocument::fromJson(drawn.out.toUtf8()).array();
        ASSERT_EQ(clubs.size(), 2);
        for (const QJsonValue& club : clubs) {
            const QString suffix = club[QStringLiteral("suffix")].toString();
            EXPECT_TRUE(suffix == u"(level 3)" || suffix == u"(level 4)" || suffix == u"(level 5)")
                << suffix.toStdString();
            seen.insert(club[QStringLiteral("team")].toString());
        }
        // The code is taken from the first object. The replay passes no --nation, --normal or
        // --level, so the code alone must limit it to levels 3 to 5.
        const QString code = clubs[0][QStringLiteral("code")].toString();
        const Outcome replayed = run(QStringList{"draw", "--replay", code} +
                                         args({"--manager", "A", "--manager", "B", "--json"}),
                                     folder.path());
        EXPECT_EQ(replayed.status, 0) << replayed.err.toStdString();
        EXPECT_EQ(replayed.out, drawn.out) << code.toStdString();
    }
    // Every club of those levels can come up, not just some.
    EXPECT_EQ(seen.size(), 6u);

    // Too few clubs within the levels is the ordinary shortfall.
    const Outcome few =
        run(args({"draw", "--nation", "England", "--level", "5-", "--count", "2"}), folder.path());
    // "5-" means level 5 and up. Without --normal only Club 50 is left, one club for two managers.
    EXPECT_EQ(few.status, 1) << few.out.toStdString();
    // "-2" means up to level 2, and Tier 1 is level 1. A division draw takes both of its clubs,
    // Normal-only or not.
    const Outcome within =
        run(args({"draw", "--division", "England Tier 1", "--level", "-2"}), folder.path());
    EXPECT_EQ(within.status, 0) << within.err.toStdString();
    // Level 2 alone excludes the whole of Tier 1, leaving nothing to draw.
    const Outcome outside =
        run(args({"draw", "--division", "England Tier 1", "--level", "2"}), folder.path());
    EXPECT_EQ(outside.status, 1) << outside.out.toStdString();
}

TEST(CommandLine, aSeedRepeatsTheDraw) {
    // --normal makes every distinct club eligible, six here, so three can always be drawn.
    const QStringList draw = args({"draw", "--preset", "all", "--normal", "--count", "3"});
    // A small number, a negative one and the largest 64-bit unsigned value are all accepted as
    // seeds.
    for (const char* seed : {"1", "-7", "18446744073709551615"}) {
        const QStringList seeded = draw + QStringList{"--seed", QString::fromLatin1(seed)};
        const Outcome first = run(seeded, catalogueFolder().path());
        EXPECT_EQ(first.status, 0);
        EXPECT_EQ(clubsIn(first.out).size(), 3);
        // The same seed must reproduce the whole output, code included, not just the clubs.
        EXPECT_EQ(run(seeded, catalogueFolder().path()).out, first.out) << seed;
    }
}

// With --json, standard output must hold one array with one object per drawn club.
TEST(CommandLine, jsonIsOneArrayOfTheDrawnClubs) {
    const Outcome o = run(args({"draw", "--division", "Wales League", "--count", "2", "--json"}),
                          catalogueFolder().path());
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(o.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << o.out.toStdString();
    ASSERT_TRUE(document.isArray());
    std::set<QString> clubs;
    for (const QJsonValue& club : document.array()) {
        const QJsonObject object = club.toObject();
        clubs.insert(object[QStringLiteral("team")].toString());
        EXPECT_EQ(object[QStringLiteral("nation")].toString(), QStringLiteral("Wales"));
        EXPECT_EQ(object[QStringLiteral("division")].toString(), QStringLiteral("League"));
        EXPECT_EQ(object[QStringLiteral("suffix")].toString(), QString());
        // With no suffix the line ends in a space after the division, matching the plain output.
        EXPECT_EQ(object[QStringLiteral("line")].toString(), QStringLiteral("Wales, League "));
    }
    EXPECT_EQ(clubs,
              (std::set<QString>{QStringLiteral("Bangor City"), QStringLiteral("Barry Town")}));
}

// All sixteen nations are listed, even those with no clubs. The columns are padded to the longest
// name plus two: "Argentina" (9) gets two spaces, "England" (7) four.
TEST(CommandLine, listShowsWhatTheDrawOptionsTakeWithClubCounts) {
    const Outcome nations = run(args({"list", "nations"}), catalogueFolder().path());
    EXPECT_EQ(nations.status, 0);
    const QStringList rows = nations.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 16);
    EXPECT_EQ(rows[0], QStringLiteral("Argentina  0 clubs, 0 in Minimum"));
    EXPECT_TRUE(rows.contains(QStringLiteral("England    3 clubs, 2 in Minimum")));
    EXPECT_TRUE(rows.contains(QStringLiteral("Italy      1 club, 0 in Minimum")));

    // Divisions keep the catalogue's order, not alphabetical. An empty suffix or a non-level
    // suffix such as "/A" shows as "no level".
    EXPECT_EQ(run(args({"list", "divisions"}), catalogueFolder().path()).out,
              QStringLiteral("England Premier     level 1   2 clubs\n"
                             "England Conference  level 5   1 club\n"
                             "Wales League        no level  2 clubs\n"
                             "Italy Serie C1      no level  1 club\n"));

    // A terminal gives East Asian wide characters two columns each.
    const ProgramFolder wide(QString(line("Japan", "J1 \u30EA\u30FC\u30B0", "", 0, "A") +
                                     line("Japan", "Second", "", 0, "B"))
                                 .toUtf8());
    // "Japan J1 " plus three wide characters takes 9 + 6 = 15 columns, so "Japan Second" (12) gets
    // 15 + 2 - 12 = 5 spaces.
    EXPECT_EQ(run(args({"list", "divisions"}), wide.path()).out,
              QStringLiteral("Japan J1 \u30EA\u30FC\u30B0  no level  1 club\n"
                             "Japan Second     no level  1 club\n"));
}

TEST(CommandLine, aMissingCatalogueIsError53AndCatalogueReadsAnother) {
    // With these data folders and a program folder that has no catalogue, no catalogue is found.
    const ScratchDataFolders data;
    const ProgramFolder empty;
    const Outcome missing = run(args({"list", "nations"}), empty.path());
    EXPECT_EQ(missing.status, 1);
    // The program folder's file is the first of the places tried, as the message lists them in
    // order.
    EXPECT_TRUE(missing.err.startsWith(
        QStringLiteral("clubdraw: run-time error 53: File not found (Tried, in this order: %1; ")
            .arg(empty.file())))
        << missing.err.toStdString();

    // --catalogue reads the named file even when the usual places have none.
    const Outcome other =
        run(args({"list", "divisions", "--catalogue"}) << catalogueFolder().file(), empty.path());
    EXPECT_EQ(other.status, 0);
    EXPECT_TRUE(other.out.startsWith(QStringLiteral("England Premier")));
}

// An unreadable or missing file reads as empty.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CommandLine, catalogueShowsTheOneInUseAndCopyMakesTheUsersOwn) {
    // The system folder holds the only catalogue at first; the user's folder has no copy yet.
    const ScratchDataFolders data;
    const ProgramFolder program;
    const QByteArray shipped = line("Wales", "League", "", 0, "Barry Town").toLatin1();
    const QString system = ScratchDataFolders::put(data.systemFolder(), shipped);
    const QString user = cataloguePathIn(data.userFolder());
    const auto outOf = [&](const Words& arguments) {
        const Outcome o = run(args(arguments), program.path());
        return std::make_pair(o.status, o.status == 0 ? o.out : o.err);
    };

    // Without a copy of its own, the run uses the system catalogue, and "check" prefixes its
    // findings with that path.
    EXPECT_EQ(outOf({"catalogue"}), std::make_pair(0, system + u'\n'));
    EXPECT_TRUE(outOf({"check"}).second.startsWith(system + u':'));
    // --copy writes the shipped bytes unchanged to the user's path and prints that path. From then
    // on, that copy is the one in use.
    EXPECT_EQ(outOf({"catalogue", "--copy"}), std::make_pair(0, user + u'\n'));
    EXPECT_EQ(contentsOf(user), shipped);
    EXPECT_EQ(outOf({"catalogue"}), std::make_pair(0, user + u'\n'));

    // An edited copy is never overwritten by accident; --force starts afresh.
    ScratchDataFolders::put(data.userFolder(), "edited");
    // An existing copy whose content differs is left alone, and the error points to --force.
    // --force then replaces it with the shipped file.
    const auto again = outOf({"catalogue", "--copy"});
    EXPECT_EQ(again.first, 1);
    EXPECT_TRUE(again.second.contains(QStringLiteral("--force"))) << again.second.toStdString();
    EXPECT_EQ(contentsOf(user), QByteArray("edited"));
    EXPECT_EQ(outOf({"catalogue", "--copy", "--force"}), std::make_pair(0, user + u'\n'));
    EXPECT_EQ(contentsOf(user), shipped);

    // The file beside the program is already the one to edit.
    ScratchDataFolders::put(program.path(), "beside");
    // With a catalogue beside the program, even --force refuses and names that file, leaving the
    // user's copy as it was.
    const auto beside = outOf({"catalogue", "--copy", "--force"});
    EXPECT_EQ(beside.first, 1);
    EXPECT_TRUE(beside.second.contains(program.file())) << beside.second.toStdString();
    EXPECT_EQ(contentsOf(user), shipped);
}

// A portable copy's own catalogue copy and every other file go in its data
// folder, and --where names them there.
TEST(CommandLine, aPortableCopysOwnCatalogueGoesInItsDataFolder) {
    // The host's user copy exists here, yet it must play no part once the program folder is
    // portable.
    const ScratchDataFolders data;
    const ProgramFolder program;
    const QByteArray shipped = line("Wales", "League", "", 0, "Barry Town").toLatin1();
    ScratchDataFolders::put(data.systemFolder(), shipped);
    ScratchDataFolders::put(data.userFolder(), "the host's own");
    // An empty file named clubdraw.portable beside the program is enough to make the copy
    // portable.
    QFile marker(QDir(program.path()).filePath(QStringLiteral("clubdraw.portable")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    const QDir portable(QDir(program.path()).filePath(QStringLiteral("clubdraw-data")));
    const QString copy = portable.filePath(QStringLiteral("kortliste_eng.txt"));

    // The copy goes into clubdraw-data beside the program, not into the host's user folder.
    const Outcome made = run(args({"catalogue", "--copy"}), program.path());
    EXPECT_EQ(made.out, copy + u'\n') << made.err.toStdString();
    EXPECT_EQ(contentsOf(copy), shipped);
    EXPECT_EQ(run(args({"catalogue"}), program.path()).out, copy + u'\n');

    const Outcome where = run(args({"catalogue", "--where"}), program.path());
    ASSERT_EQ(where.status, 0) << where.err.toStdString();
    QStringList shown;
    for (const QString& entry : where.out.split(u'\n', Qt::SkipEmptyParts))
        shown << entry.section(QStringLiteral(": "), 1);
    // Each line of --where is a label, ": " and a path. Only the paths are compared: six of them,
    // all in the portable data folder, with the catalogue copy first and last.
    EXPECT_EQ(shown, (QStringList{copy, portable.path(), portable.filePath("clubdraw.ini"),
                                  portable.filePath("left-out.txt"),
                                  portable.filePath("history.txt"), copy}));
}

// A copy is made only where it would be read, and only of a catalogue
// with clubs.
TEST(CommandLine, copyTakesOnlyACatalogueThatWouldBeUsed) {
    // Each row is run with the source given as --catalogue. A user copy must exist afterwards only
    // for a row that succeeds.
    const ScratchDataFolders data;
    const ProgramFolder bare;
    const QString good = catalogueFolder().file();
    // A system catalogue made of a single line ending, so it has no clubs.
    const QString noClubs = ScratchDataFolders::put(data.systemFolder(), "\r\n");
    const QString brokenFile = bare.path() + QStringLiteral("/broken.txt");
    QFile broken(brokenFile);
    // "A,B,C,0" is 7 bytes, and one line of this shape is enough for the file to be refused as a
    // source.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly) && broken.write("A,B,C,0") == 7);
    broken.close();
    const struct {
        QString programFolder, source;
        int status;
    } rows[] = {{catalogueFolder().path(), good, 1}, // the one beside the program comes first
                {bare.path(), QStringLiteral("/dev/null"), 1},
                {bare.path(), noClubs, 1},
                {bare.path(), brokenFile, 1},
                {bare.path(), good, 0}};
    // The rows run in order, and only the last succeeds, so no earlier row can leave a copy
    // behind.
    for (const auto& row : rows) {
        const Outcome o = run({QStringLiteral("--catalogue"), row.source,
                               QStringLiteral("catalogue"), QStringLiteral("--copy")},
                              row.programFolder);
        EXPECT_EQ(o.status, row.status) << row.source.toStdString() << o.err.toStdString();
        EXPECT_EQ(QFileInfo::exists(cataloguePathIn(data.userFolder())), row.status == 0);
    }
}

TEST(CommandLine, copyIntoAFolderThatCannotBeMadeFailsClearly) {
    const ScratchDataFolders data;
    const ProgramFolder program;
    // A valid system catalogue, so the only failure left is making the folder.
    ScratchDataFolders::put(data.systemFolder(), "A,B,,0,C\n");
    // A file where a folder above the user's data folder should be.
    const QString blocker = program.path() + QStringLiteral("/blocker");
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(blocker).open(QIODevice::WriteOnly);
    // The user's data folder now lies under a plain file, so making the folder must fail with "Not
    // a directory".
    qputenv("XDG_DATA_HOME", (blocker + QStringLiteral("/home")).toLocal8Bit());
    const Outcome o = run(args({"catalogue", "--copy"}), program.path());
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(o.err.contains(
        QStringLiteral("cannot make the folder %1/home/clubdraw: Not a directory").arg(blocker)))
        << o.err.toStdString();
}

#ifdef Q_OS_UNIX
// An own copy that links elsewhere: a broken link is an error everywhere,
// never a quiet return to the system's clubs; --force writes the file the
// link points to and names it.
TEST(CommandLine, anOwnCopyThatIsALink) {
    // The user's catalogue path is a symbolic link to stick.txt, which does not exist yet.
    const ScratchDataFolders data;
    const ProgramFolder program;
    ScratchDataFolders::put(data.systemFolder(),
                            line("Wales", "League", "", 0, "Barry").toLatin1());
    const QString user = cataloguePathIn(data.userFolder());
    const QString stick = program.path() + QStringLiteral("/stick.txt");
    ASSERT_TRUE(QDir().mkpath(data.userFolder()));
    ASSERT_TRUE(QFile::link(stick, user));
    // Reading, drawing, copying and forcing a copy each fail on the broken link with the same
    // message, rather than falling back to the system catalogue.
    for (const Words& command :
         {Words{"catalogue"}, Words{"draw", "--preset", "all"}, Words{"catalogue", "--copy"},
          Words{"catalogue", "--copy", "--force"}}) {
        const Outcome o = run(args(command), program.path());
        EXPECT_EQ(o.status, 1) << command.back();
        EXPECT_TRUE(
            o.err.contains(QStringLiteral("%1 is a link to %2, which is missing").arg(user, stick)))
            << o.err.toStdString();
    }
    QFile edited(stick);
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly) && edited.write("edited") == 6);
    edited.close();
    // Once the target exists, --force writes the shipped file through the link, prints the
    // target's path and keeps the link itself.
    const Outcome forced = run(args({"catalogue", "--copy", "--force"}), program.path());
    EXPECT_EQ(forced.status, 0) << forced.err.toStdString();
    EXPECT_EQ(forced.out, stick + u'\n');
    EXPECT_TRUE(QFileInfo(user).isSymLink());
    EXPECT_EQ(contentsOf(stick), line("Wales", "League", "", 0, "Barry").toLatin1());
}

// Qt would read bytes that are not UTF-8 as U+FFFD, a folder of another
// name, and make it.
TEST(CommandLine, aDataFolderVariableThatIsNotUtf8IsRefused) {
    // Each variable is tested on its own, with fresh folders, and restored afterwards.
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
        const ScratchDataFolders data;
        const ProgramFolder program;
        ScratchDataFolders::put(data.systemFolder(), "A,B,,0,C\nA,B,,0,D\n");
        const QByteArray old = qgetenv(variable);
        // The folder's bytes in the file system's encoding, followed by "/h" and the byte 0xfe,
        // which is not UTF-8.
        const QByteArray notUtf8 = QFile::encodeName(program.path()) + "/h\xfe";
        // HOME is used only when XDG_DATA_HOME is unset, so HOME is set only if unsetting
        // XDG_DATA_HOME succeeds.
        if (variable != QByteArrayLiteral("HOME") || qunsetenv("XDG_DATA_HOME"))
            qputenv(variable, notUtf8);
        for (const Words& command :
             {Words{"catalogue", "--copy"}, Words{"draw", "--preset", "all"}}) {
            const Outcome o = run(args(command), program.path());
            EXPECT_EQ(o.status, 1) << variable << " " << command[0];
        }
        // Beside the program, the catalogue is found before any of them.
        const Outcome beside =
            run(args({"draw", "--preset", "all", "--seed", "1"}), catalogueFolder().path());
        EXPECT_EQ(beside.status, 0) << variable << beside.err.toStdString();
        qputenv(variable, old);
        // Nothing may be created in the program folder: no folder under a mangled name, and no
        // copy.
        EXPECT_EQ(QDir(program.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList())
            << variable;
    }
}

TEST(CommandLine, copyWithoutAHomeSaysWhatToSet) {
    const ScratchDataFolders data;
    const ProgramFolder program;
    ScratchDataFolders::put(data.systemFolder(), "A,B,,0,C\n");
    // HOME is saved and restored right after the run, before any expectation can stop the test.
    const QByteArray home = qgetenv("HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_DATA_HOME");
    const Outcome o = run(args({"catalogue", "--copy"}), program.path());
    qputenv("HOME", home);
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(o.err.contains(QStringLiteral("set HOME, or XDG_DATA_HOME, to a full path")))
        << o.err.toStdString();
}
#endif

// Three errors and two warnings, planted in the file.
TEST(CommandLine, checkReportsEveryPlantedProblemWithItsLine) {
    // The planted file's expected findings, in line order, each starting with path, line number
    // and severity, followed by a summary line. Only the start of each line is compared.
    const QString file = QStringLiteral(CLUBDRAW_TEST_DATA "/planted_catalogue.txt");
    const Outcome o = run({QStringLiteral("check"), file}, catalogueFolder().path());
    EXPECT_EQ(o.status, 1);
    const QStringList lines = o.out.split(QLatin1Char('\n'));
    const QString expected[] = {
        file + ":3: error: run-time error 6: Overflow (",
        file + ":4: warning: the nation \"Netherlands\" is none of the main window's sixteen",
        file + ":6: warning: club \"Arsenal\" of \"England\" is listed twice",
        file + ":7: error: run-time error 6: Overflow (",
        file + ":9: error: run-time error 62: Input past end of file (",
        file + ": 6 clubs, 3 nations, 3 divisions, 6 clubs in the Minimum database"};
    // At least the six expected lines must exist before they are indexed.
    ASSERT_GT(lines.size(), 6) << o.out.toStdString();
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(lines[i].startsWith(expected[i])) << lines[i].toStdString();
    EXPECT_TRUE(o.out.endsWith(QStringLiteral("3 errors, 2 warnings.\n")));
}

// Errors are always listed; the cap leaves out warnings.
TEST(CommandLine, checkListsAtMostMaxFindingsButCountsThemAll) {
    const QString file = QStringLiteral(CLUBDRAW_TEST_DATA "/planted_catalogue.txt");
    const struct {
        const char* cap;
        int errors, warnings;
    } rows[] = {{"2", 3, 0}, {"4", 3, 1}, {"0", 3, 2}};
    // Errors are always listed; the cap only limits warnings. With cap 2, the 3 errors show and 2
    // remain; with cap 4, 3 errors and 1 warning show and 1 remains. A cap of 0 lists all five,
    // with no "and N more" line.
    for (const auto& row : rows) {
        const Outcome o = run({QStringLiteral("check"), QStringLiteral("--max-findings"),
                               QString::fromLatin1(row.cap), file},
                              catalogueFolder().path());
        const QStringList lines = o.out.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.filter(QStringLiteral(": error: ")).size(), row.errors) << row.cap;
        EXPECT_EQ(lines.filter(QStringLiteral(": warning: ")).size(), row.warnings) << row.cap;
        // The findings left out, counted from the five planted ones. The "and N more" line appears
        // only when this is above zero.
        const int more = 5 - row.errors - row.warnings;
        EXPECT_EQ(o.out.contains(file + QStringLiteral(": and %1 more").arg(more)), more > 0);
        EXPECT_TRUE(o.out.endsWith(QStringLiteral("3 errors, 2 warnings.\n")));
    }
}

TEST(CommandLine, checkFailsOnWarningsOnlyWhenStrict) {
    // A catalogue whose only finding is one warning about its line.
    const ProgramFolder warned(
        QString(line("Wales", "League", "(level 1)", 0, "Barry Town")).toLatin1());
    // A warning alone exits with 0; --strict turns it into status 1 and prints the count in its
    // singular form.
    EXPECT_EQ(run(args({"check"}), warned.path()).status, 0);
    const Outcome strict = run(args({"check", "--strict"}), warned.path());
    EXPECT_EQ(strict.status, 1);
    EXPECT_TRUE(strict.out.startsWith(warned.file() + QStringLiteral(":1: warning: ")));
    EXPECT_TRUE(strict.out.endsWith(QStringLiteral("0 errors, 1 warning.\n")));
}

// Nor can a file name: escapes, C1 controls and bidirectional overrides
// never reach the terminal raw, on any path, JSON included.
TEST(CommandLine, catalogueTextCannotDriveTheTerminal) {
    // The file name itself holds control characters, and so do the nation and the club names,
    // among them CR LF, U+0085, U+009B, U+202E and U+200B.
    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x\x1b]0;PWNED\x07.txt"));
    QFile hostile(file);
    ASSERT_TRUE(hostile.open(QIODevice::WriteOnly));
    hostile.write(QString(line("Eng\x1b[2Jland", "Premier", "", 0, "A\u202e\u200b") +
                          line("Eng\x1b[2Jland", "Premier", "", 0, "Two\r\nlines\u0085\u009b"))
                      .toUtf8());
    hostile.close();
    const Words commands[] = {
        {"check"},
        {"list", "divisions"},
        {"catalogue"},
        {"draw", "--division", "Eng\x1b[2Jland Premier", "--count", "2"},
        {"draw", "--division", "Eng\x1b[2Jland Premier", "--count", "2", "--json"},
        {"draw", "--division", "Nowhere"},
    };
    for (const Words& command : commands) {
        const Outcome o =
            run(args(command) << QStringLiteral("--catalogue") << file, catalogueFolder().path());
        // None of these raw characters may reach either stream. The line feed is left out of this
        // list because every output line ends in one; the club's own line feed is checked in its
        // escaped form below.
        for (const char16_t raw : {u'\x1b', u'\x07', u'\r', u'\x85', u'\x9b', u'\u202e', u'\u200b'})
            EXPECT_FALSE(o.out.contains(QChar(raw)) || o.err.contains(QChar(raw)))
                << command[0] << " " << int(raw);
        // Only check and catalogue print the file's path, and they print it escaped.
        if (command[0] == QLatin1String("check") || command[0] == QLatin1String("catalogue")) {
            EXPECT_TRUE(o.out.contains(QStringLiteral("x\\x1b]0;PWNED\\x07.txt")))
                << o.out.toStdString();
        }
    }
    const Outcome drawn =
        run(args({"draw", "--division", "Eng\x1b[2Jland Premier", "--count", "2", "--catalogue"})
                << file,
            catalogueFolder().path());
    EXPECT_TRUE(
        drawn.out.contains(QStringLiteral("Two\\x0d\\x0alines\\x85\\x9b in Eng\\x1b[2Jland")))
        << drawn.out.toStdString();
    EXPECT_TRUE(drawn.out.contains(QStringLiteral("A\\u202e\\u200b in")))
        << drawn.out.toStdString();
    // JSON keeps the same text, in escapes any reader understands.
    const Outcome json = run(args({"draw", "--division", "Eng\x1b[2Jland Premier", "--count", "2",
                                   "--json", "--catalogue"})
                                 << file,
                             catalogueFolder().path());
    // Decoded, the JSON gives the exact original names back, so the escaping loses nothing.
    const QJsonArray clubs = QJsonDocument::fromJson(json.out.toUtf8()).array();
    QStringList names;
    for (const QJsonValue& club : clubs)
        names << club[QStringLiteral("team")].toString();
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("A\u202e\u200b"),
                                  QStringLiteral("Two\r\nlines\u0085\u009b")}));
}

} // namespace
