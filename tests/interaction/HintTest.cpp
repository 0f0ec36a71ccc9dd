// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "app/Session.h"
#include "support/FakeClock.h"
#include "support/InputScript.h"

namespace avl::interaction {
namespace {

using namespace testing::input;
using std::chrono::milliseconds;

// The palette: holz1 alone at (20, 110), holz2's strip at (118, 150), node X at (30, 35).
class HintTest : public ::testing::Test {
 protected:
  platform::InputRouter& router() { return board.input(); }
  // Passing time alone does nothing here: the hints act on it in tick(), which runs once after the
  // whole jump.
  void wait(int ms) {
    clock.advance(milliseconds(ms));
    router().tick();
  }
  // Null stands for no open hint, so tests can compare the result directly with a control of the
  // form.
  const platform::TControl* hinted() const {
    const auto& shown = board.input().hints().shown();
    return shown ? shown->control : nullptr;
  }

  // Declared before board, which is built from it.
  testing::FakeClock clock;
  app::Session board{clock};
};

TEST_F(HintTest, RestingOnAnEdgeOpensItsHintBelowThePointerForTwoAndAHalfSeconds) {
  play(router(), {Move{20, 110}});
  // One millisecond short of the 500 the pointer has to rest.
  wait(499);
  EXPECT_EQ(hinted(), nullptr);
  wait(1);
  ASSERT_EQ(hinted(), board.form().holz1);
  EXPECT_EQ(router().hints().shown()->text, "Rechtsklick dreht Kante um.");
  EXPECT_EQ(router().hints().shown()->at, (platform::Point{20, 110}));
  // The same check at the other end: the hint is still open after 2499 ms and closed after 2500.
  wait(2499);
  EXPECT_EQ(hinted(), board.form().holz1);
  wait(1);
  EXPECT_EQ(hinted(), nullptr);
}

TEST_F(HintTest, AMoveRestartsTheRestButAnOpenHintStays) {
  play(router(), {Move{20, 110}});
  wait(300);
  play(router(), {Move{22, 112}});
  // 600 ms since the first move but 300 since the second, which restarted the count. The 200 below
  // complete it.
  wait(300);
  EXPECT_EQ(hinted(), nullptr);
  wait(200);
  EXPECT_EQ(hinted(), board.form().holz1);
  EXPECT_EQ(router().hints().shown()->at, (platform::Point{22, 112}));
  // Still inside holz1, so the open hint is kept.
  play(router(), {Move{40, 130}});
  EXPECT_EQ(hinted(), board.form().holz1);
}

TEST_F(HintTest, AfterItsTimeTheHintStaysClosedOnThatEdge) {
  play(router(), {Move{20, 110}});
  wait(500);
  wait(2500);
  ASSERT_EQ(hinted(), nullptr);
  // Another place on the same edge does not start a new rest, however long the wait.
  play(router(), {Move{25, 115}});
  wait(5000);
  EXPECT_EQ(hinted(), nullptr);
  // Over the bare form and back: the edge's hint comes again after the rest.
  play(router(), {Move{500, 400}, Move{20, 110}});
  wait(500);
  EXPECT_EQ(hinted(), board.form().holz1);
}

TEST_F(HintTest, FromEdgeToEdgeTheNextHintOpensAtOnce) {
  play(router(), {Move{20, 110}});
  wait(500);
  // No wait follows: the move itself opens the next hint, because one was already shown on the
  // edge before.
  play(router(), {Move{118, 150}});
  EXPECT_EQ(hinted(), board.form().holz2);
  EXPECT_EQ(router().hints().shown()->at, (platform::Point{118, 150}));
  // Even once the hint has closed after its time.
  wait(2500);
  ASSERT_EQ(hinted(), nullptr);
  // The hint that ran out still counts as shown, as no control without a hint was crossed since.
  play(router(), {Move{20, 110}});
  EXPECT_EQ(hinted(), board.form().holz1);
}

TEST_F(HintTest, CrossingAControlWithoutAHintMakesTheNextEdgeWait) {
  play(router(), {Move{20, 110}});
  wait(500);
  play(router(), {Move{30, 35}});  // node X: no hint
  EXPECT_EQ(hinted(), nullptr);
  // Node X in between ended the quick change from edge to edge, so holz2 needs the full 500 ms.
  play(router(), {Move{118, 150}});
  EXPECT_EQ(hinted(), nullptr);
  wait(500);
  EXPECT_EQ(hinted(), board.form().holz2);
}

TEST_F(HintTest, PiecesWithoutAHintAndTheBareFormNeverShowOne) {
  for (auto [x, y] : {std::pair{30, 35}, {150, 85}, {50, 250}, {184, 400}, {500, 400}}) {
    play(router(), {Move{x, y}});
    // Well beyond the 500 ms after which an edge would show its hint.
    wait(3000);
    EXPECT_EQ(hinted(), nullptr) << x << "," << y;
  }
}

TEST_F(HintTest, InputAnywhereClosesTheHintUntilTheNextMoveAndRest) {
  using Closer = void (*)(platform::InputRouter&);
  // Called on the router directly, one kind of input per entry. The button events happen at (500,
  // 400), away from the edge, to show that the place does not matter.
  const Closer closers[] = {
      [](platform::InputRouter& r) {
        r.buttonPressed(Button::Middle, {{500, 400}}, 0);
      },
      [](platform::InputRouter& r) {
        r.buttonReleased(Button::Right, {{500, 400}});
      },
      [](platform::InputRouter& r) { r.keyPressed(Key::Other, 0); },
      [](platform::InputRouter& r) { r.keyReleased(Key::Control, 0); },
      [](platform::InputRouter& r) { r.otherInput(); },
      [](platform::InputRouter& r) { r.pointerLeft(); },
      [](platform::InputRouter& r) {
        // Above the client area, so the pointer is on the window's frame and no longer on the
        // board.
        r.pointerMoved({{20, -5}, PointerArea::WindowFrame}, 0);
      },
  };
  for (const Closer close : closers) {
    // Passing over the bare form first gives each round a fresh rest, although the round before
    // ended with the hint open on this same edge.
    play(router(), {Move{500, 400}, Move{20, 110}});
    wait(500);
    ASSERT_EQ(hinted(), board.form().holz1);
    close(router());
    EXPECT_EQ(hinted(), nullptr);
    // Time alone must not bring the hint back. A move does, even one to the same place.
    wait(3000);
    EXPECT_EQ(hinted(), nullptr);
    play(router(), {Move{20, 110}});
    wait(500);
    EXPECT_EQ(hinted(), board.form().holz1);
  }
}

TEST_F(HintTest, AFlipClosesTheHintAndItComesBackOnlyAfterAMoveAndARest) {
  play(router(), {Move{20, 110}});
  wait(500);
  play(router(), {Press{Button::Right, 20, 110}, Release{Button::Right, 20, 110}});
  EXPECT_EQ(hinted(), nullptr);
  wait(1000);
  EXPECT_EQ(hinted(), nullptr);
  // The first move is back on holz1 but gets no time to rest, so no hint is open when the pointer
  // reaches holz2.
  play(router(), {Move{21, 110}, Move{118, 150}});
  EXPECT_EQ(hinted(), nullptr) << "no hint shown since the press: the next edge waits too";
  wait(500);
  EXPECT_EQ(hinted(), board.form().holz2);
}

TEST_F(HintTest, NoHintDuringADragAndTheStartingPressClosesOne) {
  play(router(), {Move{20, 110}});
  wait(500);
  ASSERT_NE(hinted(), nullptr);
  play(router(), {Press{Button::Left, 20, 110}});
  EXPECT_EQ(hinted(), nullptr);
  // These pass over holz2's strip, where a free pointer would bring up a hint.
  play(router(), {Move{118, 150}, Move{119, 150}});
  wait(5000);
  EXPECT_EQ(hinted(), nullptr);
  // Nothing is even scheduled while the drag runs.
  EXPECT_FALSE(router().hints().nextDeadline());
}

TEST_F(HintTest, TheNextDeadlineIsWhenSomethingIsDue) {
  EXPECT_FALSE(router().hints().nextDeadline());
  play(router(), {Move{20, 110}});
  // An absolute time. The clock has not advanced since the move, so now() is still the moment the
  // rest began.
  EXPECT_EQ(router().hints().nextDeadline(), clock.now() + milliseconds(500));
  wait(500);
  // With the hint open, the deadline has become its closing time.
  EXPECT_EQ(router().hints().nextDeadline(), clock.now() + milliseconds(2500));
  wait(2500);
  // After closing, nothing is due until further input.
  EXPECT_FALSE(router().hints().nextDeadline());
}

}  // namespace
}  // namespace avl::interaction
