// SPDX-License-Identifier: GPL-3.0-or-later

// Each piece's reading, for its accessible description: where it stands in the tree, which node
// a label belongs to, what an edge joins, and what is loose or on the palette; and each piece's
// name in the check's messages, the board's own.

#include <gtest/gtest.h>

#include "CheckTestSupport.h"
#include "app/PieceAccess.h"
#include "app/TForm1.h"
#include "board/StoredDescription.h"
#include "check/Names.h"
#include "check/PieceReading.h"
#include "support/ScopedLanguage.h"

namespace avl::check::test {
namespace {

constexpr auto L = board::Orientation::LeaningLeft;
constexpr auto R = board::Orientation::LeaningRight;
using enum board::ControlId;
using board::ControlKind;

struct Expected {
  ControlId piece;
  const char* reading;
};

TEST(PieceReading, TellsEachPiecesPlace) {
  // "Fall 4.1" with a few pieces beside it: z alone with an edge that leads nowhere below it, an
  // edge that reaches "h-4" from nowhere, and a label lying loose.
  Arrangement pieces = arrangementOf(caseCaptioned("Fall 4.1"));
  pieces.insert(pieces.end(), {{Knotenz, 700, 300},
                               {holz5, 705, 350, R},
                               {baumh_4_2, 700, 450},
                               {holz6, 630, 356, R},
                               {Schrifth_2_4, 300, 560}});
  const Reading reading = readArrangement(pieces);
  const Expected kExpected[] = {
      {Knotenx, "Wurzel"},
      {Knoteny, "linkes Kind von X"},
      {baumh_3_1, "rechtes Kind von X"},
      {baumh_2_1, "linkes Kind von Y"},
      {baumh_3_2, "rechtes Kind von Y"},
      {Schrifth, "Höhenangabe von X"},
      {Schrifth_1_1, "Höhenangabe von Y"},
      {holz1, "linke Kante von X zu Knoten Y"},
      {holz4, "rechte Kante von Y zu Teilbaum h-3"},
      {Knotenz, "lose"},
      {holz5, "Kante an Z, unten lose"},
      {holz6, "Kante über Teilbaum h-4, oben lose"},
      {baumh_4_2, "lose"},
      {Schrifth_2_4, "lose"},
      {Schrifth_2_1, "in der Ablage"},
      {baumh_1_1, "in der Ablage"},
  };
  for (const Expected& e : kExpected)
    EXPECT_EQ(pieceReading(reading, e.piece), e.reading) << nameOf(e.piece);
}

TEST(PieceReading, TellsBothParentsAndASecondTree) {
  const Reading twoParents = readArrangement(Arrangement{{Knotenx, 500, 10},
                                                         {holz2, 550, 60, R},
                                                         {baumh_1_1, 600, 160},
                                                         {Knoteny, 745, 10},
                                                         {holz3, 645, 66, L}});
  EXPECT_EQ(pieceReading(twoParents, baumh_1_1), "rechtes Kind von X und linkes Kind von Y");

  // Without the edge from x to y, y's tree is the larger; x roots a second one.
  Arrangement split = arrangementOf(caseCaptioned("Fall 4.1"));
  std::erase_if(split, [](const Placement& p) { return p.piece == holz1; });
  const Reading reading = readArrangement(split);
  EXPECT_EQ(pieceReading(reading, Knoteny), "Wurzel");
  EXPECT_EQ(pieceReading(reading, Knotenx), "Wurzel eines weiteren Baums");
  EXPECT_EQ(pieceReading(reading, holz1), "in der Ablage");
}

// The check's messages name a node, a triangle and a height label as the board names them to
// assistive technology, in every language the board speaks; a triangle without the colour that
// the board's name adds.
TEST(PieceNames, AreTheBoardsNamesInEveryLanguage) {
  const app::TForm1 form;
  const Reading reading = readArrangement(Arrangement{});
  for (const text::Language language : text::Language::all()) {
    const testing::ScopedLanguage speaking(language);
    SCOPED_TRACE(language.code());
    std::size_t named = 0;
    for (const board::StoredControl& stored : board::storedControls()) {
      const std::string onTheBoard = app::accessOf(form, stored.id, 900, 680).name;
      switch (stored.kind) {
        case ControlKind::Node:
        case ControlKind::HeightLabel:
          EXPECT_EQ(pieceName(reading, stored.id), onTheBoard);
          ++named;
          break;
        case ControlKind::Subtree:
          EXPECT_EQ(pieceName(reading, stored.id) + ", ",
                    onTheBoard.substr(0, onTheBoard.rfind(", ") + 2));
          ++named;
          break;
        case ControlKind::Edge:
        case ControlKind::Template:
        case ControlKind::Divider:
          break;
      }
    }
    EXPECT_EQ(named, 20u);
  }
}

}  // namespace
}  // namespace avl::check::test
