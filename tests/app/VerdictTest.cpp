// SPDX-License-Identifier: GPL-3.0-or-later

// Ctrl+Enter on the board: the verdict announced, shown in its panel for a while with a mark on
// each piece it names, gone when its time is up or the board changes, and the board's pixels
// exactly as before afterwards; each piece's accessible description reading the tree.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Session.h"
#include "board/Board.h"
#include "board/HomeLayout.h"
#include "support/FakeClock.h"
#include "support/InputScript.h"
#include "support/SingleRotationDrags.h"

namespace avl::app {
namespace {

using board::ControlId;
using platform::Key;
using platform::Point;
using namespace testing::input;
using enum ControlId;

constexpr int kWidth = 900;
constexpr int kHeight = 680;

std::size_t homePlace(ControlId id) {
  const auto& home = board::kHomeLayout;
  return static_cast<std::size_t>(
      std::find_if(home.begin(), home.end(), [id](const auto& p) { return p.piece == id; }) -
      home.begin());
}

// "Fall 4.1" turned once to the right at x, worked out on paper: y at the root with "h-1"
// beside it, its left subtree "h-2"; x its right child with "h-2", x's left subtree y's former
// right one. The case's "h" goes home. On the cases' grid: levels 150 apart, a label 50 right of
// its node, the edges as the case lays them.
struct Corner {
  ControlId piece;
  Point at;
};
constexpr Corner kSolvedFall411[] = {
    {Knoteny, {500, 10}},       {Schrifth_1_1, {550, 10}}, {holz1, {400, 60}},
    {baumh_2_1, {360, 160}},    {holz2, {550, 60}},        {Knotenx, {650, 160}},
    {Schrifth_2_1, {700, 160}}, {holz3, {550, 210}},       {baumh_3_2, {520, 310}},
    {holz4, {700, 210}},        {baumh_3_1, {770, 310}}};

class VerdictTest : public ::testing::Test {
 protected:
  VerdictTest() {
    board.resizeClient(kWidth, kHeight);
    board.repaint();
  }
  void choose(const char* item) {
    board.choose(dynamic_cast<platform::TMenuItem&>(*board.form().FindComponent(item)));
  }
  bool ctrlEnter() {
    const bool taken = board.keyPressed(Key::Enter, platform::ssCtrl);
    board.keyReleased(Key::Enter, platform::ssCtrl);
    return taken;
  }
  // The case laid out, then the rotation made: every piece it names where the solution has it.
  void solveFall411() {
    choose("Fall411");
    Arrangement solved = board.arrangement();
    const board::Placement& home = board::kHomeLayout[homePlace(Schrifth)];
    solved.corners[homePlace(Schrifth)] = {home.left, home.top};
    for (const Corner& c : kSolvedFall411) solved.corners[homePlace(c.piece)] = c.at;
    layOut(board.form(), solved);
  }
  std::vector<ControlId> marked() const {
    std::vector<ControlId> pieces;
    for (const platform::Mark& mark : board.form().Marks())
      for (const ControlId id : pieceIds())
        if (&board::control(board.form(), id) == mark.control) pieces.push_back(id);
    return pieces;
  }
  void advance(int ms) {
    clock.advance(platform::Clock::Time{ms});
    board.tick();
  }

  testing::FakeClock clock;
  Session board{clock};
};

struct Judged {
  const char* item;  // the case laid out, or nothing for the board at home
  std::vector<ControlId> marked;
  const char* message;
};

void PrintTo(const Judged& row, std::ostream* os) {
  *os << (row.item ? row.item : "home");
}

class VerdictOfALayout : public VerdictTest, public ::testing::WithParamInterface<Judged> {};

// The verdicts themselves are the check's; here: the board says them, shows them, and marks what
// they name.
TEST_P(VerdictOfALayout, IsAnnouncedShownAndItsPiecesMarked) {
  const Judged& row = GetParam();
  if (row.item) choose(row.item);
  const auto count = board.status().count;
  EXPECT_TRUE(ctrlEnter());
  EXPECT_EQ(board.status().text, row.message);
  EXPECT_EQ(board.status().count, count + 1);
  ASSERT_TRUE(board.verdictShown());
  EXPECT_EQ(board.verdictShown()->text, row.message);
  EXPECT_EQ(board.verdictShown()->pieces, row.marked);
  EXPECT_EQ(marked(), row.marked);
  EXPECT_EQ(board.arrangement(), arrangementOf(board.form())) << "the check moves nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, VerdictOfALayout,
    ::testing::Values(
        Judged{nullptr, {}, "Noch nichts gelegt: im Arbeitsbereich liegt kein Teil"},
        Judged{"Balance01", {}, "Richtig: ein AVL-Baum der Höhe h, so hoch wie vorher"},
        Judged{"Fall411",
               {Knotenx},
               "Knoten X ist nicht ausgeglichen: links Höhe h-1, rechts Höhe h-3"},
        Judged{"Fall532",
               {Knotenx, baumh_2_1},
               "Knoten X ist nicht ausgeglichen: links Höhe h-3, rechts Höhe h-1. Mit diesen "
               "Teilen geht es nicht: erst den höheren Teilbaum h-2 öffnen, mit „Fall 5.3.1“, "
               "„Fall 5.3.2“ oder „Fall 5.3.3“"}),
    [](const auto& param) { return std::string(param.param.item ? param.param.item : "home"); });

TEST_F(VerdictTest, TheSolvedRotationIsCorrectWithTheHeightOneLower) {
  solveFall411();
  ctrlEnter();
  EXPECT_EQ(board.status().text, "Richtig: ein AVL-Baum der Höhe h-1, eins niedriger als vorher");
  EXPECT_TRUE(marked().empty());
}

// The rotation made with the mouse, drag by drag as a student makes it, reads as the solution
// worked out on paper.
TEST_F(VerdictTest, TheSingleRotationMadeByDragsIsCorrect) {
  choose("Fall411");
  for (const testing::BoardDrag& drag : testing::kSingleRotationOfFall41) {
    SCOPED_TRACE(drag.what);
    const Point before = {drag.fromX, drag.fromY};
    ASSERT_TRUE(board.form().ControlAtPos(before, false));
    play(board.input(), {Move{drag.fromX, drag.fromY}, Press{Button::Left, drag.fromX, drag.fromY},
                         Move{(drag.fromX + drag.toX) / 2, (drag.fromY + drag.toY) / 2},
                         Move{drag.toX, drag.toY}, Release{Button::Left, drag.toX, drag.toY}});
    EXPECT_FALSE(board.input().dragging());
  }
  for (const Corner& c : kSolvedFall411) {
    // The palette's uppermost "h-2" went, a copy of the one the paper solution names.
    const ControlId piece = c.piece == Schrifth_2_1 ? Schrifth_2_4 : c.piece;
    const platform::TControl& control = board::control(board.form(), piece);
    EXPECT_EQ((Point{control.Left(), control.Top()}), c.at) << control.Name;
  }
  const board::Placement& home = board::kHomeLayout[homePlace(Schrifth)];
  EXPECT_EQ((Point{board.form().Schrifth->Left(), board.form().Schrifth->Top()}),
            (Point{home.left, home.top}));
  ctrlEnter();
  EXPECT_EQ(board.status().text, "Richtig: ein AVL-Baum der Höhe h-1, eins niedriger als vorher");
}

// The panel opens below the first piece named; with none named, below what lies in the work
// area, at its left.
TEST_F(VerdictTest, ThePanelOpensBelowThePieceNamedElseBelowTheTree) {
  choose("Fall411");
  ctrlEnter();
  const platform::Rect x = board::control(board.form(), Knotenx).BoundsRect();
  EXPECT_EQ(board.verdictShown()->at, (Point{x.left, static_cast<int>(x.bottom()) + 6}));
  choose("Balance01");  // x at the top, its subtrees 150 below: "h-1" at 350 the leftmost
  ctrlEnter();
  int lowest = 0;
  for (const ControlId id : {Knotenx, baumh_1_1, baumh_2_1, holz1, holz2})
    lowest =
        std::max(lowest, static_cast<int>(board::control(board.form(), id).BoundsRect().bottom()));
  EXPECT_EQ(board.verdictShown()->at, (Point{350, lowest + 6}));
}

TEST_F(VerdictTest, TheMarksShowForTheVerdictsTimeAndThenThePixelsAreExactlyAsBefore) {
  choose("Fall411");
  board.repaint();
  const platform::FrameBuffer before = board.frame();
  ctrlEnter();
  EXPECT_EQ(board.nextDeadline(), clock.now() + Session::kVerdictTime);
  board.repaint();
  EXPECT_FALSE(board.frame() == before) << "the mark shows";
  const platform::Rect x = board::control(board.form(), Knotenx).BoundsRect();
  const platform::Rgb ring = board.frame().pixel(x.left - 3, x.top + 25);
  EXPECT_NE(ring, before.pixel(x.left - 3, x.top + 25));
  advance(Session::kVerdictTime.count() - 1);
  EXPECT_TRUE(board.verdictShown()) << "not yet";
  board.repaint();
  EXPECT_EQ(board.frame().pixel(x.left - 3, x.top + 25), ring);
  advance(1);
  EXPECT_FALSE(board.verdictShown());
  EXPECT_FALSE(board.nextDeadline()) << "nothing is due any more";
  board.repaint();
  EXPECT_TRUE(board.frame() == before) << "the board is back to its exact pixels";
  EXPECT_EQ(board.status().text, "Knoten X ist nicht ausgeglichen: links Höhe h-1, rechts Höhe h-3")
      << "the status area keeps what was said";
}

// The mark's colour is one that no piece shows, in any layout, so it cannot be taken for one.
TEST_F(VerdictTest, TheMarksColourIsNoPiecesColour) {
  choose("Fall411");
  ctrlEnter();
  ASSERT_FALSE(board.form().Marks().empty());
  const platform::Rgb colour = board.form().Marks().front().colour;
  for (const char* item : {"MI_Grundstellung", "Balance01", "Fall411", "Fall4321", "Fall5331"}) {
    testing::FakeClock otherClock;
    Session plain(otherClock);
    plain.resizeClient(kWidth, kHeight);
    plain.choose(dynamic_cast<platform::TMenuItem&>(*plain.form().FindComponent(item)));
    const platform::FrameBuffer frame = plain.freshFrame();
    bool found = false;
    for (int y = 0; y < frame.height() && !found; ++y)
      for (int x = 0; x < frame.width() && !found; ++x) found = frame.pixel(x, y) == colour;
    EXPECT_FALSE(found) << item;
  }
}

// What ends a verdict early: input that changes the board. What leaves it: input that does not.
struct Input {
  const char* name;
  std::vector<Event> events;
  bool endsIt;
};

void PrintTo(const Input& row, std::ostream* os) {
  *os << row.name;
}

class VerdictAndInput : public VerdictTest, public ::testing::WithParamInterface<Input> {};

TEST_P(VerdictAndInput, EndsItOnlyWhenTheBoardChanges) {
  choose("Fall411");
  board.setBoardFocused(true);
  board.focusPiece(holz1);
  board.repaint();
  ctrlEnter();
  ASSERT_TRUE(board.verdictShown());
  for (const Event& event : GetParam().events) {
    if (const auto* down = std::get_if<KeyDown>(&event))
      board.keyPressed(down->key, down->shift);
    else if (const auto* up = std::get_if<KeyUp>(&event))
      board.keyReleased(up->key, up->shift);
    else
      send(board.input(), event);
  }
  board.repaint();
  EXPECT_EQ(board.verdictShown().has_value(), !GetParam().endsIt);
  const std::vector<ControlId> marks = marked();
  EXPECT_EQ(std::count(marks.begin(), marks.end(), Knotenx), GetParam().endsIt ? 0 : 1);
  if (GetParam().endsIt) {
    EXPECT_FALSE(board.nextDeadline());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, VerdictAndInput,
    ::testing::Values(
        Input{"pointerOverTheBareForm", {Move{860, 600}, Move{870, 610}}, false},
        Input{"clickOnTheBareForm",
              {Move{860, 600}, Press{Button::Left, 860, 600}, Release{Button::Left, 860, 600}},
              false},
        Input{"tab", {KeyDown{Key::Tab}, KeyUp{Key::Tab}}, false},
        Input{"shift", {KeyDown{Key::Shift, platform::ssShift}, KeyUp{Key::Shift}}, false},
        // x at (500, 10): a drag starts as soon as the press on it comes, before x has moved.
        Input{"dragStarts", {Move{520, 30}, Press{Button::Left, 520, 30}}, true},
        Input{"dragMovesX", {Move{520, 30}, Press{Button::Left, 520, 30}, Move{530, 40}}, true},
        Input{"dropMovesX",
              {Move{520, 30}, Press{Button::Left, 520, 30}, Move{540, 40},
               Release{Button::Left, 540, 40}},
              true},
        Input{"arrowMovesTheFocusedEdge", {KeyDown{Key::Left}, KeyUp{Key::Left}}, true},
        Input{"spaceTurnsTheFocusedEdge", {KeyDown{Key::Space}, KeyUp{Key::Space}}, true},
        Input{"undo",
              {KeyDown{Key::carrying(U'z'), platform::ssCtrl},
               KeyUp{Key::carrying(U'z'), platform::ssCtrl}},
              true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(VerdictTest, ACaseGrundstellungAndAPasteEndIt) {
  const auto chooseAndCheck = [&] {
    choose("Fall411");
    ctrlEnter();
    ASSERT_TRUE(board.verdictShown());
  };
  chooseAndCheck();
  choose("Fall421");
  EXPECT_FALSE(board.verdictShown()) << "another case";
  chooseAndCheck();
  choose("MI_Grundstellung");
  EXPECT_FALSE(board.verdictShown()) << "Grundstellung";
  chooseAndCheck();
  Arrangement other = board.arrangement();
  other.corners[homePlace(Knotenx)].x += 1;
  ASSERT_EQ(board.paste(writeCode(other).code).what, Pasted::LaidOut);
  EXPECT_FALSE(board.verdictShown()) << "a pasted code";
}

TEST_F(VerdictTest, ACheckAgainGivesAFreshVerdictWithItsOwnTime) {
  choose("Fall411");
  ctrlEnter();
  advance(4000);
  const auto count = board.status().count;
  ctrlEnter();
  EXPECT_EQ(board.status().count, count + 1) << "said again";
  EXPECT_EQ(board.nextDeadline(), clock.now() + Session::kVerdictTime);
  advance(3000);
  EXPECT_TRUE(board.verdictShown());
}

TEST_F(VerdictTest, DuringADragCtrlEnterChecksNothing) {
  choose("Fall411");
  play(board.input(), {Move{520, 30}, Press{Button::Left, 520, 30}, Move{600, 300}});
  ASSERT_TRUE(board.input().dragging());
  const auto count = board.status().count;
  ctrlEnter();
  EXPECT_FALSE(board.verdictShown());
  EXPECT_EQ(board.status().count, count);
}

// The hint's deadline and the verdict's are one: the earlier comes first.
TEST_F(VerdictTest, TheNextDeadlineIsTheEarlierOfTheHintsAndTheVerdicts) {
  choose("Fall411");
  ctrlEnter();
  const auto verdictEnds = clock.now() + Session::kVerdictTime;
  // Resting on an edge: its hint opens after 500 ms.
  board.input().pointerMoved({{410, 70}, platform::PointerArea::Client}, 0);
  ASSERT_TRUE(board.input().hints().nextDeadline());
  EXPECT_EQ(board.nextDeadline(), board.input().hints().nextDeadline());
  advance(500);
  ASSERT_TRUE(board.input().hints().shown()) << "the board's tick opens the hint too";
  advance(2500);
  EXPECT_FALSE(board.input().hints().shown());
  EXPECT_EQ(board.nextDeadline(), verdictEnds);
}

// Each piece in the work area reads as what the tree makes of it; on the palette the place says
// all there is.
TEST_F(VerdictTest, EachPiecesDescriptionReadsTheTree) {
  struct Row {
    ControlId piece;
    const char* description;
  };
  solveFall411();
  const Row rows[] = {
      {Knoteny, "Wurzel"},
      {Knotenx, "rechtes Kind von Y"},
      {baumh_2_1, "linkes Kind von Y"},
      {baumh_3_2, "linkes Kind von X"},
      {baumh_3_1, "rechtes Kind von X"},
      {Schrifth_1_1, "Höhenangabe von Y"},
      {Schrifth_2_1, "Höhenangabe von X"},
      {holz1, "linke Kante von Y zu Teilbaum h-2"},
      {holz4, "rechte Kante von X zu Teilbaum h-3"},
      {Schrifth, ""},
      {Knotenz, ""},
  };
  for (const Row& row : rows) EXPECT_EQ(board.pieceAccess(row.piece).reading, row.description);
  // Moved away from its edges, x is loose, and its description follows at once.
  board::placePiece(board::image(board.form(), Knotenx), 650, 500);
  EXPECT_EQ(board.pieceAccess(Knotenx).reading, "lose");
  EXPECT_EQ(board.pieceAccess(holz2).reading, "Kante an Y, unten lose");
}

}  // namespace
}  // namespace avl::app
