// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/StoredDescription.h"

#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "app/Session.h"
#include "board/Board.h"
#include "support/CarriedPictures.h"
#include "support/FakeClock.h"

namespace avl::board {
namespace {

using art::PictureId;
using platform::TCursor;
using enum ControlKind;

// The 29 controls in stacking order, lowest first, with their kind, the picture each shows and
// its size. Deliberate golden values: a second, hand-written statement of the board's stored
// description, so that a slip in the code's table (board/StoredDescription.h) shows here.
struct Stated {
  const char* name;
  ControlKind kind;
  std::optional<PictureId> picture;  // none for the divider
  int width, height;
};
// The order matters: entry i is compared with the form's control i and with entry i of
// storedControls(). Within a stack the copy listed later lies higher, so baumh_4_2 covers
// baumh_4_1, although baumh_1_1 covers baumh_1_2.
constexpr Stated kStated[] = {
    {"holz_links", Template, PictureId::edge_left, 103, 99},
    {"holz_rechts", Template, PictureId::edge_right, 103, 99},
    {"Shape1", Divider, std::nullopt, 1, 625},
    {"baumh_1_2", Subtree, PictureId::tree_h1, 96, 108},
    {"baumh_1_1", Subtree, PictureId::tree_h1, 96, 108},
    {"baumh_2_2", Subtree, PictureId::tree_h2, 84, 90},
    {"baumh_2_1", Subtree, PictureId::tree_h2, 84, 90},
    {"baumh_3_4", Subtree, PictureId::tree_h3, 73, 70},
    {"baumh_3_3", Subtree, PictureId::tree_h3, 73, 70},
    {"baumh_3_2", Subtree, PictureId::tree_h3, 73, 70},
    {"baumh_3_1", Subtree, PictureId::tree_h3, 73, 70},
    {"baumh_4_1", Subtree, PictureId::tree_h4, 59, 57},
    {"baumh_4_2", Subtree, PictureId::tree_h4, 59, 57},
    {"Schrifth_2_3", HeightLabel, PictureId::label_h2, 55, 28},
    {"Schrifth_2_2", HeightLabel, PictureId::label_h2, 55, 28},
    {"Schrifth_2_1", HeightLabel, PictureId::label_h2, 55, 28},
    {"Schrifth_1_2", HeightLabel, PictureId::label_h1, 55, 28},
    {"Schrifth_1_1", HeightLabel, PictureId::label_h1, 55, 28},
    {"Knotenx", Node, PictureId::node_x, 50, 51},
    {"Knoteny", Node, PictureId::node_y, 50, 51},
    {"Knotenz", Node, PictureId::node_z, 50, 51},
    {"Schrifth", HeightLabel, PictureId::label_h, 55, 28},
    {"Schrifth_2_4", HeightLabel, PictureId::label_h2, 55, 28},
    {"holz6", Edge, PictureId::edge_left, 103, 99},
    {"holz5", Edge, PictureId::edge_left, 103, 99},
    {"holz4", Edge, PictureId::edge_left, 103, 99},
    {"holz3", Edge, PictureId::edge_left, 103, 99},
    {"holz2", Edge, PictureId::edge_left, 103, 99},
    {"holz1", Edge, PictureId::edge_left, 103, 99},
};

// Gives each test a newly constructed form on which no command has run, so what is read from it is
// the stored description itself.
class StoredFormTest : public ::testing::Test {
 protected:
  app::TForm1 form;
};

TEST_F(StoredFormTest, ControlsAreCreatedInStackingOrderShowingTheirPictures) {
  // Must stop the test on a mismatch, because the loop below uses one index for both lists.
  ASSERT_EQ(form.Controls().size(), std::size(kStated));
  for (std::size_t i = 0; i < std::size(kStated); ++i) {
    const Stated& stated = kStated[i];
    const platform::TControl* control = form.Controls()[i];
    SCOPED_TRACE(stated.name);
    EXPECT_EQ(control->Name, stated.name) << "stacking position " << i + 1;
    EXPECT_EQ(storedControls()[i].kind, stated.kind);
    EXPECT_EQ(control->Width(), stated.width);
    EXPECT_EQ(control->Height(), stated.height);
    EXPECT_TRUE(control->Enabled);
    const auto* image = dynamic_cast<const platform::TImage*>(control);
    // Checks both ways: a control with a stated picture must be an image, and one without must not
    // be.
    ASSERT_EQ(image != nullptr, stated.picture.has_value()) << "only the divider is no picture";
    if (!image) continue;
    // Translates the pixels shown back to a picture id, so a control carrying another control's
    // picture fails even if the size is the same, as with the two edge pictures.
    EXPECT_EQ(art::pictureOf(image->Picture().bitmap()), stated.picture);
    EXPECT_TRUE(image->AutoSize);
  }
}

TEST_F(StoredFormTest, KindsComeInTheirCounts) {
  std::map<ControlKind, int> counts;
  // A kind that never occurs reads as 0 from the map and fails its check below. The expected
  // counts add up to 3 + 7 + 10 + 6 + 2 + 1 = 29.
  for (const StoredControl& control : storedControls()) ++counts[control.kind];
  EXPECT_EQ(counts[Node], 3);
  EXPECT_EQ(counts[HeightLabel], 7);
  EXPECT_EQ(counts[Subtree], 10);
  EXPECT_EQ(counts[Edge], 6);
  EXPECT_EQ(counts[Template], 2);
  EXPECT_EQ(counts[Divider], 1);
}

// ---------------------------------------------------------------------------------------------
// What each kind of control does for the user

// How the controls of a kind behave, each one tried alone on an empty part of the work area.
struct Behaviour {
  ControlKind kind;
  bool shown;            // painted, and found under the pointer
  TCursor cursor;        // the pointer shape over it
  bool recordsGrab;      // a move over it sets the grab point
  const char* hint;      // what opens after the pointer rests on it; "" for nothing
  bool leftPressDrags;   // a left press starts dragging it at once
  bool rightPressTurns;  // a right press turns it over
  bool piecesFollow;     // a piece dragged over it follows the pointer
  bool seeThrough;       // its picture's see-through pixels show what lies beneath
};
// A template is hidden, so a piece dragged across its place follows the pointer as it would over
// the bare form, whereas the visible divider refuses it. The see-through column has no effect for
// these two kinds: the test skips hidden controls, and the divider has no picture to look through.
constexpr Behaviour kBehaviours[] = {
    // kind   shown  cursor  grab  hint  left  right  follow  see-through
    {Template, false, TCursor::crDefault, false, "", false, false, true, false},
    {Divider, true, TCursor::crDefault, false, "", false, false, false, false},
    {Subtree, true, TCursor::crDrag, true, "", true, false, true, true},
    {HeightLabel, true, TCursor::crDrag, true, "", true, false, true, true},
    {Node, true, TCursor::crDrag, true, "", true, false, true, true},
    {Edge, true, TCursor::crDrag, true, "Rechtsklick dreht Kante um.", true, true, true, true},
};

const Behaviour& behaviourOf(ControlKind kind) {
  for (const Behaviour& behaviour : kBehaviours)
    if (behaviour.kind == kind) return behaviour;
  // Records the failure without ending the test, so a valid entry must still be returned; the
  // first one serves.
  ADD_FAILURE() << "no behaviour stated for a kind";
  return kBehaviours[0];
}

// A fresh board with one control moved to where nothing else lies.
class AloneOnTheWorkArea {
 public:
  // Moves the control through its own properties, not by dragging, so no press, turn or grab point
  // is left behind before the test begins.
  explicit AloneOnTheWorkArea(const char* name)
      : control_(dynamic_cast<platform::TControl&>(*board_.form().FindComponent(name))) {
    control_.SetLeft(kLeft);
    // The divider is 625 high and keeps its stored Top of 8, ending at 633. At Top 300 it would
    // run far past the client area's height of 680.
    if (control_.Height() < 600) control_.SetTop(kTop);
    board_.resizeClient(900, 680);
    board_.repaint();
  }

  platform::TControl& control() { return control_; }
  app::Session& board() { return board_; }
  testing::FakeClock& clock() { return clock_; }

  // A point of the control's own: a drawn pixel of its picture, or halfway down the divider.
  platform::Point drawnPoint() const { return pointWhere(false).value_or(middle()); }
  // Empty for the divider and for a picture without see-through pixels.
  std::optional<platform::Point> seeThroughPoint() const { return pointWhere(true); }

  // Repaints first, so the pixel reflects moves and turns made since the last frame.
  platform::Rgb shownAt(platform::Point p) {
    board_.repaint();
    return board_.frame().pixel(p.x, p.y);
  }

  void move(platform::Point p) {
    // Passes on the buttons already held, so a move after a left press continues the drag.
    board_.input().pointerMoved({p, platform::PointerArea::Client}, board_.input().buttonsHeld());
  }
  void press(platform::Button button, platform::Point p) {
    board_.input().buttonPressed(button, {p, platform::PointerArea::Client}, 0);
  }

 private:
  // Right of the divider at 184 and clear of the templates, which begin at 592: the widest control
  // ends at 400 + 103 = 503.
  static constexpr int kLeft = 400;
  static constexpr int kTop = 300;

  // For the divider this gives 400 + 1 / 2 = 400 across and 8 + 625 / 2 = 320 down.
  platform::Point middle() const {
    return {control_.Left() + control_.Width() / 2, control_.Top() + control_.Height() / 2};
  }
  // Scans the picture row by row from its top left corner and returns the first matching pixel in
  // form coordinates. This relies on the picture being drawn unscaled at the control's corner.
  std::optional<platform::Point> pointWhere(bool seeThrough) const {
    const auto* image = dynamic_cast<const platform::TImage*>(&control_);
    if (!image) return std::nullopt;
    const platform::TPicture& picture = image->Picture();
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x)
        if (picture.isSeeThrough(x, y) == seeThrough)
          return platform::Point{control_.Left() + x, control_.Top() + y};
    return std::nullopt;
  }

  // The order of these members matters: the session is built on the clock, and the control is
  // looked up in the session's form, so each must exist before the next.
  testing::FakeClock clock_;
  app::Session board_{clock_};
  platform::TControl& control_;
};

// Tries each control on three boards, one per block, so that a drag, turn or open hint from one
// trial cannot influence the next.
TEST(StoredKindTest, EveryControlBehavesAsItsKind) {
  for (const Stated& stated : kStated) {
    const Behaviour& expected = behaviourOf(stated.kind);
    SCOPED_TRACE(stated.name);
    {
      AloneOnTheWorkArea board(stated.name);
      const platform::Point p = board.drawnPoint();
      // A hidden control is not found under the pointer even though the point lies within its
      // bounds.
      EXPECT_EQ(board.board().form().ControlAtPos(p, false) == &board.control(), expected.shown);
      EXPECT_EQ(board.shownAt(p) != platform::clBtnFace, expected.shown) << "painted";
      board.move(p);
      EXPECT_EQ(board.board().input().cursor(), expected.cursor);
      const platform::Point local{p.x - board.control().Left(), p.y - board.control().Top()};
      // A grab point that was never set reads 0, 0. A drawn pixel in the very corner would give
      // the same value and make the next check meaningless.
      ASSERT_NE(local, (platform::Point{0, 0})) << "a point that tells a grab point from none";
      const platform::Point grab{board.board().form().grabX(), board.board().form().grabY()};
      EXPECT_EQ(grab, (expected.recordsGrab ? local : platform::Point{0, 0}));
      board.clock().advance(platform::HintService::kHintPause);
      // Advancing the clock opens nothing by itself; the tick lets the input handling notice that
      // the pause is over.
      board.board().input().tick();
      const auto& hint = board.board().input().hints().shown();
      // No open hint is turned into an empty text, to match the "" in the table.
      EXPECT_EQ(hint ? hint->text : std::string(), expected.hint);
      if (const auto see = board.seeThroughPoint(); see && expected.shown) {
        EXPECT_EQ(board.shownAt(*see) == platform::clBtnFace, expected.seeThrough)
            << "the form's colour beneath a see-through pixel";
      }
      // Read before the press, so the check below shows whether the press changed it, whatever its
      // starting value.
      const int tag = board.control().Tag;
      board.press(platform::Button::Left, p);
      // Compares the source as well, since a drag of some other control must not count.
      EXPECT_EQ(board.board().input().dragging() &&
                    board.board().input().drag().source() == &board.control(),
                expected.leftPressDrags);
      EXPECT_EQ(board.control().Tag, tag) << "a left press turns nothing";
    }
    {
      AloneOnTheWorkArea board(stated.name);
      const platform::Point p = board.drawnPoint();
      const int tag = board.control().Tag;
      board.move(p);
      board.press(platform::Button::Right, p);
      EXPECT_FALSE(board.board().input().dragging()) << "a right press drags nothing";
      // A turn shows in the Tag, which goes from -1 to 1 for an edge. The other kinds must keep
      // theirs.
      EXPECT_EQ(board.control().Tag != tag, expected.rightPressTurns);
    }
    {
      // Another piece, taken on the palette at 20, 25 inside, is dragged over the control.
      AloneOnTheWorkArea board(stated.name);
      // A piece cannot be dragged over itself, so Knoteny stands in when Knotenx is the control
      // under test. The string_view makes this a comparison of text and not of pointers.
      const char* dragged = std::string_view(stated.name) == "Knotenx" ? "Knoteny" : "Knotenx";
      const auto& piece =
          dynamic_cast<const platform::TControl&>(*board.board().form().FindComponent(dragged));
      const platform::Point grab{piece.Left() + 20, piece.Top() + 25};
      // The move has to come before the press: moving over a piece is what sets the grab point
      // that the drag then keeps under the pointer.
      board.move(grab);
      board.press(platform::Button::Left, grab);
      ASSERT_TRUE(board.board().input().dragging());
      const platform::Point p = board.drawnPoint();
      board.move(p);
      // The piece follows if the pointer is still 20, 25 inside it. Over the divider at 400, 320
      // that would be Left 380, Top 295, which must not happen.
      const bool followed = piece.Left() == p.x - 20 && piece.Top() == p.y - 25;
      EXPECT_EQ(followed, expected.piecesFollow)
          << dragged << " at " << piece.Left() << "," << piece.Top();
      EXPECT_EQ(board.board().input().cursor(),
                expected.piecesFollow ? TCursor::crDrag : TCursor::crNoDrop);
    }
  }
}

TEST_F(StoredFormTest, EdgesLeanLeftAndOnlyTheyCarryATagAndTheirOwnHint) {
  for (const platform::TControl* control : form.Controls()) {
    // An edge's name is "holz" and one digit, five characters in all; the length keeps out
    // holz_links and holz_rechts, which share the prefix.
    const bool edge = control->Name.starts_with("holz") && control->Name.size() == 5;
    EXPECT_EQ(control->Tag, edge ? -1 : 0) << control->Name;
    EXPECT_EQ(control->ShowHint, edge) << control->Name;
    // An edge must not take ShowHint from its parent: the form's own value is false, so its hint
    // would never open.
    EXPECT_EQ(control->ParentShowHint, !edge) << control->Name;
    if (edge) {
      EXPECT_EQ(dynamic_cast<const platform::TImage*>(control)->Picture(),
                form.holz_links->Picture());
    }
  }
}

// Golden values: the templates' and the divider's stored places.
TEST_F(StoredFormTest, TemplatesAndDividerKeepTheirStoredBounds) {
  EXPECT_EQ(form.holz_links->BoundsRect(), (platform::Rect{600, 16, 103, 99}));
  EXPECT_EQ(form.holz_rechts->BoundsRect(), (platform::Rect{592, 120, 103, 99}));
  EXPECT_EQ(form.Shape1->BoundsRect(), (platform::Rect{184, 8, 1, 625}));
}

// Golden values: the form's stored properties.
TEST_F(StoredFormTest, FormPropertiesAndHandlers) {
  EXPECT_EQ(form.Name, "Form1");
  // The two escapes are the UTF-8 bytes of the letter ä. The second one ends before the u, which
  // is no hexadecimal digit.
  EXPECT_EQ(form.Caption, "AVL-B\xC3\xA4ume - lokale Betrachtung bei Korrekturoperationen");
  EXPECT_EQ(form.Width, 900);
  EXPECT_EQ(form.Height, 700);
  EXPECT_EQ(form.Color, platform::clBtnFace);
  EXPECT_FALSE(form.ShowHint);
  // Checks just that a handler is assigned; what it does is not tested here.
  EXPECT_TRUE(form.OnCreate);
  EXPECT_TRUE(form.OnDragOver);
  EXPECT_EQ(form.Menu, form.MainMenu1);
  // The behaviour test above takes 0, 0 to mean that no grab point was recorded.
  EXPECT_EQ(form.grabX(), 0);
  EXPECT_EQ(form.grabY(), 0);
}

}  // namespace
}  // namespace avl::board
