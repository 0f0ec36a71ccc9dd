// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/Session.h"
#include "support/FakeClock.h"

namespace avl::app {
namespace {

using platform::Button;
using platform::PointerArea;

// The pointer as a screen at a device scale reports it: device pixels from the board's origin,
// mapped to the board pixel that holds them, as the hosts do.
class PointerAtScale : public ::testing::TestWithParam<double> {
 protected:
  PointerAtScale() {
    board.resizeClient(900, 680);
    board.setScale(GetParam());
    board.repaint();
  }
  platform::PointerPosition at(double deviceX, double deviceY) {
    const platform::Point p = board.scale().boardPixel(deviceX, deviceY);
    return {p, PointerArea::Client};
  }
  // The device pixels of a board pixel start at ceil(board * scale). Below 1 a device pixel
  // holds parts of several board pixels, and a browser reports positions in fractions of one
  // (its CSS pixels times the scale): the board pixel then starts at board * scale.
  double device(int boardPixel) {
    const double s = GetParam();
    return s < 1 ? boardPixel * s : std::ceil(boardPixel * s);
  }
  // The last position a screen reports before a board pixel starts: the device pixel before it,
  // below 1 a hundredth of a device pixel before it.
  double justBefore(int boardPixel) { return device(boardPixel) - (GetParam() < 1 ? 0.01 : 1); }

  testing::FakeClock clock;
  Session board{clock};
};

TEST_P(PointerAtScale, TheWorkedDragLandsWhereItDoesAtScaleOne) {
  auto& input = board.input();
  input.pointerMoved(at(device(30), device(35)), 0);  // (20, 25) inside node X at (10, 10)
  input.buttonPressed(Button::Left, at(device(30), device(35)), 0);
  input.pointerMoved(at(device(300), device(200)), platform::ssLeft);
  input.buttonReleased(Button::Left, at(device(300), device(200)));
  EXPECT_EQ(board.form().Knotenx->Left(), 280);
  EXPECT_EQ(board.form().Knotenx->Top(), 175);
}

TEST_P(PointerAtScale, APressOnThePiecesLastDeviceColumnTakesIt) {
  // Node Y covers board columns 70 to 119; its last device column is the one just before the
  // device pixels of board column 120.
  const double lastColumn = justBefore(120);
  auto& input = board.input();
  input.pointerMoved(at(lastColumn, device(30)), 0);
  input.buttonPressed(Button::Left, at(lastColumn, device(30)), 0);
  ASSERT_TRUE(input.dragging());
  EXPECT_EQ(input.drag().source(), board.form().Knoteny);
  EXPECT_EQ(board.form().grabX(), 49);
}

TEST_P(PointerAtScale, APressJustLeftOfANodeMissesIt) {
  // Half a board pixel left of node Z's first column (130) lies in column 129: the bare palette.
  const double halfLeft = device(130) - GetParam() / 2;
  ASSERT_EQ(at(halfLeft, device(30)).at.x, 129);
  board.input().buttonPressed(Button::Left, at(halfLeft, device(30)), 0);
  EXPECT_FALSE(board.input().dragging());
}

INSTANTIATE_TEST_SUITE_P(ScaledInput, PointerAtScale,
                         ::testing::Values(0.46, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0),
                         [](const auto& param) {
                           return "times" + std::to_string(static_cast<int>(param.param * 100));
                         });

}  // namespace
}  // namespace avl::app
