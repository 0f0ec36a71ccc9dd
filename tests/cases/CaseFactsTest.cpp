// SPDX-License-Identifier: GPL-3.0-or-later

// Known facts about the seventeen layouts, read off the board after choosing each case through
// its menu item: where particular pieces stand, which stay at home, and how the edges lean.

#include <gtest/gtest.h>

#include "CaseTestSupport.h"

namespace avl::cases::test {
namespace {

// The opened subcases of family 4, where y, its label, holz3 and holz4 stand on the board. Plain
// "Fall 4" is left out on purpose: there the same four pieces are expected at home, so it has rows
// of its own.
constexpr const char* kFamily4Opened[] = {"Fall 4.1",   "Fall 4.2",   "Fall 4.3",
                                          "Fall 4.3.1", "Fall 4.3.2", "Fall 4.3.3"};
// The same grouping for family 5. Adding a caption here extends every row that uses the list, so
// it must share the places of y, its label, holz3, holz4 and baumh_3_1.
constexpr const char* kFamily5Opened[] = {"Fall 5.1",   "Fall 5.2",   "Fall 5.3",
                                          "Fall 5.3.1", "Fall 5.3.2", "Fall 5.3.3"};

// Where a piece stands after each of some cases; no point means at its home on the palette.
// Deliberate golden values: a second, hand-written statement of the layouts, grouped by family
// rather than by table, so that a slip in the case tables
// (cases/CaseTables.h, cases/Catalogue.h) shows here.
struct Fact {
  // Captions are string literals, so the bare pointers stay valid for as long as the static table
  // does.
  std::vector<const char*> cases;
  const char* piece;
  // An empty value is resolved to the palette home only when the fact is checked, so the home
  // coordinates are not repeated here.
  std::optional<platform::Point> at;
};

// Turns a braced list into a vector. The pointers are copied, which matters because the array
// behind an initializer_list is gone once the full expression ends.
std::vector<const char*> all(std::initializer_list<const char*> cases) {
  return cases;
}
// Overload for the named caption arrays. N is deduced from the array, so a list can grow without a
// separate count to keep in step.
template <std::size_t N>
std::vector<const char*> all(const char* const (&cases)[N]) {
  return {cases, cases + N};
}

// Each row stands alone, and a piece may appear in several rows for different cases. A pairing of
// piece and case that has no row is simply not checked. As x's left child a triangle stands at
// Left 350, 360 or 370 for baumh_1_1, baumh_2_1 and baumh_3_1; as its right child at 600, 610 or
// 620, always 250 further right.
const std::vector<Fact>& facts() {
  // Built once, on the first call, and handed out by reference afterwards.
  static const std::vector<Fact> kFacts{
      // Cases 1 to 3: the triangle's Left depends on its size and its side.
      {all({"Fall 1", "Fall 2", "Fall 4"}), "baumh_1_1", {{350, 160}}},
      {all({"Fall 1"}), "baumh_2_1", {{610, 160}}},
      {all({"Fall 1", "Fall 3"}), "baumh_1_2", std::nullopt},
      {all({"Fall 2"}), "baumh_1_2", {{600, 160}}},
      {all({"Fall 3"}), "baumh_2_1", {{360, 160}}},
      {all({"Fall 3", "Fall 5"}), "baumh_1_1", {{600, 160}}},
      {all({"Fall 1", "Fall 2", "Fall 3", "Fall 4", "Fall 5"}), "Knoteny", std::nullopt},
      {all({"Fall 1", "Fall 2", "Fall 3", "Fall 4", "Fall 5"}), "Schrifth_1_1", std::nullopt},
      {all({"Fall 1", "Fall 2", "Fall 3", "Fall 4", "Fall 5"}), "Knotenz", std::nullopt},
      {all({"Fall 1", "Fall 2", "Fall 3", "Fall 4", "Fall 5"}), "holz3", std::nullopt},
      {all({"Fall 1", "Fall 2", "Fall 3", "Fall 4", "Fall 5"}), "holz4", std::nullopt},
      {all({"Fall 1", "Fall 2", "Fall 3", "Fall 4", "Fall 5"}), "holz5", std::nullopt},
      {all({"Fall 1", "Fall 2", "Fall 3", "Fall 4", "Fall 5"}), "holz6", std::nullopt},

      // Case 4 family.
      {all({"Fall 4"}), "baumh_3_1", {{620, 160}}},
      {all(kFamily4Opened), "Knoteny", {{370, 160}}},
      {all(kFamily4Opened), "Schrifth_1_1", {{420, 160}}},
      {all(kFamily4Opened), "baumh_3_1", {{620, 160}}},
      {all(kFamily4Opened), "holz3", {{270, 210}}},
      {all(kFamily4Opened), "holz4", {{420, 210}}},
      {all({"Fall 4.1", "Fall 4.2", "Fall 4.3"}), "Knotenz", std::nullopt},
      {all({"Fall 4.1", "Fall 4.2", "Fall 4.3"}), "Schrifth_2_1", std::nullopt},
      {all({"Fall 4.1", "Fall 4.2", "Fall 4.3"}), "holz5", std::nullopt},
      {all({"Fall 4.1", "Fall 4.2", "Fall 4.3"}), "holz6", std::nullopt},
      {all({"Fall 4.1", "Fall 4.2"}), "baumh_2_1", {{230, 310}}},
      {all({"Fall 4.1"}), "baumh_3_2", {{490, 310}}},
      {all({"Fall 4.2"}), "baumh_2_2", {{480, 310}}},
      {all({"Fall 4.3", "Fall 4.3.1", "Fall 4.3.2", "Fall 4.3.3"}), "baumh_3_2", {{240, 310}}},
      {all({"Fall 4.3"}), "baumh_2_1", {{480, 310}}},
      {all({"Fall 4.3.1", "Fall 4.3.2", "Fall 4.3.3"}), "Knotenz", {{520, 310}}},
      {all({"Fall 4.3.1", "Fall 4.3.2", "Fall 4.3.3"}), "Schrifth_2_1", {{570, 310}}},
      {all({"Fall 4.3.1", "Fall 4.3.2", "Fall 4.3.3"}), "holz5", {{420, 360}}},
      {all({"Fall 4.3.1", "Fall 4.3.2", "Fall 4.3.3"}), "holz6", {{570, 360}}},
      {all({"Fall 4.3.1"}), "baumh_3_3", {{385, 460}}},
      {all({"Fall 4.3.1"}), "baumh_4_1", {{640, 460}}},
      {all({"Fall 4.3.2"}), "baumh_3_3", {{390, 460}}},
      {all({"Fall 4.3.2"}), "baumh_3_4", {{640, 460}}},
      {all({"Fall 4.3.3"}), "baumh_4_1", {{390, 460}}},
      {all({"Fall 4.3.3"}), "baumh_3_3", {{635, 460}}},

      // Case 5 family.
      {all({"Fall 5"}), "baumh_3_1", {{370, 160}}},
      {all(kFamily5Opened), "baumh_3_1", {{370, 160}}},
      {all(kFamily5Opened), "Knoteny", {{650, 160}}},
      {all(kFamily5Opened), "Schrifth_1_1", {{700, 160}}},
      {all(kFamily5Opened), "holz3", {{550, 210}}},
      {all(kFamily5Opened), "holz4", {{700, 210}}},
      {all({"Fall 5.1", "Fall 5.2", "Fall 5.3"}), "Knotenz", std::nullopt},
      {all({"Fall 5.1", "Fall 5.2", "Fall 5.3"}), "Schrifth_2_1", std::nullopt},
      {all({"Fall 5.1", "Fall 5.2", "Fall 5.3"}), "holz5", std::nullopt},
      {all({"Fall 5.1", "Fall 5.2", "Fall 5.3"}), "holz6", std::nullopt},
      {all({"Fall 5.1"}), "baumh_3_2", {{520, 310}}},
      {all({"Fall 5.1"}), "baumh_2_1", {{760, 310}}},
      {all({"Fall 5.2", "Fall 5.3"}), "baumh_2_1", {{510, 310}}},
      {all({"Fall 5.2"}), "baumh_2_2", {{760, 310}}},
      {all({"Fall 5.3", "Fall 5.3.1", "Fall 5.3.2", "Fall 5.3.3"}), "baumh_3_2", {{770, 310}}},
      {all({"Fall 5.3.1", "Fall 5.3.2", "Fall 5.3.3"}), "Knotenz", {{500, 310}}},
      {all({"Fall 5.3.1", "Fall 5.3.2", "Fall 5.3.3"}), "Schrifth_2_1", {{550, 310}}},
      {all({"Fall 5.3.1", "Fall 5.3.2", "Fall 5.3.3"}), "holz5", {{400, 360}}},
      {all({"Fall 5.3.1", "Fall 5.3.2", "Fall 5.3.3"}), "holz6", {{550, 360}}},
      {all({"Fall 5.3.1"}), "baumh_3_3", {{365, 460}}},
      {all({"Fall 5.3.1"}), "baumh_4_1", {{620, 460}}},
      {all({"Fall 5.3.2"}), "baumh_3_3", {{370, 460}}},
      {all({"Fall 5.3.2"}), "baumh_3_4", {{620, 460}}},
      {all({"Fall 5.3.3"}), "baumh_4_1", {{370, 460}}},
      {all({"Fall 5.3.3"}), "baumh_3_3", {{615, 460}}},
  };
  return kFacts;
}

// Runs every fact against every caption it lists, reading the piece's position off the board
// rather than out of the case table.
TEST(CaseFactsTest, PiecesStandWhereEachCaseIsKnownToPutThem) {
  for (const Fact& fact : facts())
    for (const char* caption : fact.cases) {
      // A new form for each pair of fact and caption, so that no position is carried over from the
      // case checked before.
      TForm1 form;
      // Must come before the choice: the positions read below then have to be the work of choosing
      // the case, for pieces expected at home as well as for placed ones.
      scramble(form);
      chooseCaption(form, caption);
      const TImage& p = pieceNamed(form, fact.piece);
      // The lambda is called on the spot and only if the fact has no point. For baumh_1_2, "Fall
      // 2" takes the written point (600, 160), while "Fall 1" and "Fall 3" take the home's left
      // and top.
      const platform::Point expected = fact.at ? *fact.at : [&] {
        const Placement& home = homeOf(idNamed(fact.piece));
        return platform::Point{home.left, home.top};
      }();
      EXPECT_EQ(p.Left(), expected.x) << fact.piece << " in " << caption;
      EXPECT_EQ(p.Top(), expected.y) << fact.piece << " in " << caption;
    }
}

// Looks at the five pieces from two sides: no table may name them, and the board must show them at
// home. A piece moved by something other than its table would pass the first check and fail the
// second.
TEST(CaseFactsTest, TheFiveUnusedPiecesStayHomeAfterEveryCase) {
  const char* const unused[] = {"Schrifth_1_2", "Schrifth_2_2", "Schrifth_2_3", "Schrifth_2_4",
                                "baumh_4_2"};
  for (const Case& c : kCatalogue) {
    for (const Placement& step : c.table)
      for (const char* name : unused) EXPECT_NE(nameOf(step.piece), name) << c.caption;
    // One form serves all five names of a case, since the loop below only reads from it.
    TForm1 form;
    scramble(form);
    choose(form, c.item);
    for (const char* name : unused) {
      const Placement& home = homeOf(idNamed(name));
      const TImage& p = pieceNamed(form, name);
      EXPECT_EQ(p.Left(), home.left) << name << " in " << c.caption;
      EXPECT_EQ(p.Top(), home.top) << name << " in " << c.caption;
    }
  }
}

// An edge carries its lean twice, in Tag (-1 left, 1 right) and in the picture it shows. Both are
// checked, because a change to one alone would leave the board contradicting itself.
TEST(CaseFactsTest, FrameEdgesAndPlacedEdgesLeanTheirWayWhateverWasTurnedBefore) {
  for (const Case& c : kCatalogue) {
    TForm1 form;
    // Turn holz1, holz3 and holz5 to lean right; holz2, holz4 and holz6 lean left at home. So
    // every edge starts out the wrong way round for the cases that place it.
    for (TImage* edge : {form.holz1, form.holz3, form.holz5})
      form.holz8MouseDown(edge, platform::TMouseButton::mbRight, 0, 0, 0);
    choose(form, c.item);
    // holz1 and holz2 are the edges of x and are placed in every case, so their expected lean
    // needs no condition.
    EXPECT_EQ(form.holz1->Tag, -1) << c.caption;
    EXPECT_EQ(shownPicture(*form.holz1), PictureId::edge_left) << c.caption;
    EXPECT_EQ(form.holz2->Tag, 1) << c.caption;
    EXPECT_EQ(shownPicture(*form.holz2), PictureId::edge_right) << c.caption;
    for (TImage* edge : {form.holz3, form.holz4, form.holz5, form.holz6}) {
      // Shape1's Left is the border between palette and work area: an edge counts as placed only
      // when it stands strictly to the right of it.
      const bool placed = edge->Left() > form.Shape1->Left();
      // Only a placed holz4 or holz6 leans right; an edge left at home must be back to leaning
      // left. In "Fall 4.1", holz3 and holz4 are placed while holz5 and holz6 are not, so the
      // expected tags are -1, 1, -1, -1.
      const bool leansRight = placed && (edge == form.holz4 || edge == form.holz6);
      EXPECT_EQ(edge->Tag, leansRight ? 1 : -1) << edge->Name << " in " << c.caption;
      EXPECT_EQ(shownPicture(*edge), leansRight ? PictureId::edge_right : PictureId::edge_left)
          << edge->Name << " in " << c.caption;
    }
  }
}

// Each number in a caption stands for one shown node, and each node has two edges.
TEST(CaseFactsTest, CasesWithThreeNumbersPlaceAllSixEdgesAndOthersFewer) {
  for (const Case& c : kCatalogue) {
    TForm1 form;
    choose(form, c.item);
    int placedEdges = 0;
    for (const TImage* p : placedPieces(form)) placedEdges += showsEdge(*p) ? 1 : 0;
    // Counts the dots and adds one: "Fall 1" gives 1 and so two edges, "Fall 4.3" gives 2 and four
    // edges, "Fall 5.3.1" gives 3 and all six.
    const auto numbers = std::count(c.caption.begin(), c.caption.end(), '.') + 1;
    EXPECT_EQ(placedEdges, 2 * numbers) << c.caption;
  }
}

// Family 4 is not listed because the rule does not hold there: its z stands at Left 520, while x
// is at 500. In family 5, y is at 650 and z 150 to its left, which brings z back to 500.
TEST(CaseFactsTest, InTheCasesWithZItsBoxStandsDirectlyBelowXInFamilyFive) {
  for (const char* caption : {"Fall 5.3.1", "Fall 5.3.2", "Fall 5.3.3"}) {
    TForm1 form;
    chooseCaption(form, caption);
    EXPECT_EQ(form.Knotenz->Left(), form.Knotenx->Left()) << caption;
    EXPECT_GT(form.Knotenz->Top(), form.Knotenx->Top()) << caption;
  }
}

}  // namespace
}  // namespace avl::cases::test
