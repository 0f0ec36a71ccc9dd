// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "app/Session.h"
#include "board/Board.h"
#include "cases/MenuTree.h"
#include "support/FakeClock.h"
#include "support/InputScript.h"

namespace avl::app {
namespace {

using platform::clBtnFace;
using platform::kBlack;
using platform::Rgb;
using namespace testing::input;

constexpr int kWidth = 900;
constexpr int kHeight = 680;

// The board's frame as the window shows it.
class PaintingTest : public ::testing::Test {
 protected:
  PaintingTest() {
    board.resizeClient(kWidth, kHeight);
    board.repaint();
  }
  Rgb at(int x, int y) {
    board.repaint();
    return board.frame().pixel(x, y);
  }
  // The same board painted from scratch.
  platform::FrameBuffer paintedAfresh() {
    platform::FrameBuffer fresh(kWidth, kHeight);
    board.form().PaintArea(fresh, fresh.bounds());
    return fresh;
  }

  testing::FakeClock clock;
  Session board{clock};
};

TEST_F(PaintingTest, TheDividerIsAOnePixelBlackLine) {
  for (int y = 8; y <= 632; ++y) {
    if (y >= 70 && y <= 97) continue;  // where the "h-2" labels end on it
    ASSERT_EQ(at(184, y), kBlack) << y;
  }
  EXPECT_EQ(at(184, 7), clBtnFace);
  EXPECT_EQ(at(184, 633), clBtnFace);
  EXPECT_EQ(at(183, 300), clBtnFace);
  EXPECT_EQ(at(185, 300), clBtnFace);
}

TEST_F(PaintingTest, TheHiddenTemplatesAreNeverDrawn) {
  for (auto [x, y] : {std::pair{600 + 97, 16 + 4}, {592 + 5, 120 + 4}, {650, 66}, {640, 210}})
    EXPECT_EQ(at(x, y), clBtnFace) << x << "," << y;
}

TEST_F(PaintingTest, ANodeBoxOverATriangleShowsTheTriangleThroughItsInside) {
  const platform::TImage& triangle = *board.form().baumh_1_1;
  const platform::TImage& node = *board.form().Knotenx;
  board::placePiece(*board.form().Knotenx, 30, 230);  // inside the blue triangle at (10, 200)
  // Through the white inside of the box: the triangle's own pixel.
  const Rgb through = triangle.Picture().bitmap().at(30 + 5 - 10, 230 + 45 - 200);
  EXPECT_EQ(through, (Rgb{0, 135, 255}));
  EXPECT_EQ(at(30 + 5, 230 + 45), through);
  // The frame and the letter cover it.
  EXPECT_EQ(at(30 + 1, 230 + 49), kBlack);
  EXPECT_EQ(node.Picture().bitmap().at(25, 25), kBlack) << "the middle of the X is black";
  EXPECT_EQ(at(30 + 25, 230 + 25), kBlack);
}

TEST_F(PaintingTest, OnlyExactWhiteIsSeeThrough) {
  // tree_h2's last row 87 is a faint fringe of red mixed with white: drawn opaque over the blue
  // triangle beneath, which lies lower in the stacking order.
  const platform::TImage& blue = *board.form().baumh_1_1;
  const platform::TImage& red = *board.form().baumh_2_1;
  board::placePiece(*board.form().baumh_1_1, 300, 400);
  board::placePiece(*board.form().baumh_2_1, 300, 430 - 87);
  const Rgb fringe = red.Picture().bitmap().at(40, 87);
  ASSERT_NE(fringe, platform::kWhite);
  EXPECT_EQ(at(300 + 40, 430), fringe);
  // Below the fringe tree_h2 is white: the blue triangle shows.
  const Rgb beneath = blue.Picture().bitmap().at(40, 32);
  ASSERT_NE(beneath, platform::kWhite);
  EXPECT_EQ(at(300 + 40, 432), beneath);
}

TEST_F(PaintingTest, AFlippedEdgeIsSeeThroughLikeBefore) {
  board::placePiece(*board.form().holz2, 0, 0);
  play(board.input(), {Move{40, 80}, Press{Button::Right, 40, 80}});
  ASSERT_EQ(board.form().holz2->Tag, 1);
  EXPECT_EQ(at(10 + 25, 10 + 25), kBlack) << "node X shows through the flipped edge";
  EXPECT_EQ(at(0 + 5, 0 + 4), kBlack) << "the stroke's upper end at the left";
}

TEST_F(PaintingTest, RepaintingOnlyWhatChangedGivesTheSameFrameAsPaintingAfresh) {
  EXPECT_TRUE(board.repaint().empty()) << "nothing changed, nothing to paint";
  play(board.input(), {Move{30, 35}, Press{Button::Left, 30, 35}, Move{100, 90}, Move{160, 150},
                       Move{190, 250}, Move{700, 600}, Release{Button::Left, 700, 600}});
  board.repaint();
  EXPECT_EQ(board.frame(), paintedAfresh());
  play(board.input(), {Move{20, 110}, Press{Button::Right, 20, 110}});
  board.choose(cases::menuItemNamed(board.form(), "Fall4311"));
  play(board.input(), {Move{560, 30}, Press{Button::Left, 560, 30}, Move{-40, -30},
                       Release{Button::Left, -40, -30}});
  const auto painted = board.repaint();
  EXPECT_FALSE(painted.empty());
  for (const platform::Rect& area : painted) EXPECT_TRUE(board.frame().bounds().contains(area));
  EXPECT_EQ(board.frame(), paintedAfresh());
}

// A larger client area shows what it showed, and paints only what came into view; a smaller
// one paints nothing. Either way the frame is the board painted afresh at that size.
TEST_F(PaintingTest, AResizedClientPaintsOnlyWhatComesIntoView) {
  board.resizeClient(1200, 900);
  EXPECT_EQ(board.repaint(),
            (std::vector<platform::Rect>{{900, 0, 300, 900}, {0, 680, 1200, 220}}));
  EXPECT_EQ(board.frame().pixel(1100, 800), clBtnFace);
  EXPECT_EQ(board.frame().pixel(10 + 1, 10 + 49), kBlack);
  const auto freshAt = [&](int width, int height) {
    platform::FrameBuffer fresh(width, height);
    board.form().PaintArea(fresh, fresh.bounds());
    return fresh;
  };
  EXPECT_EQ(board.frame(), freshAt(1200, 900));

  board.resizeClient(500, 300);
  EXPECT_TRUE(board.repaint().empty());
  EXPECT_EQ(board.frame(), freshAt(500, 300));

  board.choose(cases::menuItemNamed(
      board.form(), "Fall5331"));  // pieces beyond the small client area move as well
  board.repaint();
  board.resizeClient(1000, 700);
  board.repaint();
  EXPECT_EQ(board.frame(), freshAt(1000, 700));
}

}  // namespace
}  // namespace avl::app
