// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/divisionselection.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace clubdraw;
using namespace clubdraw::testing;

namespace {

// One entry per exact (nation, division) pair, in order of first appearance, so "England premier"
// is kept apart from "England Premier". The label joins the two texts with a single space, so an
// empty nation or division gives " League" or "Wales ".
TEST(CollectDivisions, listsEachPairOnceInFileOrder) {
    // A line with an empty club adds no division, whatever its nation and division hold, and lines
    // after it are still read.
    const QString terminator = line("", "", "", 0, "");
    const struct {
        const char* name;
        QStringList lines;
        QStringList labels;
    } rows[] = {
        {"repeats, case and nations",
         {line("England", "Premier", "", 0, "A"), line("Scotland", "Premier", "", 0, "B"),
          line("England", "Premier", "", 1, "C"), line("England", "premier", "", 0, "D"),
          line("Brazil", "Serie A", "", 0, "E")},
         {"England Premier", "Scotland Premier", "England premier", "Brazil Serie A"}},
        {"terminator at the end",
         {line("Wales", "League", "", 0, "A"), terminator},
         {"Wales League"}},
        {"terminator with texts",
         {line("Wales", "League", "", 0, "A"), line("Wales", "Cup", "", 0, "")},
         {"Wales League"}},
        {"terminator first", {terminator, line("Wales", "League", "", 0, "A")}, {"Wales League"}},
        {"empty nation and division first",
         {line("", "League", "", 0, "A"), line("Wales", "", "", 0, "B"),
          line("Wales", "League", "", 0, "C")},
         {" League", "Wales ", "Wales League"}},
        {"only a terminator", {terminator}, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(collectDivisions(catalogueOf(r.lines)).labels(), r.labels);
    }
}

// "A B"/"C" and "A"/"B C" share the label "A B C", and three divisions of nation E differ only in
// case.
TEST(CollectDivisions, aLabelNamesTheDivisionsThatReadLikeItExactlyFirst) {
    const DivisionList list = collectDivisions(
        catalogueOf({line("A B", "C", "", 0, "X"), line("A", "B C", "", 0, "Y"),
                     line("A", "B", "", 0, "Z"), line("E", "Premier", "", 0, "P"),
                     line("E", "premier", "", 0, "L"), line("E", "PREMIER", "", 0, "U")}));
    using Keys = std::vector<DivisionKey>;
    const struct {
        const char* label;
        Keys keys;
        QStringList unclear;
    } rows[] = {
        {"A B C", {{"A B", "C"}, {"A", "B C"}}, {}},
        {"a b c", {{"A B", "C"}, {"A", "B C"}}, {}}, // one label, read by two
        {"a b", {{"A", "B"}}, {}},
        {"a", {}, {}}, // whole labels only
        {"E Premier", {{"E", "Premier"}}, {}},
        {"E premier", {{"E", "premier"}}, {}},
        {"e premier", {}, {"E Premier", "E premier", "E PREMIER"}},
    };
    // An exact match of a whole label returns the keys of every entry with that label. Failing
    // that, case is ignored: matches that all share one label give their keys, as "a b c" does.
    // Matches that read differently give no key and list their labels as unclear, as "e premier"
    // does, rather than guessing.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        const LabelledDivisions found = divisionsLabelled(list, QString::fromUtf8(row.label));
        EXPECT_EQ(found.keys, row.keys);
        EXPECT_EQ(found.unclear, row.unclear);
    }
}

// Five divisions, one club each, in no sorted order, with a lower-case nation first.
const QStringList fiveDivisions = {
    line("Scotland", "Premier", "", 0, "Celtic"),   line("England", "Premier", "", 0, "Arsenal"),
    line("Brazil", "Serie A", "", 0, "Santos"),     line("argentina", "Primera", "", 0, "Boca"),
    line("England", "Division 1", "", 0, "Bolton"),
};

TEST(DivisionSelection, addKeepsItSortedReplacesTheHighlightedEntryAndIgnoresRepeats) {
    const DivisionList divisions = collectDivisions(catalogueOf(fiveDivisions));
    DivisionSelection selection(divisions);
    EXPECT_FALSE(selection.addOne(-1, -1));
    // The second argument -1 means no entry is highlighted, so each row is simply added.
    for (int row : {0, 2, 3})
        EXPECT_TRUE(selection.addOne(row, -1));
    // Sorting ignores case: "argentina" comes before "Brazil", though plain character order would
    // put lower case after capitals.
    const QStringList sorted = {"argentina Primera", "Brazil Serie A", "Scotland Premier"};
    EXPECT_EQ(selection.selectedLabels(), sorted);
    // Already selected: no second entry, and no replacement either.
    EXPECT_FALSE(selection.addOne(0, -1));
    EXPECT_FALSE(selection.addOne(0, 0));
    EXPECT_EQ(selection.selectedLabels(), sorted);

    // The highlighted entry is replaced, and can come back later.
    EXPECT_TRUE(selection.addOne(4, 1));
    EXPECT_EQ(selection.selectedLabels(),
              (QStringList{"argentina Primera", "England Division 1", "Scotland Premier"}));
    EXPECT_TRUE(selection.addOne(2, -1));
    EXPECT_EQ(selection.selectedLabels(), (QStringList{"argentina Primera", "Brazil Serie A",
                                                       "England Division 1", "Scotland Premier"}));
}

TEST(DivisionSelection, removeOneSelectAllAndRemoveAll) {
    const DivisionList divisions = collectDivisions(catalogueOf(fiveDivisions));
    DivisionSelection selection(divisions);
    selection.addOne(1, -1);
    selection.addOne(4, -1);
    // removeOne takes an index into the sorted selection. -1 is refused, and so is 2, which is
    // past its two entries. Index 1 is "England Premier".
    EXPECT_FALSE(selection.removeOne(-1));
    EXPECT_FALSE(selection.removeOne(2));
    EXPECT_TRUE(selection.removeOne(1));
    EXPECT_EQ(selection.selectedLabels(), QStringList{"England Division 1"});

    const QStringList allSorted = {"argentina Primera", "Brazil Serie A", "England Division 1",
                                   "England Premier", "Scotland Premier"};
    selection.selectAll();
    // A second selectAll adds no repeats.
    selection.selectAll();
    EXPECT_EQ(selection.selectedLabels(), allSorted);
    selection.removeAll();
    EXPECT_TRUE(selection.selected().empty());
    EXPECT_TRUE(selection.addOne(0, -1)); // removed divisions can be added again
}

TEST(DivisionPool, everyClubOfTheSelectedDivisionsInCatalogueOrderWhateverItsFlag) {
    const Catalogue catalogue = catalogueOf({line("England", "Premier", "", 1, "Arsenal"),
                                             line("Scotland", "Premier", "", 0, "Celtic"),
                                             line("England", "Division 1", "", 0, "Bolton"),
                                             line("England", "Premier", "", 0, "Chelsea"),
                                             line("Scotland", "Premier", "", 1, "Rangers")});
    // Clubs come in catalogue order whatever order the keys are given in, and Arsenal and Rangers
    // are kept despite their flag of 1.
    EXPECT_EQ(
        clubNames(buildDivisionPool(catalogue, {{"Scotland", "Premier"}, {"England", "Premier"}})),
        (QStringList{"Arsenal", "Celtic", "Chelsea", "Rangers"}));
    // An empty key list gives an empty pool.
    EXPECT_TRUE(buildDivisionPool(catalogue, {}).isEmpty());
}

// Labels are only for show: each entry draws from its own pair, whatever
// blanks its texts hold and however alike two labels read.
TEST(DivisionPool, eachEntryDrawsItsOwnNationAndDivision) {
    const Catalogue catalogue = catalogueOf(
        {line("Northern Ireland", "Irish League", "", 0, "Linfield"),
         line("England", " Premier", "", 0, "Leeds"), line("England", "Premier", "", 0, "Arsenal"),
         line("England", "Premier ", "", 0, "Derby"), line("A B", "C", "", 0, "T1"),
         line("A", "B C", "", 0, "U1"),
         line("Northern Ireland", "Irish League", "", 0, "Glentoran"),
         line("A B", "C", "", 0, "T2"), line("A", "B C", "", 0, "U2")});
    const DivisionList divisions = collectDivisions(catalogue);
    // Labels keep the blanks as written, so " Premier" reads "England  Premier" with two spaces.
    EXPECT_EQ(divisions.labels(),
              (QStringList{"Northern Ireland Irish League", "England  Premier", "England Premier",
                           "England Premier ", "A B C", "A B C"}));
    const QStringList pools[] = {
        {"Linfield", "Glentoran"}, {"Leeds"}, {"Arsenal"}, {"Derby"}, {"T1", "T2"}, {"U1", "U2"}};
    // Each entry, selected alone, draws only the clubs of its own pair, however alike the labels
    // read.
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        DivisionSelection selection(divisions);
        selection.addOne(row, -1);
        EXPECT_EQ(clubNames(buildDivisionPool(catalogue, selection.selectedKeys())), pools[row]);
    }
    // Both entries that read "A B C" can be selected together.
    DivisionSelection both(divisions);
    EXPECT_TRUE(both.addOne(4, -1));
    EXPECT_TRUE(both.addOne(5, -1));
    EXPECT_EQ(both.selectedLabels(), (QStringList{"A B C", "A B C"}));
    // Selecting both entries merges their clubs in catalogue order, interleaving T and U.
    EXPECT_EQ(clubNames(buildDivisionPool(catalogue, both.selectedKeys())),
              (QStringList{"T1", "U1", "T2", "U2"}));
}

} // namespace
