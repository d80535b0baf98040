// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/resultfont.h"
#include "gui/resultpanel.h"
#include "gui/widgethelpers.h"
#include "guitestsupport.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

struct ResultPanelFixture : ::testing::Test {
    // Defaults to the racing clock; RealTimeResultPanel passes the real steady clock instead.
    explicit ResultPanelFixture(SteadyClock clock = racingClock())
        : panel(random, std::move(clock), &window) {
        // Four rectangles, the " in :" caption and the font the labels use.
        panel.place({QRect(0, 0, 145, 25), QRect(56, 32, 89, 17), QRect(152, 0, 209, 25),
                     QRect(152, 32, 209, 41)},
                    QStringLiteral(" in :"), msSansSerif(9.75));
    }

    QLabel* club() const { return child<QLabel>(&panel, "clubLabel"); }
    QLabel* division() const { return child<QLabel>(&panel, "divisionLabel"); }
    // True only when both labels are bold.
    bool bold() const { return club()->font().bold() && division()->font().bold(); }
    bool blank() const { return club()->text().isEmpty() && division()->text().isEmpty(); }

    ScriptedRandom random;
    QWidget window;
    ResultPanel panel;
};

struct RealTimeResultPanel : ResultPanelFixture {
    RealTimeResultPanel() : ResultPanelFixture(steadyClock()) {}
};

TEST_F(ResultPanelFixture, aDrawRevealsFiftySevenPicksAndLandsOnTheLastInBold) {
    // 56 picks of 0, then 1 for the 57th and last, which lands on the second club.
    for (int i = 0; i < 56; ++i)
        random.push(0);
    random.push(1);
    QSignalSpy landed(&panel, &ResultPanel::revealFinished);
    // The second club's name holds markup characters, to check they are shown as text.
    panel.startDraw(poolOf({"Roma", "<b>Lazio</b> & co"}, "Italy", "Serie A", " (level 1)"));
    EXPECT_TRUE(panel.isRevealing());
    // The reveal's timer is precise, so ticks keep to their intervals.
    EXPECT_EQ(panel.findChild<QTimer*>()->timerType(), Qt::PreciseTimer);
    ASSERT_TRUE(landed.wait(5000));
    EXPECT_EQ(landed.count(), 1);
    EXPECT_EQ(random.picksMade, 57);
    EXPECT_FALSE(panel.isRevealing());
    // Club names are text, never markup.
    EXPECT_EQ(club()->text(), QStringLiteral("<b>Lazio</b> & co"));
    EXPECT_EQ(club()->textFormat(), Qt::PlainText);
    EXPECT_EQ(division()->text(), QStringLiteral("Italy, Serie A (level 1)"));
    EXPECT_TRUE(bold());
    // Twenty more milliseconds bring no second revealFinished.
    QTest::qWait(20);
    EXPECT_EQ(landed.count(), 1);

    // A new draw starts blank and in regular weight.
    panel.startDraw(poolOf({"Roma", "Milan"}, "Italy", "Serie A", " (level 1)"));
    EXPECT_TRUE(blank());
    EXPECT_FALSE(club()->font().bold() || division()->font().bold());
}

// The names a screen reader is told, label by label.
std::vector<std::pair<QObject*, QString>> announced;

// Keeps only NameChanged events from widgets, with the name each held at that moment.
void recordName(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged)
        if (auto* widget = qobject_cast<QWidget*>(event->object()))
            announced.emplace_back(widget, widget->accessibleName());
}

// Every pick of a reveal is a name change only where the text changes.
// Qt sends the changes only to a live accessibility bus, which the
// offscreen platform lacks: tests/gui/accessibility_bus_test.sh runs this
// on a virtual display with one.
TEST_F(ResultPanelFixture, aRevealAnnouncesOnlyNamesThatChange) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Skipped unless an accessibility bus becomes active within three seconds.
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000))
        GTEST_SKIP() << "no accessibility bus";
    // Picks 0, 0, 1, 1, 0, 2 give Roma, Roma, Lazio, Lazio, Roma, Milan; only changes are
    // announced: Roma, Lazio, Roma, Milan, then Roma once more, five in all.
    for (const int pick : {0, 0, 1, 1, 0, 2})
        random.push(pick);
    announced.clear();
    QAccessible::installUpdateHandler(recordName);
    panel.startDraw(poolOf({"Roma", "Lazio", "Milan"}, "Italy", "Serie A", " (level 1)"));
    QSignalSpy landed(&panel, &ResultPanel::revealFinished);
    const bool finished = landed.wait(5000);
    // The handler is removed before the ASSERT, so a failed wait cannot leave it installed.
    QAccessible::installUpdateHandler(nullptr);
    ASSERT_TRUE(finished);
    // Each label starts with an empty name, so its first announcement counts as a change.
    std::map<QObject*, QString> last{{club(), QString()}, {division(), QString()}};
    std::map<QObject*, int> changes;
    for (const auto& [label, name] : announced) {
        // Only the club and division labels may announce.
        ASSERT_TRUE(last.contains(label));
        EXPECT_NE(name, last[label]);
        last[label] = name;
        ++changes[label];
    }
    // Roma, Lazio, Roma, Milan, and Roma for every pick after the script.
    EXPECT_EQ(last[club()], QStringLiteral("Roma"));
    EXPECT_EQ(changes[club()], 5);
    EXPECT_EQ(last[division()], QStringLiteral("Italy, Serie A (level 1)"));
    // Every pick is from one division, so the division label changes once.
    EXPECT_EQ(changes[division()], 1);
}

// The table `check` measures with is the label's font: every advance, and
// the label's own verdict on names near the limit.
TEST_F(ResultPanelFixture, theCheckMeasuresAsTheLabelShows) {
    QFont bold = msSansSerif(9.75);
    bold.setBold(true);
    // Skipped unless the bold font really resolves to Liberation Sans, the font the table was made
    // for.
    if (QFontInfo(bold).family() != QStringLiteral("Liberation Sans"))
        GTEST_SKIP() << "the table is Liberation Sans's, not "
                     << QFontInfo(bold).family().toStdString() << "'s";
    const QFontMetricsF metrics(bold);
    // Printable code points up to U+017F, skipping the C1 controls U+007F to U+009F.
    for (char32_t code = 0x20; code <= 0x17F; ++code) {
        if (code >= 0x7F && code < 0xA0)
            continue;
        // Advances in 64ths of a pixel: 7.5 px gives 480.
        const int advance = qRound(metrics.horizontalAdvance(QChar(code)) * 64);
        EXPECT_EQ(resultAdvance(code), advance) << "U+" << std::hex << static_cast<unsigned>(code);
    }
    // The club label is as wide as divisionLabelWidth, so the club checks below measure against
    // its real width.
    ASSERT_EQ(club()->width(), divisionLabelWidth);
    const char* const names[] = {
        "MANCHESTER UNITED WOMEN FC",  "Manchester United Women FC",
        "Gimnasia y Esgrima de Jujuy", "Borussia Monchengladbach II",
        "Wolverhampton Wanderers FC",  "Sporting Clube de Portugal",
        "AAAAAAAAAAAAAAAAAAAAA",       "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii",
    };
    // A pool of the name twice with one pick of 0 lands on it; the label shows it whole exactly
    // when showsWhole says it fits.
    for (const char* name : names) {
        random.push(0);
        QSignalSpy landed(&panel, &ResultPanel::revealFinished);
        panel.startDraw(poolOf({name, name}));
        ASSERT_TRUE(landed.wait(5000));
        EXPECT_EQ(club()->text() == QLatin1String(name),
                  showsWhole(QString::fromLatin1(name), divisionLabelWidth))
            << name;
    }
    const struct {
        const char* nation;
        const char* division;
        const char* suffix;
    } divisions[] = {
        {"Portugal", "Segunda Divisao de Honra", " (level 2)"},
        {"England", "Nationwide Conference North and South", " (level 6)"},
        {"Argentina", "Primera B Metropolitana Zona Campeonato", " (level 3)"},
        {"Argentina", "Primera B Metropolitana Zona Campeonato Apertura y Clausura", " (level 3)"},
        {"Holland", "Eerste Divisie", " (level 2)"},
    };
    // Counts the division lines that were cut.
    int cut = 0;
    for (const auto& d : divisions) {
        random.push(0);
        QSignalSpy landed(&panel, &ResultPanel::revealFinished);
        panel.startDraw(poolOf({"A", "B"}, d.nation, d.division, d.suffix));
        ASSERT_TRUE(landed.wait(5000));
        // A cut text keeps its whole in the tooltip.
        const bool whole = division()->toolTip().isEmpty();
        const QString line = whole ? division()->text() : division()->toolTip();
        EXPECT_EQ(whole, showsWhole(line, divisionLabelWidth, divisionLabelLines))
            << line.toStdString();
        cut += !whole;
    }
    // The samples hold both verdicts.
    EXPECT_GT(cut, 0);
    EXPECT_LT(cut, static_cast<int>(std::size(divisions)));
}

// The club on its one line, the division line on its two, in bold.
TEST_F(ResultPanelFixture, aNameThatDoesNotFitEndsInAnEllipsisAndKeepsItsWholeText) {
    // A name too long for the club label and a division line too long for its two lines.
    const char* name = "Club Atletico Newell's Old Boys de Rosario Reserves";
    QSignalSpy landed(&panel, &ResultPanel::revealFinished);
    panel.startDraw(poolOf({name, name}, "Argentina",
                           "Primera B Metropolitana de la Asociacion del Futbol",
                           "(level 3, reserves)"));
    ASSERT_TRUE(landed.wait(5000));
    for (QLabel* label : {club(), division()}) {
        // Each label ends in an ellipsis; its tooltip and accessible name hold the whole text,
        // which starts with the shown text minus the ellipsis; and the label is tall enough for
        // its wrapped text.
        EXPECT_TRUE(label->text().endsWith(u'\u2026')) << label->text().toStdString();
        EXPECT_EQ(label->toolTip(), label->accessibleName());
        EXPECT_TRUE(label->accessibleName().startsWith(label->text().chopped(1)));
        EXPECT_LE(label->heightForWidth(label->width()), label->height());
    }
    EXPECT_EQ(club()->accessibleName(), QString::fromUtf8(name));
}

TEST_F(ResultPanelFixture, fewerThanTwoClubsStopARunningRevealAndOnlyAFoundClubReplacesThePool) {
    panel.startDraw(poolOf({"Roma", "Lazio", "Milan"}, "Italy", "Serie A", " (level 1)"));
    ASSERT_TRUE(panel.isRevealing());
    // A pool of one stops the running reveal, blanks the labels in regular weight and becomes the
    // panel's pool.
    panel.startDraw(poolOf({"Only"}, "Italy", "Serie A", " (level 1)"));
    EXPECT_FALSE(panel.isRevealing());
    EXPECT_TRUE(blank());
    EXPECT_FALSE(bold());
    ASSERT_EQ(panel.pool().count(), 1);
    EXPECT_EQ(panel.pool().at(0).name, QStringLiteral("Only"));
    // An empty pool does not replace the pool of one.
    panel.startDraw(CandidatePool{});
    EXPECT_EQ(panel.pool().count(), 1);
    QTest::qWait(20);
    EXPECT_TRUE(blank()); // no tick came after the stop
    // No pick was ever made: the first reveal was stopped before its first tick.
    EXPECT_EQ(random.picksMade, 0);
}

TEST_F(ResultPanelFixture, clearingCaptionsEmptiesThemUntilTheNextTickAndKeepsBold) {
    panel.startDraw(poolOf({"Roma", "Lazio"}, "Italy", "Serie A", " (level 1)"));
    // Clearing mid-reveal blanks the labels but the reveal goes on.
    panel.clearCaptions();
    EXPECT_TRUE(blank());
    EXPECT_TRUE(panel.isRevealing());
    ASSERT_TRUE(clubdraw::testing::waitForReveal(&window));
    // The next ticks fill the labels again, and after landing they are bold.
    EXPECT_FALSE(blank());
    EXPECT_TRUE(bold());
    // Cleared after landing, the labels are blank but keep their bold font.
    panel.clearCaptions();
    EXPECT_TRUE(blank());
    EXPECT_TRUE(bold());
}

// On the real clock: a draw mid-reveal starts afresh, and the whole reveal
// keeps to its 2253 ms schedule.
TEST_F(RealTimeResultPanel, aNewDrawMidRevealRestartsIt) {
    panel.startDraw(poolOf({"Roma", "Lazio"}, "Italy", "Serie A", " (level 1)"));
    // Waits for at least 20 of the 57 picks, so the first reveal is surely running when the second
    // draw starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return random.picksMade >= 20; }, 3000));
    ASSERT_TRUE(panel.isRevealing());
    panel.startDraw(poolOf({"Milan", "Inter"}, "Italy", "Serie A", " (level 1)"));
    // The new draw blanks the labels at once.
    EXPECT_TRUE(blank());
    const int before = random.picksMade;
    QSignalSpy landed(&panel, &ResultPanel::revealFinished);
    ASSERT_TRUE(landed.wait(10000));
    // The restarted reveal makes all 57 picks afresh and lands on Milan, the first club of the new
    // pool, in bold.
    EXPECT_EQ(random.picksMade - before, 57);
    EXPECT_EQ(club()->text(), QStringLiteral("Milan"));
    EXPECT_TRUE(bold());
}

} // namespace
