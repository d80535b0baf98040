// SPDX-License-Identifier: GPL-3.0-or-later
// Measures what a user waits for: loading the largest catalogue, opening the
// division window and the window for several managers on it, and the
// reveal from the click to the bold result, beside the 2253 ms the schedule
// asks for; and how long a large file of random bytes takes to be refused.
#include "app/commandline.h"
#include "core/catalogue.h"
#include "core/cataloguecheck.h"
#include "core/cataloguelocation.h"
#include "core/cataloguelookup.h"
#include "core/leaguecode.h"
#include "core/leaguehistory.h"
#include "core/leaguenight.h"
#include "core/nationselection.h"
#include "core/runerror.h"
#include "core/seedwords.h"
#include "gui/application.h"
#include "gui/divisionwindow.h"
#include "gui/historywindow.h"
#include "gui/mainwindow.h"
#include "gui/managerswindow.h"
#include "gui/resultpanel.h"

#include <QListWidget>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

using namespace clubdraw;

namespace {

// Builds one catalogue line per club, from 1 to maxClubs, each with five fields: nation, division,
// the "(level 1)" field, a flag and a name. With ownDivisionEach set, club 3 becomes
// "England","Division 3","(level 1)",1,"Team 3" followed by CRLF, so every club sits in a division
// of its own; otherwise all share "Premier League". The flag is i % 2, so it alternates 1, 0, 1, …
QByteArray largestCatalogue(bool ownDivisionEach) {
    QByteArray bytes;
    // Counting from 1 makes the last club "Team maxClubs" and puts flag 1 on odd-numbered clubs.
    for (int i = 1; i <= maxClubs; ++i)
        bytes += QStringLiteral("\"England\",\"%1\",\"(level 1)\",%2,\"Team %3\"\r\n")
                     .arg(ownDivisionEach ? QStringLiteral("Division %1").arg(i)
                                          : QStringLiteral("Premier League"))
                     .arg(i % 2)
                     .arg(i)
                     .toLatin1();
    return bytes;
}

// Always writes to cataloguePathIn(dir.path()), so each call replaces the file an earlier call
// wrote in the same directory.
QString writeCatalogue(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = cataloguePathIn(dir.path());
    QFile file(path);
    // A short write counts as a failure too, and qFatal ends the whole run rather than timing a
    // half-written file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The value at index size/2 after sorting: index 10 of 21 runs, index 2 of 5. The vector is taken
// by value, so the caller's order of runs is kept. Every caller passes 5 or 21 values.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Loads the file five times with `load` and prints the median and best time.
template <typename Load> Catalogue timeLoads(const char* reader, const QString& path, Load load) {
    std::vector<double> loadMs;
    Catalogue catalogue;
    // 21 timed loads. Each result is moved into `catalogue` only after its time is taken, so the
    // catalogue returned is the last one loaded.
    for (int run = 0; run < 21; ++run) {
        QElapsedTimer clock;
        clock.start();
        Catalogue loaded = load(path);
        // nsecsElapsed() is in nanoseconds: 2,500,000 ns divided by 1e6 gives 2.5 ms.
        loadMs.push_back(clock.nsecsElapsed() / 1e6);
        catalogue = std::move(loaded); // freeing the last one is no part of a load
    }
    std::printf("load %d clubs (%lld bytes), %s: median %.2f ms, best %.2f ms of 21\n",
                catalogue.count(), static_cast<long long>(QFileInfo(path).size()), reader,
                median(loadMs), *std::min_element(loadMs.begin(), loadMs.end()));
    return catalogue;
}

// What the reader makes of `size` random bytes, and how long it takes.
void loadRandomBytes(const QTemporaryDir& dir, qsizetype size) {
    // The buffer is left uninitialized because fillRange writes it in 32-bit words. size / 4 words
    // cover all 52,428,800 bytes of the 50 MiB call.
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed seed makes the same bytes on every run, so the timings compare.
    QRandomGenerator generator(20000101);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    // This overwrites the catalogue at the path main keeps in `path`, so main's later
    // timeCheck(path) reads these random bytes.
    const QString path = writeCatalogue(dir, bytes);
    QString outcome;
    QElapsedTimer clock;
    clock.start();
    // Either outcome is reported. A load that somehow yields clubs prints their count, and a
    // refusal prints the RunError's number and place; both are timed.
    try {
        outcome = QStringLiteral("%1 clubs").arg(loadCatalogue(path).count());
    } catch (const RunError& error) {
        outcome = QStringLiteral("error %1 (%2)").arg(error.number()).arg(error.where());
    }
    std::printf("load %lld random bytes: %.1f ms, %s\n", static_cast<long long>(size),
                clock.nsecsElapsed() / 1e6, qPrintable(outcome));
}

// `clubdraw check` on the catalogue at `path`: it reads like the load and
// looks at every club besides.
void timeCheck(const QString& path) {
    std::vector<double> checkMs;
    std::size_t findings = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        clock.start();
        // Only the number of findings from the last run is printed. Each run rereads the file from
        // disk.
        findings = checkCatalogueFile(path).findings.size();
        checkMs.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("check %lld bytes: median %.1f ms, best %.1f ms of 5, %zu findings\n",
                static_cast<long long>(QFileInfo(path).size()), median(checkMs),
                *std::min_element(checkMs.begin(), checkMs.end()), findings);
}

// The nation draw's pool with every nation ticked, over the whole catalogue.
void timeNationPool(const Catalogue& catalogue) {
    // `all.fill(true)` ticks every nation in NationTicks, so the pool covers every nation the
    // catalogue's clubs can match.
    NationTicks all{};
    all.fill(true);
    std::vector<double> poolMs;
    int count = 0;
    for (int run = 0; run < 21; ++run) {
        QElapsedTimer clock;
        clock.start();
        // Each run rebuilds the pool from scratch. DatabaseType::Normal is passed, the same type
        // timeLeagueDraw uses.
        count = buildNationPool(catalogue, all, DatabaseType::Normal).count();
        poolMs.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("nation draw, all nations ticked, over %d clubs: %d clubs pooled, median %.2f ms, "
                "best %.2f ms of 21\n",
                catalogue.count(), count, median(poolMs),
                *std::min_element(poolMs.begin(), poolMs.end()));
}

// A league night at its largest: 20 managers from every club, 1,000 of them
// left out, one row kept. The draw from the pool the window already holds,
// making its code, reading the code back checked whole, and
// a whole replay, which builds the pool again.
void timeLeagueDraw(const Catalogue& catalogue) {
    LeaveOutList leaveOut;
    // Leaves out clubs 0, 30, 60, …, 29970. The catalogue must hold at least 29,971 clubs, or the
    // index runs past its end.
    for (int i = 0; i < 1000; ++i)
        leaveOut.add(catalogue.clubs[static_cast<std::size_t>(i) * 30]);
    NationTicks all{};
    all.fill(true);
    // The seed comes from a fixed phrase, so every run and every replay draws the same league.
    const LeagueRequest request{seedFromWords(QStringLiteral("Round 1, 10 December")),
                                ClubSource::fromNations(all, DatabaseType::Normal), 20,
                                KeptRows{{3, catalogue.clubs[1]}}};
    // Built once outside the loop, as the window holds it. Only replayLeagueDraw below pays for
    // building the pool again.
    const CandidatePool pool = request.source.pool(catalogue);
    // As the window holds it: worked out on first use, then kept.
    const CatalogueLookup lookup(catalogue);
    // The first calls to fingerprint() and recordOf() are timed on their own here. Every timed run
    // in the loop then finds that work already done.
    QElapsedTimer onceClock;
    onceClock.start();
    lookup.fingerprint();
    lookup.recordOf(catalogue.clubs[0]);
    const double onceMs = onceClock.nsecsElapsed() / 1e6;
    std::vector<double> drawMs, makeMs, readMs, replayMs;
    QString code;
    for (int run = 0; run < 21; ++run) {
        QElapsedTimer clock;
        clock.start();
        // A fresh random source from the same seed in each run, so every draw starts from the same
        // state as the first.
        SeededRandomSource random(request.seed);
        if (!drawLeague(pool, request.rowCount, request.kept, leaveOut, random).drawn())
            qFatal("no league draw");
        drawMs.push_back(clock.nsecsElapsed() / 1e6);
        // restart() starts each phase's timing from zero, giving draw, make, read and replay
        // separate figures.
        clock.restart();
        // The code is kept across runs; the length printed is the length of the last one made.
        code = makeDrawCode(request, lookup, leaveOut).encode();
        makeMs.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        // The code must read back with no problem, or the run stops. A silently broken round trip
        // never reaches the printed times.
        if (readLeagueCode(code, lookup, leaveOut).problem != CodeProblem::None)
            qFatal("the code does not read back");
        readMs.push_back(clock.nsecsElapsed() / 1e6);
        clock.restart();
        if (replayLeagueDraw(code, lookup, leaveOut).problem != CodeProblem::None)
            qFatal("the code does not replay");
        replayMs.push_back(clock.nsecsElapsed() / 1e6);
    }
    // Best is the smallest time of a phase, printed beside its median.
    const auto best = [](const std::vector<double>& ms) {
        return *std::min_element(ms.begin(), ms.end());
    };
    std::printf("league draw, 20 managers from %d clubs, 1000 left out, median/best of 21: "
                "draw %.2f/%.2f ms, make the code %.2f/%.2f ms, read it %.2f/%.2f ms; "
                "whole replay %.2f/%.2f ms; code of %lld characters; worked out once per "
                "catalogue %.2f ms\n",
                catalogue.count(), median(drawMs), best(drawMs), median(makeMs), best(makeMs),
                median(readMs), best(readMs), median(replayMs), best(replayMs),
                static_cast<long long>(code.size()), onceMs);
}

// A history of 10,000 draws of four managers, a third of them by every
// manager's word: read and parsed, and the window opened on it, against
// the 50 ms it may take.
void timeHistory(const QTemporaryDir& dir) {
    // The history file sits in the same temporary directory as the catalogue under its own name,
    // so the two files never collide.
    const QString path = dir.filePath(QStringLiteral("history.txt"));
    QByteArray bytes;
    for (int i = 0; i < 10000; ++i) {
        HistoryEntry entry;
        // Entries are 600 s apart from a fixed start, so their times rise in file order.
        entry.time = QDateTime::fromSecsSinceEpoch(1765000000 + i * 600LL, Qt::UTC);
        entry.round = 1 + i % 3;
        entry.code = QStringLiteral("%1-ABCDE-FGHJK-LMNPQ").arg(i);
        // i % 3 == 0 holds for i = 0, 3, …, 9999, which is 3,334 of the 10,000 entries. Only those
        // carry a setup code and, on each row, words and a second code.
        const bool fair = i % 3 == 0;
        if (fair) {
            entry.seedKind = SeedKind::EveryManager;
            entry.setupCode = QStringLiteral("S%1-ABCDE-FGHJK-LMNPQ").arg(i);
        }
        // The names hold a non-ASCII letter, a comma and quotes, so each written line has to
        // escape them for the read below to get 10,000 entries back.
        for (const char* manager : {"Ann", "Bj\u00f8rn", "Cecilie, \"C\"", "Dag"})
            entry.rows.push_back(
                {QString::fromUtf8(manager),
                 {QStringLiteral("England"), QStringLiteral("Premier League"),
                  QStringLiteral("(level 1)"), 0, QStringLiteral("Team %1").arg(i % 997)},
                 false,
                 fair ? QStringLiteral("apple pear plum") : QString(),
                 fair ? QStringLiteral("ABCDE-FGHJK-LMNPQ-RSTUV") : QString()});
        bytes += LeagueHistory::toLine(entry);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    // Closed before timing, so all the bytes are on disk when LeagueHistory::read opens the same
    // path.
    file.close();
    std::vector<double> readMs, windowMs;
    for (int run = 0; run < 21; ++run) {
        // Each freed after its clock stops: closing is no part of opening.
        QElapsedTimer clock;
        clock.start();
        const LeagueHistory history = LeagueHistory::read(path);
        readMs.push_back(clock.nsecsElapsed() / 1e6);
        // Anything short of exactly 10,000 entries with none unreadable ends the run, since a
        // short read would time less work.
        if (history.entries().size() != 10000 || history.unreadable() != 0)
            qFatal("the history does not read back");
        clock.restart();
        const HistoryWindow window(path);
        windowMs.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("history of 10000 draws (%lld bytes), median/best of 21: read and parse "
                "%.1f/%.1f ms, open the window on it %.1f/%.1f ms (50 ms allowed)\n",
                static_cast<long long>(bytes.size()), median(readMs),
                *std::min_element(readMs.begin(), readMs.end()), median(windowMs),
                *std::min_element(windowMs.begin(), windowMs.end()));
}

// `clubdraw list divisions` on the catalogue at `path`, output and all.
void timeListDivisions(const QString& path) {
    // Each run gets fresh strings and streams, so the output of one run never adds to the next.
    std::vector<double> ms;
    qsizetype lines = 0;
    for (int run = 0; run < 5; ++run) {
        QString output;
        QString errors;
        QTextStream out(&output);
        QTextStream err(&errors);
        QElapsedTimer clock;
        clock.start();
        // Runs the command as the console would, with no input text. A nonzero status stops the
        // run with the text it wrote to `errors`.
        if (runConsole({QStringLiteral("clubdraw"), QStringLiteral("list"),
                        QStringLiteral("divisions"), QStringLiteral("--catalogue"), path},
                       QString(), out, err) != 0)
            qFatal("list divisions failed: %s", qPrintable(errors));
        // QTextStream buffers its writes. Flushing inside the timed part counts the output
        // reaching `output` and makes the line count complete.
        out.flush();
        ms.push_back(clock.nsecsElapsed() / 1e6);
        // The number of newline characters is printed as the number of divisions.
        lines = output.count(u'\n');
    }
    std::printf("list divisions, %lld divisions: median %.1f ms, best %.1f ms of 5\n",
                static_cast<long long>(lines), median(ms), *std::min_element(ms.begin(), ms.end()));
}

} // namespace

// A code for 1,000 managers from every club of the Normal database.
QString thousandRowCode(const Catalogue& catalogue) {
    // The night works through its own lookup over `catalogue`. Only the code it produces leaves
    // this function.
    const CatalogueLookup lookup(catalogue);
    LeagueNight night(lookup);
    night.setManagers({}, 1000);
    night.setSource(
        ClubSource::fromNations(presetPattern(NationPreset::AllNations), DatabaseType::Normal));
    // draw() gives back a true value when it fails. Any such result ends the run, since there
    // would be no code to replay.
    if (night.draw())
        qFatal("no draw for 1000 managers");
    return night.code();
}

// Replayed in the window, then skipped with Esc: every row lands at once.
void timeThousandRowSkip(ManagersWindow& managers, const QString& code) {
    // The code goes into the window's code field before the replay button is clicked, as a user
    // would type it.
    managers.findChild<QLineEdit*>(QStringLiteral("drawCodeEdit"))->setText(code);
    QTest::mouseClick(managers.findChild<QPushButton*>(QStringLiteral("replayButton")),
                      Qt::LeftButton);
    // The replay must have started its reveal, or Esc would have nothing to skip and the time
    // would mean nothing.
    if (!managers.isRevealing())
        qFatal("the 1000-row code did not replay");
    QElapsedTimer clock;
    clock.start();
    // The first time covers only the key's handling. processEvents then lets the paint events run,
    // and the second time includes them.
    QTest::keyClick(&managers, Qt::Key_Escape);
    const double skipMs = clock.nsecsElapsed() / 1e6;
    QCoreApplication::processEvents();
    std::printf("skip the reveal of 1000 rows: %.1f ms, %.1f ms until painted\n", skipMs,
                clock.nsecsElapsed() / 1e6);
}

int main(int argc, char** argv) {
    // With no platform chosen, Qt runs offscreen so the benchmark needs no display. A platform set
    // by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object exists before any widget or timer below is made.
    Application app(argc, argv);
    QTemporaryDir dir;

    // The shipped catalogue is loaded only to be timed; its result is dropped.
    timeLoads("shipped catalogue", QStringLiteral(CLUBDRAW_SHIPPED_CATALOGUE), &loadCatalogue);
    const QString path = writeCatalogue(dir, largestCatalogue(true));
    Catalogue catalogue = timeLoads("largest catalogue", path, &loadCatalogue);
    timeNationPool(catalogue);
    timeLeagueDraw(catalogue);
    // This check runs on the generated catalogue. The second timeCheck(path), after
    // loadRandomBytes, reads the random bytes written to the same path.
    timeCheck(path);
    timeListDivisions(path);
    timeHistory(dir);
    loadRandomBytes(dir, 50 * 1024 * 1024);
    timeCheck(path);

    // Made before the catalogue is moved into the window, since thousandRowCode needs the
    // catalogue itself.
    const QString thousandRows = thousandRowCode(catalogue);
    // `catalogue` is moved away here and not used after. Later counts print maxClubs instead.
    MainWindow window(std::move(catalogue), std::make_unique<ClockRandomSource>());
    window.show();
    // Timing begins only once the main window is on screen, so its own showing is left out of
    // every figure below.
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("main window not shown");

    // Each club in a division of its own: the longest list the window can get.
    QElapsedTimer openClock;
    openClock.start();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("divisionWindowButton")),
                      Qt::LeftButton);
    // The click returns once the window is built and shown. shownMs also waits until the system
    // has exposed it.
    const double openMs = openClock.nsecsElapsed() / 1e6;
    if (!window.divisionWindow() || !QTest::qWaitForWindowExposed(window.divisionWindow()))
        qFatal("division window not shown");
    const double shownMs = openClock.nsecsElapsed() / 1e6;
    // The list widget's row count is printed as the number of divisions the window lists.
    const int divisionCount = window.divisionWindow()
                                  ->findChild<QListWidget*>(QStringLiteral("allDivisionsList"))
                                  ->count();
    std::printf("open the division window on %d divisions: %.1f ms to build and show, %.1f ms "
                "until on screen\n",
                divisionCount, openMs, shownMs);
    // The click on the button ">>" runs to the end before mouseClick returns, so the clock
    // measures the whole move.
    QElapsedTimer allClock;
    allClock.start();
    QTest::mouseClick(
        window.divisionWindow()->findChild<QPushButton*>(QStringLiteral("addAllButton")),
        Qt::LeftButton);
    std::printf("\">>\" with %d divisions: %.1f ms\n", divisionCount,
                allClock.nsecsElapsed() / 1e6);
    window.divisionWindow()->close();

    // Every nation ticked: the window counts the whole catalogue as it opens.
    QTest::mouseClick(window.findChild<QRadioButton*>(QStringLiteral("allNationsPreset")),
                      Qt::LeftButton, {}, QPoint(6, 8));
    QElapsedTimer managersClock;
    managersClock.start();
    // The window for several managers is opened through its action, not a button.
    window.findChild<QAction*>(QStringLiteral("severalManagersAction"))->trigger();
    const double managersMs = managersClock.nsecsElapsed() / 1e6;
    if (!window.managersWindow() || !QTest::qWaitForWindowExposed(window.managersWindow()))
        qFatal("window for several managers not shown");
    std::printf("open the window for several managers on %d clubs: %.1f ms to build and show, "
                "%.1f ms until on screen\n",
                maxClubs, managersMs, managersClock.nsecsElapsed() / 1e6);
    // Run before the window closes, since the skip drives this window's own field, button and Esc
    // key.
    timeThousandRowSkip(*window.managersWindow(), thousandRows);
    window.managersWindow()->close();
    // Ticking no nation before England leaves England as the only one ticked for the reveals.
    QTest::mouseClick(window.findChild<QRadioButton*>(QStringLiteral("nonePreset")), Qt::LeftButton,
                      {}, QPoint(6, 8));

    window.findChild<QCheckBox*>(QStringLiteral("englandBox"))->setChecked(true);
    auto* result = window.findChild<ResultPanel*>(QStringLiteral("resultPanel"));
    auto* find = window.findChild<QPushButton*>(QStringLiteral("findButton"));
    std::vector<double> revealMs;
    for (int run = 0; run < 5; ++run) {
        // The loop ends on the panel's revealFinished, or after 10 s at most, so a reveal that
        // never finishes shows as about 10,000 ms instead of hanging.
        QEventLoop loop;
        QObject::connect(result, &ResultPanel::revealFinished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(find, Qt::LeftButton);
        loop.exec();
        revealMs.push_back(clock.nsecsElapsed() / 1e6);
        std::printf("reveal %d: %.1f ms from the click to the bold result (2253 ms requested)\n",
                    run + 1, revealMs.back());
    }
    // The sum of five reveals divided by 5. %+ prints the sign, so a mean of 2260.4 ms shows as
    // +7.4 ms.
    std::printf("reveal mean: %.1f ms, %+.1f ms over the requested 2253 ms\n",
                std::accumulate(revealMs.begin(), revealMs.end(), 0.0) / 5,
                std::accumulate(revealMs.begin(), revealMs.end(), 0.0) / 5 - 2253);
    return 0;
}
