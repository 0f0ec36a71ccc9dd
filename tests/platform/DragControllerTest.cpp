// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DragController.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Image.h"

namespace avl::platform {
namespace {

// One call of a drag-over handler as the test records it. The position is relative to the target's
// own corner: the pointer at x 25 over b, which starts at 20, is noted as 5. The defaulted
// comparison lets a test check a whole sequence, order included.
struct Notification {
  std::string target;
  int x, y;
  TDragState state;

  friend bool operator==(const Notification&, const Notification&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Notification& n) {
    // Indexed by the enumerator's value, so the names must stand in the order of TDragState.
    static const char* const kStates[] = {"enter", "leave", "move"};
    return out << n.target << " " << kStates[static_cast<int>(n.state)] << " (" << n.x << "," << n.y
               << ")";
  }
};

using enum TDragState;

// Two accepting pictures a (0..9) and b (20..29), a line without a drag-over handler at x 40,
// a picture that refuses at 50..59; the form accepts. Every notification is recorded.
class DragControllerTest : public ::testing::Test {
 protected:
  DragControllerTest() {
    a = &addImage("a", 0, true);
    b = &addImage("b", 20, true);
    // Having no handler, the line never shows up in the record; tests see it only through target()
    // and cursor().
    auto& line = form.InsertControl(std::make_unique<TShape>());
    line.Name = "line";
    line.SetBounds(40, 0, 1, 10);
    addImage("refuser", 50, false);
    form.OnDragOver = [this](TObject*, TObject* Source, int X, int Y, TDragState State,
                             bool& Accept) {
      // Accept comes in as true and is left untouched, which is how the form accepts.
      EXPECT_EQ(Source, a);
      EXPECT_TRUE(Accept);
      seen.push_back({"form", X, Y, State});
    };
  }

  TImage& addImage(const char* name, int left, bool accepts) {
    auto image = std::make_unique<TImage>();
    image->Name = name;
    image->SetBounds(left, 0, 10, 10);
    image->OnDragOver = [this, accepts](TObject* Sender, TObject*, int X, int Y, TDragState State,
                                        bool& Accept) {
      // Checked on every notification, so a refusal must not carry over into the next call.
      EXPECT_TRUE(Accept) << "preset to accept";
      seen.push_back({static_cast<TControl*>(Sender)->Name, X, Y, State});
      Accept = accepts;
    };
    // The form takes ownership of the picture; a and b only point into it and last as long as the
    // form.
    return form.InsertControl(std::move(image));
  }

  // Empties the record too, so the next check sees only what came after this call.
  std::vector<Notification> take() { return std::exchange(seen, {}); }

  // Must stand before drag, which is initialised with it: members are built in the order of their
  // declaration.
  TForm form;
  DragController drag{form};
  TImage* a = nullptr;
  TImage* b = nullptr;
  std::vector<Notification> seen;
};

TEST_F(DragControllerTest, BeginTakesTheFirstStepAtOnce) {
  drag.begin(*a, {{5, 6}}, TCursor::crDrag);
  EXPECT_TRUE(drag.active());
  EXPECT_EQ(drag.source(), a);
  EXPECT_EQ(drag.target(), a);
  EXPECT_EQ(take(), (std::vector<Notification>{{"a", 5, 6, dsDragEnter}, {"a", 5, 6, dsDragMove}}));
  EXPECT_EQ(drag.cursor(), TCursor::crDrag);
}

TEST_F(DragControllerTest, ANewTargetHearsEnterAfterTheOldOneHearsLeaveAtThePreviousPosition) {
  drag.begin(*a, {{5, 6}}, TCursor::crDrag);
  take();
  drag.step({{7, 6}});
  EXPECT_EQ(take(), (std::vector<Notification>{{"a", 7, 6, dsDragMove}}));
  drag.step({{25, 3}});
  // The leave repeats a's last position (7,6), not the new pointer position; b then hears 25 - 20
  // = 5.
  EXPECT_EQ(take(),
            (std::vector<Notification>{
                {"a", 7, 6, dsDragLeave}, {"b", 5, 3, dsDragEnter}, {"b", 5, 3, dsDragMove}}));
  // x 70 lies past the last picture, which ends at 59, so the form itself becomes the target.
  drag.step({{70, 3}});
  EXPECT_EQ(take(), (std::vector<Notification>{{"b", 5, 3, dsDragLeave},
                                               {"form", 70, 3, dsDragEnter},
                                               {"form", 70, 3, dsDragMove}}));
  EXPECT_EQ(drag.target(), &form);
}

TEST_F(DragControllerTest, AControlWithoutAHandlerOrARefusalShowsNoDrop) {
  drag.begin(*a, {{5, 6}}, TCursor::crDrag);
  drag.step({{40, 6}});
  EXPECT_EQ(drag.target(), form.FindComponent("line"));
  EXPECT_EQ(drag.cursor(), TCursor::crNoDrop);
  take();
  drag.step({{55, 6}});
  EXPECT_EQ(take(), (std::vector<Notification>{{"refuser", 5, 6, dsDragEnter},
                                               {"refuser", 5, 6, dsDragMove}}));
  EXPECT_EQ(drag.cursor(), TCursor::crNoDrop);
  drag.step({{25, 6}});
  EXPECT_EQ(drag.cursor(), TCursor::crDrag);
}

TEST_F(DragControllerTest, OutsideTheWindowThereIsNoTarget) {
  drag.begin(*a, {{5, 6}}, TCursor::crDrag);
  take();
  drag.step({{5, 6}, PointerArea::Outside});
  EXPECT_EQ(take(), (std::vector<Notification>{{"a", 5, 6, dsDragLeave}}));
  EXPECT_EQ(drag.target(), nullptr);
  EXPECT_EQ(drag.cursor(), TCursor::crNoDrop);
  drag.end();
  EXPECT_TRUE(take().empty()) << "no target, no last leave";
  EXPECT_FALSE(drag.active());
}

// Above the client area, at y -4, the form is hit until b is moved to top -8; b then covers -8 to
// 1 and takes the pointer.
TEST_F(DragControllerTest, OverTheWindowFrameTheFormOrAPieceReachingThereIsTheTarget) {
  drag.begin(*a, {{5, 6}}, TCursor::crDrag);
  drag.step({{5, -4}, PointerArea::WindowFrame});
  EXPECT_EQ(drag.target(), &form);
  b->SetTop(-8);
  drag.step({{25, -4}, PointerArea::WindowFrame});
  EXPECT_EQ(drag.target(), b);
}

// Starts with crDefault rather than crDrag, so the final check shows that the starting shape
// returns. The last leave is at 27 - 20 = 7.
TEST_F(DragControllerTest, TheEndSendsALastLeaveAndBringsBackTheShapeOfTheStart) {
  drag.begin(*a, {{5, 6}}, TCursor::crDefault);
  drag.step({{40, 6}});
  EXPECT_EQ(drag.cursor(), TCursor::crNoDrop);
  drag.step({{27, 2}});
  take();
  drag.end();
  EXPECT_EQ(take(), (std::vector<Notification>{{"b", 7, 2, dsDragLeave}}));
  EXPECT_EQ(drag.cursor(), TCursor::crDefault);
  EXPECT_EQ(drag.target(), nullptr);
  drag.step({{5, 5}});
  EXPECT_TRUE(take().empty()) << "no steps once the drag has ended";
}

// The target has not changed, so a repeat sends one move and no second enter: 24 - 20 = 4.
TEST_F(DragControllerTest, RepeatingTheStepNotifiesAtTheLastPosition) {
  drag.begin(*a, {{5, 6}}, TCursor::crDrag);
  drag.step({{24, 8}});
  take();
  drag.repeatStep();
  EXPECT_EQ(take(), (std::vector<Notification>{{"b", 4, 8, dsDragMove}}));
}

TEST_F(DragControllerTest, PositionsAreWorkedOutFromTheTargetsPlaceAtThatMoment) {
  drag.begin(*a, {{5, 6}}, TCursor::crDrag);
  b->SetLeft(22);
  drag.step({{25, 3}});
  take();
  // With b now at 21, the pointer at 26 gives 5; the earlier left of 22 would give 4.
  b->SetLeft(21);  // as a handler moving the target would
  drag.step({{26, 3}});
  EXPECT_EQ(take(), (std::vector<Notification>{{"b", 5, 3, dsDragMove}}));
}

TEST_F(DragControllerTest, ASecondBeginDuringADragIsIgnored) {
  drag.begin(*a, {{5, 6}}, TCursor::crDrag);
  // The pointer is over b this time, yet the source stays a until the running drag ends.
  drag.begin(*b, {{25, 6}}, TCursor::crDrag);
  EXPECT_EQ(drag.source(), a);
}

}  // namespace
}  // namespace avl::platform
