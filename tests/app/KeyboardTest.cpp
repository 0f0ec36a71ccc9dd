// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Session.h"
#include "board/Board.h"
#include "support/FakeClock.h"
#include "support/InputScript.h"
#include "support/KeyText.h"

namespace avl::app {
namespace {

using board::ControlId;
using platform::Key;
using platform::Point;
using namespace testing::input;

// The fixture's board and the plain board in FocusMarkTest both take this client size. Whole
// frames can be compared only because the two sizes agree, so a change here has to reach both.
constexpr int kWidth = 900;
constexpr int kHeight = 680;

// A board shown once, whose window has the keyboard.
class KeyboardTest : public ::testing::Test {
 protected:
  // Leaves the board painted once, holding the keyboard but with no piece focused, so the first
  // Tab of a test lands on Knotenx. Tests that don't depend on the scale run at 1.0; FocusMarkTest
  // passes its parameter through here.
  explicit KeyboardTest(double scale = 1.0) {
    board.setScale(scale);
    board.resizeClient(kWidth, kHeight);
    board.setBoardFocused(true);
    board.repaint();
  }
  // The result is the answer to the press alone: whether the board took the key. The release is
  // sent even after a refused press and its own answer is dropped. Tests that need a key still
  // held call keyPressed directly instead.
  bool press(Key key, platform::TShiftState shift = 0) {
    const bool taken = board.keyPressed(key, shift);
    board.keyReleased(key, shift);
    return taken;
  }
  // Refused presses go by silently here, so callers check where the piece ended up afterwards.
  void pressTimes(Key key, int times, platform::TShiftState shift = 0) {
    for (int i = 0; i < times; ++i) press(key, shift);
  }
  // Reads the place from the control itself, in the form's coordinates. It therefore shows what a
  // key really did to the layout, independently of what the status text claims.
  Point corner(ControlId id) {
    const platform::TControl& control = board::control(board.form(), id);
    return {control.Left(), control.Top()};
  }
  // Goes through the menu item, as a command does. The cast is to a reference, so a component of
  // another type throws std::bad_cast and fails the test.
  void choose(const char* item) {
    board.choose(dynamic_cast<platform::TMenuItem&>(*board.form().FindComponent(item)));
  }

  // Declared before the board, which is built from it: members are constructed in this order and
  // destroyed in reverse, so the clock outlives the session.
  testing::FakeClock clock;
  Session board{clock};
};

// The home layout read as a page is read: rows from the top, each from the left; on one spot
// the topmost piece first.
TEST_F(KeyboardTest, TabVisitsThePaletteRowByRowTopmostFirstOnOneSpot) {
  using enum ControlId;
  // holz1 is the eleventh entry, right after Schrifth_2_3. The test for Space and Enter counts on
  // this when it presses Tab eleven times and then steps back once to a height label.
  const std::vector<ControlId> expected{
      Knotenx,      Knoteny,      Knotenz,      Schrifth,  Schrifth_1_1, Schrifth_1_2, Schrifth_2_4,
      Schrifth_2_1, Schrifth_2_2, Schrifth_2_3, holz1,     holz2,        holz3,        holz4,
      holz5,        holz6,        baumh_1_1,    baumh_1_2, baumh_4_2,    baumh_4_1,    baumh_2_1,
      baumh_2_2,    baumh_3_1,    baumh_3_2,    baumh_3_3, baumh_3_4};
  EXPECT_EQ(board.focusOrder(), expected);
  // The loop ends on the first Tab that the board does not take, which is the one past the last
  // piece. focusedPiece is dereferenced only after a taken Tab, when a piece has the focus.
  std::vector<ControlId> visited;
  while (press(Key::Tab)) visited.push_back(*board.focusedPiece());
  EXPECT_EQ(visited, expected);
  EXPECT_FALSE(board.focusedPiece()) << "past the last piece the focus leaves the board";
  // The forward loop left no piece focused, so the first Shift+Tab has to enter the board at its
  // last piece. That is why the whole reversed list is expected, including baumh_3_4.
  std::vector<ControlId> backwards;
  while (press(Key::Tab, platform::ssShift)) backwards.push_back(*board.focusedPiece());
  EXPECT_EQ(backwards, std::vector<ControlId>(expected.rbegin(), expected.rend()));
}

TEST_F(KeyboardTest, AfterACaseThePaletteComesFirstThenTheWorkAreaFromItsTopRow) {
  // A case leaves some pieces in the palette and lays others out in the work area, so the focus
  // order falls into two groups, which the test separates by each piece's spoken place.
  choose("Fall411");
  const std::vector<ControlId> order = board.focusOrder();
  ASSERT_EQ(order.size(), 26u);
  // Counts the leading palette pieces. The bound is tested before the lookup, so an order made up
  // of palette pieces alone stops at the end, and the assertion below then fails before order is
  // read out of range.
  std::size_t firstInWorkArea = 0;
  while (firstInWorkArea < order.size() &&
         board.pieceAccess(order[firstInWorkArea]).place == "in der Ablage")
    ++firstInWorkArea;
  ASSERT_LT(firstInWorkArea, order.size());
  // No palette piece may turn up again after the first work area piece; otherwise the focus would
  // jump back and forth between the two groups.
  for (std::size_t i = firstInWorkArea; i < order.size(); ++i)
    EXPECT_NE(board.pieceAccess(order[i]).place, "in der Ablage") << i;
  EXPECT_EQ(order[firstInWorkArea], ControlId::Knotenx) << "x is the root, on the top row";
  // Comparing neighbours is enough to prove the whole sequence sorted by top, then by left. Two
  // pieces on the same corner pass, because which of them lies on top is not looked at here.
  for (std::size_t i = firstInWorkArea + 1; i < order.size(); ++i) {
    const Point a = corner(order[i - 1]);
    const Point b = corner(order[i]);
    EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x <= b.x)) << i;
  }
}

// The task of the keyboard-only user: Tab to node X and carry it to (280, 175).
TEST_F(KeyboardTest, ArrowsMoveTheFocusedPieceOneAndShiftArrowsTenPixels) {
  // The form's grab point belongs to mouse drags. It is noted before the first key so that the end
  // of the test can show the arrows left it alone.
  const Point grab{board.form().grabX(), board.form().grabY()};
  ASSERT_TRUE(press(Key::Tab));
  ASSERT_EQ(board.focusedPiece(), ControlId::Knotenx);
  // X starts at (10, 10): 27 steps of ten give 10 + 270 = 280 across, and 16 steps of ten with 5
  // of one give 10 + 160 + 5 = 175 down.
  pressTimes(Key::Right, 27, platform::ssShift);
  pressTimes(Key::Down, 16, platform::ssShift);
  pressTimes(Key::Down, 5);
  EXPECT_EQ(corner(ControlId::Knotenx), (Point{280, 175}));
  struct Row {
    Key key;
    platform::TShiftState shift;
    Point to;
  };
  // The rows build on one another: each starts where the row before left the piece, the first at
  // (280, 175). Inserting or reordering a row changes every place after it.
  const Row rows[] = {{Key::Left, 0, {279, 175}},
                      {Key::Up, 0, {279, 174}},
                      {Key::Right, platform::ssShift, {289, 174}},
                      {Key::Up, platform::ssShift, {289, 164}},
                      {Key::Left, platform::ssShift, {279, 164}},
                      {Key::Down, 0, {279, 165}}};
  for (const Row& row : rows) {
    EXPECT_TRUE(press(row.key, row.shift));
    EXPECT_EQ(corner(ControlId::Knotenx), row.to);
  }
  EXPECT_FALSE(board.input().dragging()) << "keyboard moves never start the drag machine";
  EXPECT_EQ((Point{board.form().grabX(), board.form().grabY()}), grab);
  // The status names the place after the last step, (279, 165), and not the place where the series
  // began.
  EXPECT_EQ(board.status().text, "im Arbeitsbereich bei 279, 165");
}

// A move is refused only where it would leave the piece wholly outside the client area.
TEST_F(KeyboardTest, AMoveThatWouldTakeThePieceWhollyOutsideIsRefused) {
  press(Key::Tab);  // X at (10, 10), 50 x 51
  // 10 - 59 = -49. The piece is 50 wide, so its last column lies at x = 0, still inside; one more
  // step to -50 would put it wholly outside.
  pressTimes(Key::Left, 59);
  EXPECT_EQ(corner(ControlId::Knotenx), (Point{-49, 10})) << "one column still shows";
  // The counter shows that the refusal is announced exactly once, which the text alone could not.
  const auto count = board.status().count;
  EXPECT_TRUE(press(Key::Left)) << "the key is the board's, the move is refused";
  EXPECT_EQ(corner(ControlId::Knotenx), (Point{-49, 10}));
  EXPECT_EQ(board.status().text, "Nicht weiter: das Teil verließe das Fenster.");
  EXPECT_EQ(board.status().count, count + 1);
  // Ten pixels would lead to -59. The step is refused as a whole rather than shortened, so the
  // piece stays at -49.
  press(Key::Left, platform::ssShift);
  EXPECT_EQ(corner(ControlId::Knotenx), (Point{-49, 10}));
  // Refused steps are not remembered: a single step back moves the piece at once, from -49 to -48.
  press(Key::Right);
  EXPECT_EQ(corner(ControlId::Knotenx), (Point{-48, 10}));
}

TEST_F(KeyboardTest, SpaceAndEnterTurnTheFocusedEdgeAndSayHowItLeans) {
  pressTimes(Key::Tab, 11);
  ASSERT_EQ(board.focusedPiece(), ControlId::holz1);
  const Point where = corner(ControlId::holz1);
  EXPECT_TRUE(press(Key::Space));
  // Tag holds the lean: 1 is right, -1 is left. Space takes the edge from -1 to 1 and Enter takes
  // it back, so both keys do the same turn. Tag, picture and status text have to change together.
  EXPECT_EQ(board.form().holz1->Tag, 1);
  EXPECT_TRUE(board.form().holz1->Picture() == board.form().holz_rechts->Picture());
  EXPECT_EQ(board.status().text, "Kante, nach rechts geneigt");
  EXPECT_TRUE(press(Key::Enter));
  EXPECT_EQ(board.form().holz1->Tag, -1);
  EXPECT_EQ(board.status().text, "Kante, nach links geneigt");
  // Turning swaps the picture in place; two turns must leave the corner where it was.
  EXPECT_EQ(corner(ControlId::holz1), where);
  press(Key::Tab, platform::ssShift);  // a height label
  EXPECT_FALSE(press(Key::Space)) << "only an edge turns";
  EXPECT_FALSE(press(Key::Enter));
}

// What the board does not take reaches the host, which gives it to its own focus or menu.
struct KeyNotTaken {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // letters, digits and underscores only.
  const char* name;
  // Separate from pieceFocused, because a piece keeps its focus while the board is without the
  // keyboard; the table holds a row for that combination.
  bool boardFocused;
  bool pieceFocused;
  Key key;
  platform::TShiftState shift;
};

// KeyboardTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class KeyNotTakenTest : public KeyboardTest, public ::testing::WithParamInterface<KeyNotTaken> {};

// Each row lacks one condition for being taken: the keyboard, a focused piece, a drag to cancel, a
// known key, or freedom from Ctrl and Alt. Plain M, for example, switches the clicking mode, but
// Ctrl+M is left to the host.
const KeyNotTaken kKeysNotTaken[] = {
    {"tabWhileTheBoardHasNoKeyboard", false, false, Key::Tab, 0},
    {"arrowWhileTheBoardHasNoKeyboard", false, true, Key::Right, 0},
    {"arrowWithoutAFocusedPiece", true, false, Key::Right, 0},
    {"ctrlTab", true, true, Key::Tab, platform::ssCtrl},
    {"altArrow", true, true, Key::Left, platform::ssAlt},
    {"ctrlArrow", true, true, Key::Down, platform::ssCtrl},
    {"escapeWithoutADrag", true, true, Key::Escape, 0},
    {"otherKey", true, true, Key::Other, 0},
    {"ctrlM", true, true, Key::carrying(U'm'), platform::ssCtrl},
};

TEST_P(KeyNotTakenTest, ChangesNothing) {
  const KeyNotTaken& row = GetParam();
  // The piece gets its focus while the board still has the keyboard, which may then be taken away.
  // The focus is read after both steps, so the comparison below covers the effect of the key
  // alone.
  if (row.pieceFocused) board.focusPiece(ControlId::Knotenx);
  board.setBoardFocused(row.boardFocused);
  const std::optional<ControlId> focused = board.focusedPiece();
  const Point where = corner(ControlId::Knotenx);
  EXPECT_FALSE(board.keyPressed(row.key, row.shift));
  EXPECT_EQ(board.focusedPiece(), focused);
  EXPECT_EQ(corner(ControlId::Knotenx), where);
  // Matters above all for the ctrlM row: a key that is reported as not taken must not have
  // switched the mode on the way.
  EXPECT_FALSE(board.clickToMove());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyNotTakenTest, ::testing::ValuesIn(kKeysNotTaken),
                         [](const auto& param) { return std::string(param.param.name); });

// During a mouse drag the drag keeps Esc and Ctrl, and the board's own keys do nothing.
TEST_F(KeyboardTest, DuringADragTabArrowsSpaceAndEnterDoNothing) {
  // The focus is on holz1 while the mouse drags Knotenx, so a key that got through would show on a
  // piece other than the dragged one.
  board.focusPiece(ControlId::holz1);
  // The press at (30, 35) hits X, which lies at (10, 10). The pointer then travels 270 across and
  // 165 down, which carries X to (280, 175).
  play(board.input(), {Move{30, 35}, Press{Button::Left, 30, 35}, Move{300, 200}});
  ASSERT_TRUE(board.input().dragging());
  // press sends the release as well, so this also shows that letting go of these keys does not end
  // the drag.
  for (const Key key : {Key::Tab, Key::Right, Key::Space, Key::Enter, Key::carrying(U'm')}) {
    EXPECT_FALSE(press(key)) << key;
    EXPECT_FALSE(press(key, platform::ssShift)) << key;
  }
  EXPECT_EQ(board.focusedPiece(), ControlId::holz1);
  EXPECT_EQ(board.form().holz1->Tag, -1);
  EXPECT_FALSE(board.clickToMove());
  EXPECT_EQ(corner(ControlId::Knotenx), (Point{280, 175}));
  EXPECT_EQ(corner(ControlId::holz1), (Point{10, 100}));
  // Unlike the keys in the loop, Ctrl and Esc are reported as taken. Esc ends the drag but does
  // not send X back: it stays at (280, 175). Without a drag the same Esc is not taken, as the
  // table above has it.
  EXPECT_TRUE(board.keyPressed(Key::Control, platform::ssCtrl));
  EXPECT_TRUE(board.keyPressed(Key::Escape, 0));
  EXPECT_FALSE(board.input().dragging());
  EXPECT_EQ(corner(ControlId::Knotenx), (Point{280, 175}));
}

// A run of arrow presses on one piece, for a history to count as one step.
TEST_F(KeyboardTest, ARunStaysOpenThroughArrowsAndShiftAndEndsOnAnyOtherInput) {
  press(Key::Tab);
  EXPECT_FALSE(board.keyboardRun()) << "focus alone opens no run";
  // Only the press is sent, so the run is checked while the key is still down; the release follows
  // as a step of its own.
  board.keyPressed(Key::Right, 0);
  ASSERT_TRUE(board.keyboardRun());
  EXPECT_EQ(board.keyboardRun()->piece, ControlId::Knotenx);
  // The run remembers the place before its first step, not the current one. A later step with
  // Shift leaves it at (10, 10) although X has reached (10 + 1, 10 + 10) = (11, 20).
  EXPECT_EQ(board.keyboardRun()->from, (Point{10, 10}));
  board.keyReleased(Key::Right, 0);
  board.keyPressed(Key::Shift, platform::ssShift);
  board.keyPressed(Key::Down, platform::ssShift);
  board.keyReleased(Key::Down, platform::ssShift);
  board.keyReleased(Key::Shift, 0);
  ASSERT_TRUE(board.keyboardRun()) << "Shift and the arrows' releases leave it open";
  EXPECT_EQ(board.keyboardRun()->from, (Point{10, 10}));
  EXPECT_EQ(corner(ControlId::Knotenx), (Point{11, 20}));
  board.input().pointerLeft();
  EXPECT_FALSE(board.keyboardRun()) << "the pointer leaving the board is other input";

  struct Ending {
    const char* what;
    std::function<void(Session&)> input;
  };
  // One row for each kind of input that must end a run. Whatever a row does to the board is made
  // good at the top of the loop, so the rows do not depend on their order.
  const Ending endings[] = {
      {"a pointer move",
       [](Session& b) {
         b.input().pointerMoved({{600, 500}}, 0);
       }},
      {"a button press",
       [](Session& b) {
         b.input().buttonPressed(Button::Right, {{600, 500}}, 0);
       }},
      {"another key", [](Session& b) { b.keyPressed(Key::Other, 0); }},
      {"Tab", [](Session& b) { b.keyPressed(Key::Tab, 0); }},
      {"a wheel turn", [](Session& b) { b.input().otherInput(); }},
      {"the board losing the keyboard", [](Session& b) { b.setBoardFocused(false); }},
      {"a command",
       [](Session& b) {
         b.choose(dynamic_cast<platform::TMenuItem&>(*b.form().FindComponent("Balance01")));
       }},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.what);
    // The rows before may have taken the keyboard away, moved the focus or laid out other pieces.
    // Keyboard and focus are restored, and the corner is read afresh because X is not at a fixed
    // place from one row to the next.
    board.setBoardFocused(true);
    board.focusPiece(ControlId::Knotenx);
    const Point before = corner(ControlId::Knotenx);
    board.keyPressed(Key::Up, 0);
    ASSERT_TRUE(board.keyboardRun());
    EXPECT_EQ(board.keyboardRun()->from, before) << "a new run starts where the piece lies";
    ending.input(board);
    EXPECT_FALSE(board.keyboardRun());
    // Once ended, a run stays ended: an arrow's release does not open it again.
    board.keyReleased(Key::Up, 0);
    EXPECT_FALSE(board.keyboardRun());
  }
}

TEST_F(KeyboardTest, TheWaitOfTheClockEndsNoRun) {
  press(Key::Tab);
  board.keyPressed(Key::Left, 0);
  // Nothing really waits: the fake clock jumps three seconds and the tick follows, so a run that
  // ended with time would be closed by the check below.
  clock.advance(std::chrono::milliseconds(3000));
  board.input().tick();
  EXPECT_TRUE(board.keyboardRun());
}

TEST_F(KeyboardTest, EveryChosenCaseAndTheClickingModeAreAnnounced) {
  // The fixture's scaling, resizing, focusing and painting announce nothing, so the counts below
  // belong to this test alone.
  EXPECT_EQ(board.status().count, 0u);
  choose("Fall411");
  EXPECT_EQ(board.status().text, "Fall 4.1 ausgelegt");
  EXPECT_EQ(board.status().count, 1u);
  choose("Fall411");
  EXPECT_EQ(board.status().count, 2u) << "the same message again is announced again";
  // M toggles the mode with or without Shift, and each switch is announced with its new state.
  EXPECT_TRUE(press(Key::carrying(U'm')));
  EXPECT_TRUE(board.clickToMove());
  EXPECT_EQ(board.status().text, "Klicken statt Ziehen: an");
  EXPECT_TRUE(press(Key::carrying(U'm'), platform::ssShift));
  EXPECT_FALSE(board.clickToMove());
  EXPECT_EQ(board.status().text, "Klicken statt Ziehen: aus");
  board.announce("anything");
  EXPECT_EQ(board.status().text, "anything");
  // Two choices of the case, two switches of the mode and one direct message make five.
  EXPECT_EQ(board.status().count, 5u);
}

// The focus mark, at several scales.
class FocusMarkTest : public KeyboardTest, public ::testing::WithParamInterface<double> {
 protected:
  // GetParam is static and gtest sets the parameter before it creates the test object, so it can
  // be used here while the base classes are still being built.
  FocusMarkTest() : KeyboardTest(GetParam()) {}
  // A fresh board at the same scale that never saw the keyboard.
  platform::FrameBuffer plainFrame(const char* item = nullptr) {
    // Must match the fixture in scale and client size. It leaves out setBoardFocused and all keys,
    // so its frame shows the board without any keyboard use.
    Session plain(clock);
    plain.setScale(GetParam());
    plain.resizeClient(kWidth, kHeight);
    // With no item the board stays in its home layout.
    if (item) plain.choose(dynamic_cast<platform::TMenuItem&>(*plain.form().FindComponent(item)));
    plain.repaint();
    return plain.frame();
  }
  platform::Rgb devicePixel(int x, int y) { return board.frame().pixel(x, y); }
};

TEST_P(FocusMarkTest, UntilTabThePixelsAreTodays) {
  // The right press falls on X, which is no edge. The arrow and the Space that follow find no
  // focused piece, so none of this may lead to a focus mark.
  play(board.input(), {Move{30, 35}, Press{Button::Right, 30, 35}, Release{Button::Right, 30, 35},
                       Move{600, 400}});
  board.keyPressed(Key::Right, 0);
  board.keyPressed(Key::Space, 0);
  choose("Fall411");
  board.repaint();
  EXPECT_TRUE(board.form().Marks().empty());
  EXPECT_TRUE(board.frame() == plainFrame("Fall411"));
}

TEST_P(FocusMarkTest, ARingAroundTheFocusedPieceThatFollowsItAndHidesOnAPress) {
  press(Key::Tab);
  board.repaint();
  const platform::DeviceScale scale(GetParam());
  const auto check = [&](Point corner) {
    board.repaint();
    // The window is repainted step by step while freshFrame shows the board drawn anew. Any
    // difference would be a remnant of the ring at a place the piece has left.
    EXPECT_TRUE(board.frame() == board.freshFrame()) << "nothing of the mark is left behind";
    const platform::Rect box = scale.box({corner.x, corner.y, 50, 51});
    // Halfway down the left side, so the row of pixels crosses the ring's straight part and not a
    // corner.
    const int y = box.top + box.height / 2;
    // Outward from the piece's left side: the white line, then the blue ring, then the form.
    const int white = std::max(1, static_cast<int>(std::lround(GetParam())));
    const int blue = std::max(2, static_cast<int>(std::lround(2 * GetParam())));
    for (int i = 1; i <= white; ++i) EXPECT_EQ(devicePixel(box.left - i, y), platform::kWhite) << i;
    for (int i = white + 1; i <= white + blue; ++i)
      EXPECT_EQ(devicePixel(box.left - i, y), (platform::Rgb{0, 95, 204})) << i;
    EXPECT_EQ(devicePixel(box.left - white - blue - 1, y), platform::clBtnFace);
  };
  // 10 + 40 * 10 = 410 and 10 + 20 * 10 = 210. The keys move in layout pixels, so the numbers hold
  // at each scale and only the box is scaled.
  pressTimes(Key::Right, 40, platform::ssShift);
  pressTimes(Key::Down, 20, platform::ssShift);
  check({410, 210});
  // A drag of the focused piece takes its mark along.
  play(board.input(), {Move{430, 235}, Press{Button::Left, 430, 235}, Move{600, 300}});
  board.repaint();
  EXPECT_TRUE(board.form().Marks().empty()) << "a press hides the mark";
  EXPECT_TRUE(board.frame() == board.freshFrame());
  play(board.input(), {Release{Button::Left, 600, 300}});
  // The drag went 170 across and 65 down, from (410, 210) to (580, 275). This key brings the mark
  // back and moves the piece up by one, hence 274.
  press(Key::Up);
  check({580, 274});
  board.setBoardFocused(false);
  board.repaint();
  EXPECT_TRUE(board.form().Marks().empty()) << "no mark while the board has no keyboard";
  EXPECT_TRUE(board.frame() == board.freshFrame());
}

INSTANTIATE_TEST_SUITE_P(Scales, FocusMarkTest, ::testing::Values(1.0, 1.5, 2.0),
                         [](const auto& param) {
                           // A test name may not contain a point, so the scale is multiplied by
                           // ten: 1.5 becomes scale15.
                           return "scale" + std::to_string(static_cast<int>(param.param * 10));
                         });

}  // namespace
}  // namespace avl::app
