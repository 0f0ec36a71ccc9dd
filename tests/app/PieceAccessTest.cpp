// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/CheckCommand.h"
#include "app/Session.h"
#include "board/Board.h"
#include "check/Reading.h"
#include "support/FakeClock.h"

namespace avl::app {
namespace {

using board::ControlId;

// Checks what a session tells a screen reader about a piece: name, role, role description, place
// and reading. Tables of expected rows drive most tests, and their label texts name the failing
// row. The tests move or turn pieces through the form, or resize the client, and then ask the
// session again, so each answer must come from the board's present state. The last test sets the
// same form before the arrangement check and compares the two verdicts.
struct Named {
  ControlId piece;
  const char* name;
  PieceRole role;
};

// One row for each lettering and kind; the copies of one lettering share its name.
const Named kNames[] = {
    {ControlId::Knotenx, "Knoten X", PieceRole::Graphic},
    {ControlId::Knoteny, "Knoten Y", PieceRole::Graphic},
    {ControlId::Knotenz, "Knoten Z", PieceRole::Graphic},
    {ControlId::Schrifth, "Höhe h", PieceRole::Graphic},
    {ControlId::Schrifth_1_1, "Höhe h-1", PieceRole::Graphic},
    {ControlId::Schrifth_1_2, "Höhe h-1", PieceRole::Graphic},
    {ControlId::Schrifth_2_1, "Höhe h-2", PieceRole::Graphic},
    {ControlId::Schrifth_2_4, "Höhe h-2", PieceRole::Graphic},
    {ControlId::baumh_1_1, "Teilbaum h-1, blau", PieceRole::Graphic},
    {ControlId::baumh_2_2, "Teilbaum h-2, rot", PieceRole::Graphic},
    {ControlId::baumh_3_4, "Teilbaum h-3, grün", PieceRole::Graphic},
    {ControlId::baumh_4_1, "Teilbaum h-4, magenta", PieceRole::Graphic},
    {ControlId::holz1, "Kante, nach links geneigt", PieceRole::Button},
    {ControlId::holz6, "Kante, nach links geneigt", PieceRole::Button},
};

class PieceAccessTest : public ::testing::Test {
 protected:
  // The places depend on this size: a piece moved to left 600 is in view while the client is 900
  // wide and out of view at 500.
  PieceAccessTest() { board.resizeClient(900, 680); }
  testing::FakeClock clock;
  Session board{clock};
};

TEST_F(PieceAccessTest, EveryPieceHasTheNameOfWhatItShowsAndARole) {
  for (const Named& row : kNames) {
    const PieceAccess access = board.pieceAccess(row.piece);
    EXPECT_EQ(access.piece, row.piece);
    EXPECT_EQ(access.name, row.name);
    EXPECT_EQ(access.role, row.role) << row.name;
    // The two descriptions follow from the role: edges, the Button rows, can be moved and turned,
    // while the Graphic rows can only be moved.
    EXPECT_EQ(access.roleDescription, row.role == PieceRole::Button
                                          ? "verschieb- und drehbares Teil"
                                          : "verschiebbares Teil");
    // No piece has been moved in this fixture yet, so each row is still at its home left of the
    // divider.
    EXPECT_EQ(access.place, "in der Ablage") << row.name;
    EXPECT_EQ(access.reading, "") << "nothing reads the arrangement yet";
  }
}

TEST_F(PieceAccessTest, TheTwentySixPiecesAndNothingElse) {
  // A set of names, so an id listed twice adds nothing to the count.
  std::set<std::string> names;
  for (const ControlId id : pieceIds()) {
    EXPECT_TRUE(isPiece(id));
    names.insert(board::control(board.form(), id).Name);
  }
  EXPECT_EQ(names.size(), 26u);
  // These are controls of the same form, yet no pieces: isPiece must tell them apart by more than
  // their being on the form.
  for (const ControlId id : {ControlId::holz_links, ControlId::holz_rechts, ControlId::Shape1})
    EXPECT_FALSE(isPiece(id));
}

TEST_F(PieceAccessTest, AnEdgesNameSaysHowItLeansNow) {
  // The handler is called directly, with the edge as its own sender, so neither pointer input nor
  // a hit test plays a part. The right button turns holz3 from its starting lean to the left over
  // to the right.
  board.form().holz3->OnMouseDown(board.form().holz3, platform::TMouseButton::mbRight, 0, 0, 0);
  EXPECT_EQ(board.pieceAccess(ControlId::holz3).name, "Kante, nach rechts geneigt");
  // The neighbouring edge keeps its name: the lean is read for each piece, not for edges as a
  // whole.
  EXPECT_EQ(board.pieceAccess(ControlId::holz2).name, "Kante, nach links geneigt");
}

struct Placed {
  const char* what;
  // Left, top, width and height in board pixels.
  platform::Rect bounds;
  const char* place;
};

// The palette is what lies left of the divider (x 184) by the piece's middle; a client area of
// 900 x 680.
const Placed kPlaces[] = {
    {"home of X", {10, 10, 50, 51}, "in der Ablage"},
    {"middle just left of the divider", {158, 300, 50, 51}, "in der Ablage"},
    {"middle on the divider", {159, 300, 50, 51}, "im Arbeitsbereich bei 159, 300"},
    {"work area", {280, 175, 50, 51}, "im Arbeitsbereich bei 280, 175"},
    {"partly above the client area", {300, -40, 50, 51}, "im Arbeitsbereich bei 300, -40"},
    {"partly left of it", {-30, 40, 50, 51}, "in der Ablage"},
    {"wholly above", {300, -51, 50, 51}, "außerhalb des Fensters"},
    {"wholly right", {900, 40, 50, 51}, "außerhalb des Fensters"},
    {"wholly below", {10, 680, 50, 51}, "außerhalb des Fensters"},
    {"last row and column", {899, 679, 50, 51}, "im Arbeitsbereich bei 899, 679"},
};

// placeOf needs only the bounds and the client size, so no session is built. A box 50 wide at left
// 158 has its middle at 183, still on the palette; at 159 the middle is 184 and counts to the work
// area. Being out of sight goes before either side: the box at (10, 680) lies left of the divider
// but starts just below the last row, 679, and is reported outside. At top -40, 11 of its 51 rows
// remain visible, which is enough to keep its position.
TEST(PlaceTest, ThePaletteTheWorkAreaWithItsPositionOrOutside) {
  for (const Placed& row : kPlaces) EXPECT_EQ(placeOf(row.bounds, 900, 680), row.place) << row.what;
}

TEST_F(PieceAccessTest, ThePlaceFollowsThePieceAndTheClientArea) {
  board.form().Knotenx->SetLeft(600);
  EXPECT_EQ(board.pieceAccess(ControlId::Knotenx).place, "im Arbeitsbereich bei 600, 10");
  // Only the window shrinks; the piece stays at left 600, now beyond the last visible column, 499.
  board.resizeClient(500, 680);
  EXPECT_EQ(board.pieceAccess(ControlId::Knotenx).place, "außerhalb des Fensters");
  const std::vector<ControlId> order = board.focusOrder();
  EXPECT_EQ(order.back(), ControlId::Knotenx) << "pieces out of sight come last";
}

// Pieces across the divider (column 184): a screen reader and the check put each on the same side
// of it. A piece belongs where its middle lies, and a middle on the divider's column counts to
// the work area. Node 50 wide, edge 103, label 55: each row's middle is worked out by hand.
struct AcrossTheDivider {
  ControlId piece;
  int left;
  bool onPalette;
};

constexpr AcrossTheDivider kAcrossTheDivider[] = {
    {ControlId::Knoteny, 133, true},        // middle 158
    {ControlId::Knoteny, 134, true},        // 159
    {ControlId::Knoteny, 158, true},        // 183
    {ControlId::Knoteny, 159, false},       // 184: on the divider
    {ControlId::Knoteny, 183, false},       // 208
    {ControlId::Knoteny, 184, false},       // 209
    {ControlId::Knoteny, 185, false},       // 210
    {ControlId::holz6, 132, true},          // 183.5
    {ControlId::holz6, 133, false},         // 184.5: on the divider
    {ControlId::holz6, 134, false},         // 185.5
    {ControlId::holz6, 159, false},         // 210.5
    {ControlId::holz6, 183, false},         // 234.5
    {ControlId::Schrifth_2_1, 134, true},   // 161.5
    {ControlId::Schrifth_2_1, 156, true},   // 183.5
    {ControlId::Schrifth_2_1, 157, false},  // 184.5: on the divider
    {ControlId::Schrifth_2_1, 159, false},  // 186.5
    {ControlId::Schrifth_2_1, 184, false},  // 211.5
    {ControlId::Schrifth_2_1, 185, false},  // 212.5
};

// Each row moves one piece, asks the session and the check independently, and holds both to the
// same expected side.
TEST_F(PieceAccessTest, AScreenReaderAndTheCheckPutAPieceOnTheSameSideOfTheDivider) {
  for (const AcrossTheDivider& row : kAcrossTheDivider) {
    const std::string name = board::control(board.form(), row.piece).Name;
    SCOPED_TRACE(name + " at Left " + std::to_string(row.left));
    // The top is the same for each row, since only the horizontal middle decides the side.
    board::placePiece(board::control(board.form(), row.piece), row.left, 300);
    const PieceAccess access = board.pieceAccess(row.piece);
    EXPECT_EQ(access.place == "in der Ablage", row.onPalette) << access.place;
    // Read anew in each round, because the placements are those of the form at this moment.
    const check::Reading reading = check::readArrangement(placementsOf(board.form()));
    EXPECT_EQ(reading.inWorkArea(row.piece), !row.onPalette);
    // The piece's reading, which a screen reader hears as its description, says so as well.
    EXPECT_EQ(access.reading.empty(), row.onPalette) << access.reading;
    // Back onto the palette, though not to the piece's own home, so that the next row starts with
    // no piece left over in the work area. For the widest piece here, the edge, the middle is then
    // 10 + 51.5 = 61.5, well left of 184.
    board::placePiece(board::control(board.form(), row.piece), 10, 10);
  }
}

}  // namespace
}  // namespace avl::app
