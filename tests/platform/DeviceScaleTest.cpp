// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/DeviceScale.h"

namespace avl::platform {
namespace {

struct ScaleCase {
  const char* name;
  double factor;
};

// Below 1 a page fitted into a phone's or a tablet's screen: a device pixel then holds parts of
// several board pixels.
const ScaleCase kScales[] = {{"phonePortrait", 0.46},
                             {"half", 0.5},
                             {"threeQuarters", 0.75},
                             {"oneLess", 0.9},
                             {"one", 1.0},
                             {"oneAndAQuarter", 1.25},
                             {"oneAndAHalf", 1.5},
                             {"oneAndThreeQuarters", 1.75},
                             {"two", 2.0},
                             {"twoAndAHalf", 2.5},
                             {"three", 3.0},
                             {"four", 4.0}};

void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << c.name;
}

class EveryScale : public ::testing::TestWithParam<ScaleCase> {
 protected:
  DeviceScale scale{GetParam().factor};
};

// A piece drawn at its device box never reaches beyond what a repaint of its board rectangle
// covers, wherever it lies: otherwise moving it would leave traces behind.
TEST_P(EveryScale, ARepaintOfAPiecesRectangleCoversEveryDevicePixelItIsDrawnOn) {
  for (int left = -7; left <= 7; ++left) {
    for (int width : {1, 50, 55, 103}) {
      const Rect piece{left, 3 * left, width, width + 1};
      const Rect box = scale.box(piece);
      const Rect covered = scale.covering(piece);
      EXPECT_TRUE(covered.contains(box)) << left << " " << width;
    }
  }
}

// Every piece of one picture covers the same number of device pixels wherever it lies: a piece
// keeps its shape while it moves.
TEST_P(EveryScale, APieceKeepsItsDeviceSizeWhereverItLies) {
  const int expected = scale.box({0, 0, 55, 28}).width;
  EXPECT_EQ(expected, static_cast<int>(std::ceil(55 * GetParam().factor)));
  for (int left = -20; left < 20; ++left)
    EXPECT_EQ(scale.box({left, left, 55, 28}).width, expected);
}

// A device position maps to the board pixel that holds it; the board pixel's own device
// pixels map back to it.
TEST_P(EveryScale, DevicePositionsMapToTheBoardPixelThatHoldsThem) {
  const double s = GetParam().factor;
  for (int board = -5; board <= 40; ++board) {
    // The device pixels whose left edge lies inside board pixel `board`.
    const auto first = static_cast<int>(std::ceil(board * s));
    const auto end = static_cast<int>(std::ceil((board + 1) * s));
    for (int device = first; device < end; ++device)
      EXPECT_EQ(scale.boardPixel(device, device).x, board) << device;
  }
}

INSTANTIATE_TEST_SUITE_P(DeviceScale, EveryScale, ::testing::ValuesIn(kScales),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DeviceScale, AtOneEverythingStaysAsItIs) {
  const DeviceScale one;
  EXPECT_TRUE(one.isOne());
  for (const Rect& r : {Rect{0, 0, 844, 633}, Rect{-37, 12, 55, 28}, Rect{184, 8, 1, 625}}) {
    EXPECT_EQ(one.box(r), r);
    EXPECT_EQ(one.covering(r), r) << "no slack where nothing is rounded";
  }
  EXPECT_EQ(one.boardPixel(19.0, -0.5), (Point{19, -1}));
}

struct Mapping {
  double factor;
  int board;
  int position;  // round(board * factor)
  int extent;    // ceil(board * factor)
};

TEST(DeviceScale, CornersAreRoundedAndSizesRoundedUp) {
  const Mapping mappings[] = {
      {1.5, 11, 17, 17},                        // 16.5 rounds up
      {1.5, -11, -16, -16}, {1.5, 55, 83, 83},  // 82.5
      {1.25, 3, 4, 4},                          // 3.75
      {1.25, 1, 1, 2},                          // 1.25
      {2.0, 280, 560, 560}, {3.0, -37, -111, -111},
  };
  for (const Mapping& m : mappings) {
    const DeviceScale scale(m.factor);
    EXPECT_EQ(scale.position(m.board), m.position) << m.factor << " " << m.board;
    EXPECT_EQ(scale.extent(m.board), m.extent) << m.factor << " " << m.board;
  }
}

TEST(DeviceScale, AWholePixelThatArrivesAHairBelowStillCounts) {
  const DeviceScale scale(1.1);
  // 11 device pixels are 10 board pixels; 11 / 1.1 comes out a hair below 10 in doubles.
  EXPECT_EQ(scale.boardPixel(11.0, 0).x, 10);
  EXPECT_EQ(scale.boardPixel(10.99, 0).x, 9);
}

TEST(DeviceScale, PiecesFarOffTheBoardStayInRange) {
  const DeviceScale scale(4.0);
  for (const int far : {2147483647, -2147483647 - 1, 1 << 30}) {
    const Rect box = scale.box({far, far, 103, 99});
    const Rect covered = scale.covering({far, far, 103, 99});
    EXPECT_FALSE(box.intersects({0, 0, 4000, 3000})) << far;
    EXPECT_FALSE(covered.intersects({0, 0, 4000, 3000})) << far;
  }
}

}  // namespace
}  // namespace avl::platform
