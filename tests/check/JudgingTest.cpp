// SPDX-License-Identifier: GPL-3.0-or-later

// Judging the arrangement: the correct rebalancing of each case that its own pieces can finish is
// correct, with the height it leaves; a table of faulty arrangements, each with its kind, its
// message and the pieces it names; copies with one lettering are interchangeable; the seventeen
// layouts as they stand; and no case chosen.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "CheckTestSupport.h"
#include "StudentLayouts.h"
#include "app/CheckCommand.h"
#include "board/StoredDescription.h"
#include "check/Pieces.h"
#include "support/ScopedLanguage.h"
#include "support/TestNames.h"

namespace avl::check::test {
namespace {

constexpr auto L = board::Orientation::LeaningLeft;
constexpr auto R = board::Orientation::LeaningRight;
using enum board::ControlId;

// The solved arrangements, built by hand from the rotation that each case needs and laid on the
// cases' grid: the new root at (500, 10) with its label beside it, levels 150 apart, a node 150
// left or right of its parent, edges 50 below a node (the left one 100 left of it, the right one
// 50 right), a triangle's Left as far from its edge's as the case tables put it. These are
// golden values: worked out on paper, not taken from the code under test.
struct Golden {
  const char* caption;
  Arrangement solved;
  const char* height;   // of the tree after the rotation
  const char* message;  // the verdict
};

// A single rotation to the right: y becomes the root, x its right child, y's right subtree x's
// left one.
const Golden kFall411{"Fall 4.1",
                      {{Knoteny, 500, 10},
                       {Schrifth_1_1, 550, 10},
                       {holz1, 400, 60, L},
                       {baumh_2_1, 360, 160},
                       {holz2, 550, 60, R},
                       {Knotenx, 650, 160},
                       {Schrifth_2_1, 700, 160},
                       {holz3, 550, 210, L},
                       {baumh_3_2, 520, 310},
                       {holz4, 700, 210, R},
                       {baumh_3_1, 770, 310}},
                      "h-1",
                      "Richtig: ein AVL-Baum der Höhe h-1, eins niedriger als vorher"};

const Golden kFall421{"Fall 4.2",
                      {{Knoteny, 500, 10},
                       {Schrifth, 550, 10},
                       {holz1, 400, 60, L},
                       {baumh_2_1, 360, 160},
                       {holz2, 550, 60, R},
                       {Knotenx, 650, 160},
                       {Schrifth_1_1, 700, 160},
                       {holz3, 550, 210, L},
                       {baumh_2_2, 510, 310},
                       {holz4, 700, 210, R},
                       {baumh_3_1, 770, 310}},
                      "h",
                      "Richtig: ein AVL-Baum der Höhe h, so hoch wie vorher"};

// A double rotation: z becomes the root, y its left child and x its right child; z's left
// subtree goes to y's right, its right subtree to x's left.
Golden doubleRotation4(const char* caption, ControlId zLeft, ControlId zRight) {
  return {caption,
          {{Knotenz, 500, 10},
           {Schrifth_1_1, 550, 10},
           {holz1, 400, 60, L},
           {Knoteny, 350, 160},
           {Schrifth_2_1, 400, 160},
           {holz2, 550, 60, R},
           {Knotenx, 650, 160},
           {Schrifth_2_2, 700, 160},
           {holz3, 250, 210, L},
           {baumh_3_2, 220, 310},
           {holz4, 400, 210, R},
           {zLeft, 470, 310},
           {holz5, 550, 210, L},
           {zRight, 520, 310},
           {holz6, 700, 210, R},
           {baumh_3_1, 770, 310}},
          "h-1",
          "Richtig: ein AVL-Baum der Höhe h-1, eins niedriger als vorher"};
}

// A single rotation to the left: y becomes the root, x its left child, y's left subtree x's
// right one.
const Golden kFall511{"Fall 5.1",
                      {{Knoteny, 500, 10},
                       {Schrifth_1_1, 550, 10},
                       {holz1, 400, 60, L},
                       {Knotenx, 350, 160},
                       {Schrifth_2_1, 400, 160},
                       {holz2, 550, 60, R},
                       {baumh_2_1, 610, 160},
                       {holz3, 250, 210, L},
                       {baumh_3_1, 220, 310},
                       {holz4, 400, 210, R},
                       {baumh_3_2, 470, 310}},
                      "h-1",
                      "Richtig: ein AVL-Baum der Höhe h-1, eins niedriger als vorher"};

const Golden kFall521{"Fall 5.2",
                      {{Knoteny, 500, 10},
                       {Schrifth, 550, 10},
                       {holz1, 400, 60, L},
                       {Knotenx, 350, 160},
                       {Schrifth_1_1, 400, 160},
                       {holz2, 550, 60, R},
                       {baumh_2_2, 610, 160},
                       {holz3, 250, 210, L},
                       {baumh_3_1, 220, 310},
                       {holz4, 400, 210, R},
                       {baumh_2_1, 460, 310}},
                      "h",
                      "Richtig: ein AVL-Baum der Höhe h, so hoch wie vorher"};

// z becomes the root, x its left child and y its right child; z's left subtree goes to x's
// right, its right subtree to y's left.
Golden doubleRotation5(const char* caption, ControlId zLeft, ControlId zRight) {
  return {caption,
          {{Knotenz, 500, 10},
           {Schrifth_1_1, 550, 10},
           {holz1, 400, 60, L},
           {Knotenx, 350, 160},
           {Schrifth_2_1, 400, 160},
           {holz2, 550, 60, R},
           {Knoteny, 650, 160},
           {Schrifth_2_2, 700, 160},
           {holz3, 250, 210, L},
           {baumh_3_1, 220, 310},
           {holz4, 400, 210, R},
           {zLeft, 470, 310},
           {holz5, 550, 210, L},
           {zRight, 520, 310},
           {holz6, 700, 210, R},
           {baumh_3_2, 770, 310}},
          "h-1",
          "Richtig: ein AVL-Baum der Höhe h-1, eins niedriger als vorher"};
}

const Golden kGolden[] = {
    kFall411,
    kFall421,
    doubleRotation4("Fall 4.3.1", baumh_3_3, baumh_4_1),
    doubleRotation4("Fall 4.3.2", baumh_3_3, baumh_3_4),
    doubleRotation4("Fall 4.3.3", baumh_4_1, baumh_3_3),
    kFall511,
    kFall521,
    doubleRotation5("Fall 5.3.1", baumh_3_3, baumh_4_1),
    doubleRotation5("Fall 5.3.2", baumh_3_3, baumh_3_4),
    doubleRotation5("Fall 5.3.3", baumh_4_1, baumh_3_3),
};

void PrintTo(const Golden& g, std::ostream* os) {
  *os << g.caption;
}

class GoldenSolution : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenSolution, IsJudgedCorrectWithItsHeight) {
  const Golden& golden = GetParam();
  const cases::Case& chosen = caseCaptioned(golden.caption);
  const Verdict verdict = judge(golden.solved, &chosen);
  EXPECT_EQ(verdict.kind, VerdictKind::Correct) << verdict.message;
  EXPECT_EQ(verdict.message, golden.message);
  ASSERT_TRUE(verdict.height);
  EXPECT_EQ(heightText(*verdict.height), golden.height);
  EXPECT_EQ(verdict.heightBefore, 0);
  EXPECT_TRUE(verdict.pieces.empty());
  // Every piece laid out takes part: nothing is left over.
  const Reading& reading = verdict.reading;
  ASSERT_EQ(reading.roots.size(), 1u);
  EXPECT_EQ(reading.treePieces(reading.roots.front()).size(), golden.solved.size());
}

// Without a case the same arrangement is an AVL tree of that height, with nothing to compare.
TEST_P(GoldenSolution, IsCorrectWithoutACaseToo) {
  const Verdict verdict = judge(GetParam().solved, nullptr);
  EXPECT_EQ(verdict.kind, VerdictKind::Correct) << verdict.message;
  EXPECT_EQ(verdict.message, std::string("Richtig: ein AVL-Baum der Höhe ") + GetParam().height);
}

// A rotation keeps the order, so every solution reads in the case's own order.
TEST_P(GoldenSolution, KeepsTheCasesOrder) {
  const cases::Case& chosen = caseCaptioned(GetParam().caption);
  const Reading reading = readArrangement(GetParam().solved);
  std::vector<std::string_view> order;
  for (const ControlId id : reading.inOrder(reading.roots.front())) order.push_back(lettering(id));
  EXPECT_EQ(order, factsOf(chosen).order);
}

INSTANTIATE_TEST_SUITE_P(TenCases, GoldenSolution, ::testing::ValuesIn(kGolden),
                         [](const auto& param) {
                           return avl::testing::camelCaseName(param.param.caption);
                         });

// The arrangement with one piece taken out, and with one piece put in (or moved there).
Arrangement without(Arrangement pieces, std::initializer_list<ControlId> ids) {
  std::erase_if(pieces, [&](const Placement& p) {
    return std::find(ids.begin(), ids.end(), p.piece) != ids.end();
  });
  return pieces;
}

Arrangement with(Arrangement pieces, std::initializer_list<Placement> added) {
  for (const Placement& piece : added) {
    std::erase_if(pieces, [&](const Placement& p) { return p.piece == piece.piece; });
    pieces.push_back(piece);
  }
  return pieces;
}

Arrangement laidOut(const char* caption) {
  return arrangementOf(caseCaptioned(caption));
}

// "Fall 4.3.2" turned once to the right at x, where it needs a double rotation: y at the root,
// x its right child, and z, with its two triangles, x's left child.
const Arrangement kSingleRotationOf432{
    {Knoteny, 500, 10},       {Schrifth, 550, 10},   {holz1, 400, 60, L},
    {baumh_3_2, 370, 160},    {holz2, 550, 60, R},   {Knotenx, 650, 160},
    {Schrifth_1_1, 700, 160}, {holz3, 550, 210, L},  {Knotenz, 500, 310},
    {Schrifth_2_1, 550, 310}, {holz4, 700, 210, R},  {baumh_3_1, 770, 310},
    {holz5, 400, 360, L},     {baumh_3_3, 370, 460}, {holz6, 550, 360, R},
    {baumh_3_4, 620, 460}};

// "Fall 4.3" turned once to the right: its higher inner subtree is one triangle, "h-2", so no
// rotation can balance it.
const Arrangement kSingleRotationOf43{
    {Knoteny, 500, 10},    {Schrifth, 550, 10},  {holz1, 400, 60, L},      {baumh_3_2, 370, 160},
    {holz2, 550, 60, R},   {Knotenx, 650, 160},  {Schrifth_1_1, 700, 160}, {holz3, 550, 210, L},
    {baumh_2_1, 510, 310}, {holz4, 700, 210, R}, {baumh_3_1, 770, 310}};

struct Faulty {
  const char* name;
  const char* caption;  // the case chosen; none for nullptr
  Arrangement pieces;
  VerdictKind kind;
  std::vector<const char*> named;
  const char* message;
};

void PrintTo(const Faulty& f, std::ostream* os) {
  *os << f.name;
}

const Faulty kFaulty[] = {
    {"nothingLaidOut",
     "Fall 1",
     {},
     VerdictKind::Empty,
     {},
     "Noch nichts gelegt: im Arbeitsbereich liegt kein Teil"},
    // x's right triangle 12 pixels lower: its tip (804.6, 324) lies 19.5 below holz4's end.
    {"edgeNearButNotTouching",
     "Fall 4.1",
     moved(kFall411.solved, baumh_3_1, 0, 12),
     VerdictKind::EdgeNotTouching,
     {"holz4", "baumh_3_1"},
     "Die Kante rechts unter X berührt Teilbaum h-3 nicht: 20 px entfernt, erlaubt sind 16"},
    // x's right triangle raised so far that holz4's lower end (800.5, 304.5) lies on its figure
    // 28.5 below its tip (804.6, 276): below the triangle's upper part.
    {"edgeTooDeepInATriangle",
     "Fall 4.1",
     moved(kFall411.solved, baumh_3_1, 0, -36),
     VerdictKind::EdgeNotTouching,
     {"holz4", "baumh_3_1"},
     "Die Kante rechts unter X reicht zu tief in Teilbaum h-3: 29 px unter seiner Spitze, "
     "erlaubt sind 28"},
    {"edgeLeadingNowhere",
     "Fall 1",
     moved(laidOut("Fall 1"), baumh_2_1, 90, 240),
     VerdictKind::LoosePiece,
     {"holz2"},
     "Die Kante rechts unter X führt ins Leere: ihr unteres Ende berührt nichts"},
    {"edgeHangingInTheAir",
     "Fall 1",
     moved(laidOut("Fall 1"), Knotenx, 0, -100),
     VerdictKind::LoosePiece,
     {"holz1"},
     "Die Kante über Teilbaum h-1 hängt in der Luft: ihr oberes Ende berührt keinen Knoten"},
    {"edgeAlone",
     "Fall 1",
     with(laidOut("Fall 1"), {{holz3, 600, 400, L}}),
     VerdictKind::LoosePiece,
     {"holz3"},
     "Die Kante bei (600, 400) liegt lose: keines ihrer Enden berührt einen Knoten oder Teilbaum"},
    // Both edges reach "h-1": x's right one from above left, y's left one from above right.
    {"twoParents",
     nullptr,
     {{Knotenx, 500, 10},
      {holz2, 550, 60, R},
      {baumh_1_1, 600, 160},
      {Knoteny, 745, 10},
      {holz3, 645, 66, L}},
     VerdictKind::TwoParents,
     {"baumh_1_1", "holz2", "Knotenx", "holz3", "Knoteny"},
     "Teilbaum h-1 hat mehr als einen Elternknoten: Knoten X und Knoten Y"},
    // A second edge leaning left from x's foot, with "h-4" at its end.
    {"twoLeftChildren",
     "Fall 1",
     with(laidOut("Fall 1"), {{holz3, 433, 60, L}, {baumh_4_2, 405, 160}}),
     VerdictKind::TwoChildren,
     {"Knotenx", "holz1", "baumh_1_1", "holz3", "baumh_4_2"},
     "Knoten X hat mehr als ein linkes Kind: Teilbaum h-1 und Teilbaum h-4"},
    {"strayPiece",
     "Fall 1",
     with(laidOut("Fall 1"), {{baumh_4_2, 700, 400}}),
     VerdictKind::LoosePiece,
     {"baumh_4_2"},
     "Teilbaum h-4 liegt lose: keine Kante verbindet ihn mit dem Baum"},
    // Without the edge from x to y, y's tree is the larger one, and x with its right triangle
    // lies beside it.
    {"strayTree",
     "Fall 4.1",
     without(laidOut("Fall 4.1"), {holz1}),
     VerdictKind::LoosePiece,
     {"Knotenx", "Schrifth", "holz2", "baumh_3_1"},
     "Knoten X und was daran hängt sind nicht mit dem übrigen Baum verbunden"},
    {"looseLabel",
     "Fall 1",
     with(laidOut("Fall 1"), {{Schrifth_2_4, 300, 500}}),
     VerdictKind::LoosePiece,
     {"Schrifth_2_4"},
     "Höhe h-2 liegt lose: eine Höhenangabe gehört rechts neben ihren Knoten"},
    {"twoLabels",
     "Fall 1",
     with(laidOut("Fall 1"), {{Schrifth_1_1, 555, 12}}),
     VerdictKind::TwoLabels,
     {"Knotenx", "Schrifth", "Schrifth_1_1"},
     "Knoten X hat mehr als eine Höhenangabe: Höhe h und Höhe h-1"},
    {"missingChild",
     "Fall 1",
     without(laidOut("Fall 1"), {holz2, baumh_2_1}),
     VerdictKind::MissingChild,
     {"Knotenx"},
     "Knoten X hat kein rechtes Kind: jeder Knoten braucht links und rechts einen Teilbaum"},
    {"missingPiece",
     "Fall 4.1",
     without(laidOut("Fall 4.1"), {Knotenx, Schrifth, holz1, holz2, baumh_3_1}),
     VerdictKind::MissingPiece,
     {"Knotenx"},
     "Knoten X fehlt: in „Fall 4.1“ gehört er zum Baum"},
    // "Fall 4.1" without y: x holds y's left triangle directly.
    {"missingInnerNode",
     "Fall 4.1",
     with(without(laidOut("Fall 4.1"), {Knoteny, Schrifth_1_1, holz3, holz4, baumh_3_2}),
          {{baumh_2_1, 360, 160}}),
     VerdictKind::MissingPiece,
     {"Knoteny"},
     "Knoten Y fehlt: in „Fall 4.1“ gehört er zum Baum"},
    {"pieceOfAnotherCase",
     "Fall 4",
     laidOut("Fall 4.1"),
     VerdictKind::ExtraPiece,
     {"baumh_2_1"},
     "Teilbaum h-2 gehört nicht zu „Fall 4“"},
    // "Fall 2" against "Fall 1": its second "h-1" stands where "Fall 1" has "h-2".
    {"oneCopyTooMany",
     "Fall 1",
     laidOut("Fall 2"),
     VerdictKind::ExtraPiece,
     {"baumh_1_2"},
     "Teilbaum h-1 rechts unter X steht an der Stelle von Teilbaum h-2, der im Baum fehlt"},
    // "Fall 1" with "h-4" where its right "h-2" belongs: a lettering the case does not have, in
    // the place of one it lacks.
    {"foreignCopyInThePlaceOfAnother",
     "Fall 1",
     with(without(laidOut("Fall 1"), {baumh_2_1}), {{baumh_4_1, 620, 155}}),
     VerdictKind::ExtraPiece,
     {"baumh_4_1"},
     "Teilbaum h-4 rechts unter X steht an der Stelle von Teilbaum h-2, der im Baum fehlt"},
    // Against "Fall 4.2" (h-2 Y h-2 X h-3), x holds "h-3" on both sides: the right one stands
    // where the case has its "h-3", so the left one is too many, though it comes first.
    {"copyTooManyOutOfOrder",
     "Fall 4.2",
     {{Knotenx, 500, 10},
      {Schrifth, 550, 10},
      {holz1, 400, 60, L},
      {baumh_3_2, 368, 153},
      {holz2, 550, 60, R},
      {baumh_3_1, 620, 160}},
     VerdictKind::ExtraPiece,
     {"baumh_3_2"},
     "Teilbaum h-3 links unter X ist einmal zu viel im Baum: „Fall 4.2“ hat nur 1 davon"},
    // x's left triangle and y's right one exchanged.
    {"subtreeOnTheWrongSide",
     "Fall 5.1",
     with(laidOut("Fall 5.1"), {{baumh_2_1, 360, 160}, {baumh_3_1, 770, 310}}),
     VerdictKind::Order,
     {"baumh_2_1", "baumh_3_2", "baumh_3_1"},
     "Teilbaum h-2 links unter X steht jetzt links von X, gehört aber rechts davon; "
     "Teilbaum h-3 links unter Y steht jetzt rechts von X, gehört aber links davon; "
     "Teilbaum h-3 rechts unter Y steht jetzt rechts von Y, gehört aber links davon"},
    // After the rotation, y's two triangles exchanged.
    {"rotatedButSubtreesExchanged",
     "Fall 4.1",
     with(kFall411.solved, {{baumh_3_2, 370, 160}, {baumh_2_1, 510, 310}}),
     VerdictKind::Order,
     {"baumh_3_2", "baumh_2_1"},
     "Teilbaum h-3 links unter Y steht jetzt links von Y, gehört aber rechts davon; "
     "Teilbaum h-2 links unter X steht jetzt rechts von Y, gehört aber links davon"},
    // After the double rotation, x and z exchanged: z's copy of "h-3" on the wrong side is the
    // one next to it, not one further away.
    {"nodesExchanged",
     "Fall 4.3.2",
     with(doubleRotation4("Fall 4.3.2", baumh_3_3, baumh_3_4).solved,
          {{Knotenx, 500, 10}, {Knotenz, 650, 160}}),
     VerdictKind::Order,
     {"Knotenx", "baumh_3_4", "Knotenz"},
     "Knoten X an der Wurzel steht jetzt links von Z, gehört aber rechts davon; "
     "Teilbaum h-3 links unter Z steht jetzt rechts von X, gehört aber links davon; "
     "Knoten Z rechts unter X steht jetzt rechts von X, gehört aber links davon"},
    {"singleRotationWhereADoubleIsNeeded",
     "Fall 4.3.2",
     kSingleRotationOf432,
     VerdictKind::Unbalanced,
     {"Knoteny"},
     "Knoten Y ist nicht ausgeglichen: links Höhe h-3, rechts Höhe h-1"},
    {"singleRotationOfAnUnopenedCase",
     "Fall 4.3",
     kSingleRotationOf43,
     VerdictKind::Unbalanced,
     {"Knoteny", "baumh_2_1"},
     "Knoten Y ist nicht ausgeglichen: links Höhe h-3, rechts Höhe h-1. Mit diesen Teilen geht "
     "es nicht: erst den höheren Teilbaum h-2 öffnen, mit „Fall 4.3.1“, „Fall 4.3.2“ oder "
     "„Fall 4.3.3“"},
    {"wrongLabel",
     "Fall 4.1",
     with(without(kFall411.solved, {Schrifth_2_1}), {{Schrifth_1_2, 700, 160}}),
     VerdictKind::LabelWrong,
     {"Schrifth_1_2", "Knotenx"},
     "Knoten X ist mit h-1 beschriftet, hat aber die Höhe h-2"},
    {"labelLeftAsItWas",
     "Fall 4.1",
     with(without(kFall411.solved, {Schrifth_1_1, Schrifth_2_1}),
          {{Schrifth, 550, 10}, {Schrifth_1_1, 700, 160}}),
     VerdictKind::LabelWrong,
     {"Schrifth", "Knoteny"},
     "Knoten Y ist mit h beschriftet, hat aber die Höhe h-1"},
    {"labelMissing",
     "Fall 4.1",
     without(kFall411.solved, {Schrifth_2_1}),
     VerdictKind::LabelMissing,
     {"Knotenx"},
     "Knoten X hat keine Höhenangabe: seine Höhe ist h-2"},
};

class FaultyArrangement : public ::testing::TestWithParam<Faulty> {
 protected:
  const cases::Case* chosen() const {
    return GetParam().caption ? &caseCaptioned(GetParam().caption) : nullptr;
  }
};

TEST_P(FaultyArrangement, IsJudgedByItsFirstFaultNamingThePieces) {
  const Faulty& f = GetParam();
  const Verdict verdict = judge(f.pieces, chosen());
  EXPECT_EQ(kindName(verdict.kind), kindName(f.kind)) << verdict.message;
  EXPECT_EQ(verdict.message, f.message);
  EXPECT_EQ(namesOf(verdict.pieces), std::vector<std::string>(f.named.begin(), f.named.end()));
  EXPECT_FALSE(verdict.correct());
}

// Copies with the same lettering cannot be told apart: trading any two of them, in the tree or
// on the palette, gives the same verdict, naming the same letterings.
std::vector<std::string> letteringsOf(const std::vector<ControlId>& pieces) {
  std::vector<std::string> out;
  for (const ControlId id : pieces)
    out.emplace_back(lettering(id).empty() ? nameOf(id) : lettering(id));
  return out;
}

std::vector<std::pair<ControlId, ControlId>> copyPairs() {
  std::vector<std::pair<ControlId, ControlId>> pairs;
  for (const board::StoredControl& a : board::storedControls())
    for (const board::StoredControl& b : board::storedControls())
      if (isPiece(a.id) && stackingIndex(a.id) < stackingIndex(b.id) &&
          kindOf(a.id) == kindOf(b.id) && kindOf(a.id) != ControlKind::Edge &&
          lettering(a.id) == lettering(b.id))
        pairs.emplace_back(a.id, b.id);
  return pairs;
}

TEST_P(FaultyArrangement, TradingTwoCopiesGivesTheSameVerdict) {
  const Verdict verdict = judge(GetParam().pieces, chosen());
  for (const auto& [a, b] : copyPairs()) {
    SCOPED_TRACE(std::string(nameOf(a)) + " and " + std::string(nameOf(b)));
    const Verdict traded = judge(swapped(GetParam().pieces, a, b), chosen());
    EXPECT_EQ(traded.kind, verdict.kind);
    EXPECT_EQ(traded.message, verdict.message);
    EXPECT_EQ(letteringsOf(traded.pieces), letteringsOf(verdict.pieces));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FaultyArrangement, ::testing::ValuesIn(kFaulty),
                         [](const auto& param) { return std::string(param.param.name); });

// The layouts a student makes by hand, judged from their codes as --check judges them, each
// with the verdict a person gives: joined where the pieces are seen joined, and naming the piece
// that is actually wrong.
struct PersonsVerdict {
  const char* layout;
  VerdictKind kind;
  std::vector<const char*> named;
  const char* message;
};

void PrintTo(const PersonsVerdict& v, std::ostream* os) {
  *os << v.layout;
}

const PersonsVerdict kPersonsVerdicts[] = {
    {"stickEndInsideATriangle",
     VerdictKind::Correct,
     {},
     "Richtig: ein AVL-Baum der Höhe h-1, eins niedriger als vorher"},
    {"labelBesideTheLowerHalf",
     VerdictKind::Correct,
     {},
     "Richtig: ein AVL-Baum der Höhe h-1, eins niedriger als vorher"},
    {"twoSticksFromOneNodeToOneTriangle",
     VerdictKind::TwoEdges,
     {"holz4", "holz5", "Knotenx", "baumh_3_1"},
     "Zwei Kanten von Knoten X zu Teilbaum h-3: eine ist zu viel"},
    // The copy of "h-4" that stands where "h-3" belongs, not the one in its own place.
    {"copyInThePlaceOfAnother",
     VerdictKind::ExtraPiece,
     {"baumh_4_2"},
     "Teilbaum h-4 links unter X steht an der Stelle von Teilbaum h-3, der im Baum fehlt"},
};

class StudentLayoutJudged : public ::testing::TestWithParam<PersonsVerdict> {};

TEST_P(StudentLayoutJudged, ItsCodeIsItsPlacementsAndItIsJudgedAsAPersonSeesIt) {
  const PersonsVerdict& expected = GetParam();
  const StudentLayout& layout = studentLayout(expected.layout);
  const cases::Case& chosen = caseCaptioned(layout.caption);
  EXPECT_EQ(codeOfPlacements(&chosen, layout.placed), layout.code);

  app::TForm1 board;
  const app::ReadCheckInput read = app::readCheckInput(layout.code, board);
  ASSERT_TRUE(read.input) << read.problem;
  EXPECT_EQ(read.input->chosen, &chosen);
  const Verdict verdict = judge(read.input->arrangement, read.input->chosen);
  EXPECT_EQ(kindName(verdict.kind), kindName(expected.kind)) << verdict.message;
  EXPECT_EQ(verdict.message, expected.message);
  EXPECT_EQ(namesOf(verdict.pieces),
            std::vector<std::string>(expected.named.begin(), expected.named.end()));
  // The same from the placements themselves, with copies traded.
  EXPECT_EQ(judge(layout.placed, &chosen).message, expected.message);
  for (const auto& [a, b] : copyPairs()) {
    SCOPED_TRACE(std::string(nameOf(a)) + " and " + std::string(nameOf(b)));
    EXPECT_EQ(judge(swapped(layout.placed, a, b), &chosen).message, expected.message);
  }
}

// The new verdicts in English name the pieces as the English board does.
TEST(StudentLayoutJudgedInEnglish, NamesThePiecesAsTheBoardDoes) {
  const testing::ScopedLanguage english(text::Language::English);
  const auto verdictOf = [](std::string_view name) {
    const StudentLayout& layout = studentLayout(name);
    return judge(layout.placed, &caseCaptioned(layout.caption)).message;
  };
  EXPECT_EQ(verdictOf("twoSticksFromOneNodeToOneTriangle"),
            "Two edges from Node X to Subtree h-3: one is too many");
  EXPECT_EQ(verdictOf("copyInThePlaceOfAnother"),
            "Subtree h-4 below left of X stands in the place of Subtree h-3, which is missing from "
            "the tree");
  EXPECT_EQ(verdictOf("stickEndInsideATriangle"),
            "Correct: an AVL tree of height h-1, one lower than before");
}

TEST(StudentLayoutTable, JudgesEveryLayoutOnce) {
  ASSERT_EQ(std::size(kPersonsVerdicts), studentLayouts().size());
  for (std::size_t i = 0; i < studentLayouts().size(); ++i)
    EXPECT_STREQ(kPersonsVerdicts[i].layout, studentLayouts()[i].name);
}

INSTANTIATE_TEST_SUITE_P(ByHand, StudentLayoutJudged, ::testing::ValuesIn(kPersonsVerdicts),
                         [](const auto& param) { return std::string(param.param.layout); });

TEST(CopiesTraded, EveryGoldenSolutionStaysCorrect) {
  ASSERT_GE(copyPairs().size(), 10u);
  for (const Golden& golden : kGolden)
    for (const auto& [a, b] : copyPairs()) {
      SCOPED_TRACE(std::string(golden.caption) + ": " + std::string(nameOf(a)) + " and " +
                   std::string(nameOf(b)));
      const Verdict traded = judge(swapped(golden.solved, a, b), &caseCaptioned(golden.caption));
      EXPECT_EQ(traded.message, golden.message);
    }
}

// The seventeen layouts as they stand: "Fall 1" to "Fall 3" are AVL trees of height h; the
// others are out of balance at x, and the four whose higher subtree is one triangle say which
// cases open it up.
struct AsItStands {
  const char* caption;
  VerdictKind kind;
  std::vector<const char*> named;
  const char* message;
};

void PrintTo(const AsItStands& c, std::ostream* os) {
  *os << c.caption;
}

constexpr const char* kLeftHigher =
    "Knoten X ist nicht ausgeglichen: links Höhe h-1, rechts Höhe h-3";
constexpr const char* kRightHigher =
    "Knoten X ist nicht ausgeglichen: links Höhe h-3, rechts Höhe h-1";

const AsItStands kAsItStands[] = {
    {"Fall 1", VerdictKind::Correct, {}, "Richtig: ein AVL-Baum der Höhe h, so hoch wie vorher"},
    {"Fall 2", VerdictKind::Correct, {}, "Richtig: ein AVL-Baum der Höhe h, so hoch wie vorher"},
    {"Fall 3", VerdictKind::Correct, {}, "Richtig: ein AVL-Baum der Höhe h, so hoch wie vorher"},
    {"Fall 4",
     VerdictKind::Unbalanced,
     {"Knotenx", "baumh_1_1"},
     "Knoten X ist nicht ausgeglichen: links Höhe h-1, rechts Höhe h-3. Mit diesen Teilen geht es "
     "nicht: erst den höheren Teilbaum h-1 öffnen, mit „Fall 4.1“, „Fall 4.2“ oder „Fall 4.3“"},
    {"Fall 4.1", VerdictKind::Unbalanced, {"Knotenx"}, kLeftHigher},
    {"Fall 4.2", VerdictKind::Unbalanced, {"Knotenx"}, kLeftHigher},
    {"Fall 4.3",
     VerdictKind::Unbalanced,
     {"Knotenx", "baumh_2_1"},
     "Knoten X ist nicht ausgeglichen: links Höhe h-1, rechts Höhe h-3. Mit diesen Teilen geht es "
     "nicht: erst den höheren Teilbaum h-2 öffnen, mit „Fall 4.3.1“, „Fall 4.3.2“ oder "
     "„Fall 4.3.3“"},
    {"Fall 4.3.1", VerdictKind::Unbalanced, {"Knotenx"}, kLeftHigher},
    {"Fall 4.3.2", VerdictKind::Unbalanced, {"Knotenx"}, kLeftHigher},
    {"Fall 4.3.3", VerdictKind::Unbalanced, {"Knotenx"}, kLeftHigher},
    {"Fall 5",
     VerdictKind::Unbalanced,
     {"Knotenx", "baumh_1_1"},
     "Knoten X ist nicht ausgeglichen: links Höhe h-3, rechts Höhe h-1. Mit diesen Teilen geht es "
     "nicht: erst den höheren Teilbaum h-1 öffnen, mit „Fall 5.1“, „Fall 5.2“ oder „Fall 5.3“"},
    {"Fall 5.1", VerdictKind::Unbalanced, {"Knotenx"}, kRightHigher},
    {"Fall 5.2", VerdictKind::Unbalanced, {"Knotenx"}, kRightHigher},
    {"Fall 5.3",
     VerdictKind::Unbalanced,
     {"Knotenx", "baumh_2_1"},
     "Knoten X ist nicht ausgeglichen: links Höhe h-3, rechts Höhe h-1. Mit diesen Teilen geht es "
     "nicht: erst den höheren Teilbaum h-2 öffnen, mit „Fall 5.3.1“, „Fall 5.3.2“ oder "
     "„Fall 5.3.3“"},
    {"Fall 5.3.1", VerdictKind::Unbalanced, {"Knotenx"}, kRightHigher},
    {"Fall 5.3.2", VerdictKind::Unbalanced, {"Knotenx"}, kRightHigher},
    {"Fall 5.3.3", VerdictKind::Unbalanced, {"Knotenx"}, kRightHigher},
};

class CaseAsItStands : public ::testing::TestWithParam<AsItStands> {};

TEST_P(CaseAsItStands, IsJudgedByItsBalanceAtX) {
  const cases::Case& chosen = caseCaptioned(GetParam().caption);
  const Verdict verdict = judge(arrangementOf(chosen), &chosen);
  EXPECT_EQ(kindName(verdict.kind), kindName(GetParam().kind));
  EXPECT_EQ(verdict.message, GetParam().message);
  EXPECT_EQ(namesOf(verdict.pieces),
            std::vector<std::string>(GetParam().named.begin(), GetParam().named.end()));
  EXPECT_EQ(verdict.height, 0);
  EXPECT_EQ(verdict.openFirst.has_value(), GetParam().named.size() == 2);
}

INSTANTIATE_TEST_SUITE_P(AllCases, CaseAsItStands, ::testing::ValuesIn(kAsItStands),
                         [](const auto& param) {
                           return avl::testing::camelCaseName(param.param.caption);
                         });

// Which cases their own pieces can finish: every case but the four whose higher subtree is
// still one triangle.
TEST(CaseFacts, TheFourUnopenedCasesCannotBeFinishedWithTheirOwnPieces) {
  const std::set<std::string_view> unopened{"Fall 4", "Fall 4.3", "Fall 5", "Fall 5.3"};
  for (const cases::Case& listed : cases::kCatalogue) {
    SCOPED_TRACE(listed.caption);
    const CaseFacts& facts = factsOf(listed);
    EXPECT_EQ(facts.finishable, !unopened.contains(listed.caption));
    EXPECT_EQ(facts.openFirst.has_value(), unopened.contains(listed.caption));
    EXPECT_EQ(facts.height, 0);
  }
  const CaseFacts& fall43 = factsOf(caseCaptioned("Fall 4.3"));
  EXPECT_EQ(fall43.order, (std::vector<std::string_view>{"h-3", "Y", "h-2", "X", "h-3"}));
  ASSERT_TRUE(fall43.openFirst);
  EXPECT_EQ(fall43.openFirst->subtree, baumh_2_1);
}

// The faults are told in their order: the first one found is the verdict. Starting from "Fall
// 4.3.2" turned once where it needs two turns (out of balance at y) with x labelled wrong, each
// fault below is laid on top of those after it; taking them away one by one, from the first,
// the verdict moves down the order.
TEST(JudgingOrder, TheFirstFaultInOrderIsTheVerdict) {
  const cases::Case& fall432 = caseCaptioned("Fall 4.3.2");
  const Arrangement base =
      with(without(kSingleRotationOf432, {Schrifth_1_1}), {{Schrifth_2_2, 700, 160}});
  struct Fault {
    VerdictKind kind;
    std::function<Arrangement(const Arrangement&)> lay;
  };
  const std::vector<Fault> faults{
      {VerdictKind::EdgeNotTouching, [](const Arrangement& a) { return moved(a, holz5, 0, 20); }},
      {VerdictKind::LoosePiece,
       [](const Arrangement& a) {
         return with(a, {{Schrifth_2_4, 300, 560}});
       }},
      {VerdictKind::TwoLabels,
       [](const Arrangement& a) {
         return with(a, {{Schrifth_2_3, 552, 312}});
       }},
      {VerdictKind::MissingChild,
       [](const Arrangement& a) {
         return without(a, {holz4, baumh_3_1});
       }},
      {VerdictKind::ExtraPiece,
       [](const Arrangement& a) {
         return with(without(a, {baumh_3_4}), {{baumh_4_2, 620, 460}});
       }},
      {VerdictKind::Order,
       [](const Arrangement& a) {
         return with(a, {{Knotenx, 500, 310}, {Knotenz, 650, 160}});
       }},
  };
  for (std::size_t first = 0; first <= faults.size(); ++first) {
    Arrangement pieces = base;
    for (std::size_t i = faults.size(); i-- > first;) pieces = faults[i].lay(pieces);
    const VerdictKind expected =
        first < faults.size() ? faults[first].kind : VerdictKind::Unbalanced;
    const Verdict verdict = judge(pieces, &fall432);
    EXPECT_EQ(kindName(verdict.kind), kindName(expected)) << verdict.message;
  }
  // Balanced, the wrong label is the last fault; put right, the tree is correct.
  const Golden solved = doubleRotation4("Fall 4.3.2", baumh_3_3, baumh_3_4);
  EXPECT_EQ(judge(with(solved.solved, {{Schrifth, 550, 10}}), &fall432).kind,
            VerdictKind::TwoLabels);
  EXPECT_EQ(
      judge(with(without(solved.solved, {Schrifth_1_1}), {{Schrifth, 550, 10}}), &fall432).kind,
      VerdictKind::LabelWrong);
  EXPECT_EQ(judge(solved.solved, &fall432).kind, VerdictKind::Correct);
}

// Without a case there is no order to keep and no set of pieces to use: any AVL tree the pieces
// make is right.
TEST(NoCase, JudgesEverythingButTheOrderAndThePieces) {
  // The triangles of "Fall 5.1" exchanged: out of order for the case; by itself a balanced tree
  // of height h-1, whose label "h" is then the first fault.
  const Arrangement exchanged =
      with(laidOut("Fall 5.1"), {{baumh_2_1, 360, 160}, {baumh_3_1, 770, 310}});
  EXPECT_EQ(judge(exchanged, &caseCaptioned("Fall 5.1")).kind, VerdictKind::Order);
  const Verdict free = judge(exchanged, nullptr);
  EXPECT_EQ(free.kind, VerdictKind::LabelWrong) << free.message;
  EXPECT_EQ(free.message, "Knoten X ist mit h beschriftet, hat aber die Höhe h-1");

  // "Fall 2" against "Fall 1" has a copy too many; with no case it is right, and no height
  // before is told.
  const Verdict fall2 = judge(laidOut("Fall 2"), nullptr);
  EXPECT_EQ(fall2.message, "Richtig: ein AVL-Baum der Höhe h");
  EXPECT_FALSE(fall2.heightBefore);
  // A lone triangle is a tree of its height; the unopened advice needs a case.
  EXPECT_EQ(judge(Arrangement{{baumh_2_2, 400, 300}}, nullptr).message,
            "Richtig: ein AVL-Baum der Höhe h-2");
  EXPECT_FALSE(judge(laidOut("Fall 4"), nullptr).openFirst);
}

}  // namespace
}  // namespace avl::check::test
