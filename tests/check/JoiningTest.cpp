// SPDX-License-Identifier: GPL-3.0-or-later

// The joining rules swept pixel by pixel: a stick's lower end joins a triangle within 16 pixels
// of its tip or on its figure down to 28 pixels below the tip, and one pixel beyond it does not;
// a height label belongs to a node from 16 above its top to 16 below its foot, within 16 of its
// right side, and one pixel beyond it does not. The figure the rule measures is the one the
// pictures show.

#include <gtest/gtest.h>

#include <cmath>

#include "CheckTestSupport.h"
#include "board/StoredDescription.h"
#include "check/Geometry.h"
#include "support/CarriedPictures.h"

namespace avl::check::test {
namespace {

constexpr auto R = board::Orientation::LeaningRight;
using enum board::ControlId;

// x at home in "Fall 1" with its right edge: the edge's lower end lies at (650.5, 154.5).
constexpr double kEndX = 650.5;
constexpr double kEndY = 154.5;

// Whether holz2's lower end joins the triangle laid at (left, top), nothing else near.
bool joins(ControlId subtree, int left, int top) {
  const Reading reading =
      readArrangement(Arrangement{{Knotenx, 500, 10}, {holz2, 550, 60, R}, {subtree, left, top}});
  const EdgeReading* edge = reading.edge(holz2);
  return edge && edge->upper.touches == Knotenx && edge->lower.touches == subtree;
}

struct Triangle {
  ControlId piece;
  double tipX, tipY;  // in the picture, as the art tests find them
  // On the figure, 20.5 and 27.5 below the tip: the first and the last column centre (in the
  // picture) inside it. Worked out by hand from the figure's corners, at y = tipY + depth: the
  // left side runs from the apex to the base's left corner, the right one to its right corner.
  double from20, to20, from27, to27;
};

// h-1: apex (47.5, -2.9), base 104 from -0.8 to 95.7: at y 20.5 the sides cross 36.93 and
// 58.05, at 27.5 33.77 and 61.21. h-2: apex (42.2, -2.7), base 87 from -0.85 to 84.15: 31.07
// and 53.05, 27.71 and 56.32. h-3: apex (34.6, 0.5), base 67 from 3.2 to 68.9, tip row 2: at
// y 22.5 24.21 and 45.95, at 29.5 20.91 and 49.56. h-4: apex (30.5, -1.5), base 56 from -0.3 to
// 59.1, cut at 1 and 58: 18.72 and 41.44, 14.97 and 44.92.
const Triangle kTriangles[] = {
    {baumh_1_1, 47.5, 0, 37.5, 57.5, 34.5, 60.5},
    {baumh_2_1, 42.2, 0, 31.5, 52.5, 28.5, 55.5},
    {baumh_3_1, 34.6, 2, 24.5, 45.5, 21.5, 49.5},
    {baumh_4_1, 30.5, 0, 19.5, 40.5, 15.5, 44.5},
};

// The triangle's Left with its tip as near above or below the end as whole pixels allow.
int leftBelowTheEnd(const Triangle& t) {
  return static_cast<int>(std::lround(kEndX - t.tipX));
}

// Straight below the end, the triangle moved up and down a pixel at a time: the end joins from 16
// above the tip (the tolerance around it) down to 28 below it (the upper part of the figure).
TEST(JoiningATriangle, StraightDownFromSixteenAboveTheTipToTwentyEightBelowIt) {
  for (const Triangle& t : kTriangles) {
    SCOPED_TRACE(board::storedControl(t.piece).name);
    const int left = leftBelowTheEnd(t);
    ASSERT_LE(std::abs(left + t.tipX - kEndX), 0.5);
    int places = 0;
    for (int top = 60; top <= 200; ++top) {
      const double depth = kEndY - (top + t.tipY);  // of the end below the tip
      SCOPED_TRACE("the end " + std::to_string(depth) + " below the tip");
      const bool joined = joins(t.piece, left, top);
      EXPECT_EQ(joined, depth >= -16 && depth <= 28);
      places += joined ? 1 : 0;
    }
    // From 15.5 above to 27.5 below: 44 places, one pixel apart.
    EXPECT_EQ(places, 44);
  }
}

// 20.5 and 27.5 below the tip, beyond the tolerance around it, the triangle moved across a pixel
// at a time: the end joins from the figure's left side to its right side, and not a pixel beyond.
TEST(JoiningATriangle, AcrossTheFigureInItsUpperPart) {
  for (const Triangle& t : kTriangles) {
    SCOPED_TRACE(board::storedControl(t.piece).name);
    for (const auto& [depth, from, to] :
         {std::tuple(20.5, t.from20, t.to20), std::tuple(27.5, t.from27, t.to27)}) {
      const int top = static_cast<int>(std::lround(kEndY - depth - t.tipY));
      ASSERT_EQ(kEndY - (top + t.tipY), depth);
      for (int left = 560; left <= 660; ++left) {
        const double column = kEndX - left;  // of the end, in the picture
        SCOPED_TRACE("the end " + std::to_string(depth) + " below the tip, in column " +
                     std::to_string(column));
        EXPECT_EQ(joins(t.piece, left, top), column >= from && column <= to);
      }
    }
  }
}

// Deeper than the upper part, still on the figure, the end does not join, and the verdict says
// how deep it reaches.
TEST(JoiningATriangle, DeeperThanItsUpperPartTheEndReachesTooDeep) {
  const Triangle& h1 = kTriangles[0];
  for (const double depth : {28.5, 40.5, 90.5}) {
    const int top = static_cast<int>(kEndY - depth - h1.tipY);
    const Arrangement pieces{
        {Knotenx, 500, 10}, {holz2, 550, 60, R}, {h1.piece, leftBelowTheEnd(h1), top}};
    const Reading reading = readArrangement(pieces);
    const EdgeReading& edge = *reading.edge(holz2);
    EXPECT_FALSE(edge.lower.touches);
    EXPECT_TRUE(edge.lower.tooDeep);
    EXPECT_EQ(edge.lower.nearest, h1.piece);
    EXPECT_EQ(edge.lower.distance, depth);
    EXPECT_EQ(judge(pieces, nullptr).message,
              "Die Kante rechts unter X reicht zu tief in Teilbaum h-1: " +
                  std::to_string(static_cast<int>(std::ceil(depth))) +
                  " px unter seiner Spitze, erlaubt sind 28");
  }
}

// The figure the rule measures is the one each picture shows: a pixel whose centre lies on the
// figure, a pixel's width from its outline, is drawn; one that lies off it, two pixels from its
// outline, is see-through.
TEST(JoiningATriangle, TheFigureIsThePictures) {
  for (const Triangle& t : kTriangles) {
    const auto picture = board::storedControl(t.piece).picture;
    ASSERT_TRUE(picture);
    SCOPED_TRACE(board::storedControl(t.piece).name);
    const platform::Bitmap& pixels = art::carried(*picture);
    const Placement at{t.piece, 0, 0};
    const auto onFigure = [&](Hundredths x, Hundredths y) {
      return depthOnFigure({x, y}, at).has_value();
    };
    std::size_t drawn = 0;
    std::size_t blank = 0;
    for (int y = 0; y < pixels.height(); ++y)
      for (int x = 0; x < pixels.width(); ++x) {
        const Hundredths cx = x * kPixel + kPixel / 2;
        const Hundredths cy = y * kPixel + kPixel / 2;
        const auto around = [&](Hundredths reach, bool on) {
          for (const Hundredths dx : {-reach, Hundredths{0}, reach})
            for (const Hundredths dy : {-reach, Hundredths{0}, reach})
              if (onFigure(cx + dx, cy + dy) != on) return false;
          return true;
        };
        const bool white = pixels.at(x, y) == platform::kWhite;
        if (around(kPixel, true)) {
          EXPECT_FALSE(white) << "(" << x << ", " << y << ") on the figure";
          ++drawn;
        } else if (around(2 * kPixel, false)) {
          EXPECT_TRUE(white) << "(" << x << ", " << y << ") off the figure";
          ++blank;
        }
      }
    EXPECT_GT(drawn, 1000u);
    EXPECT_GT(blank, 1000u);
  }
}

// The upper part holds none of the lettering: in the rows down to 28 below the tip no pixel is
// black, and "h-4"'s lettering starts 29 below its tip.
TEST(JoiningATriangle, TheUpperPartLiesAboveTheLettering) {
  for (const Triangle& t : kTriangles) {
    SCOPED_TRACE(board::storedControl(t.piece).name);
    const platform::Bitmap& pixels = art::carried(*board::storedControl(t.piece).picture);
    const auto blackIn = [&](int row) {
      for (int x = 0; x < pixels.width(); ++x)
        if (pixels.at(x, row) == platform::kBlack) return true;
      return false;
    };
    const int firstRow = static_cast<int>(t.tipY);
    for (int row = firstRow; row < firstRow + 28; ++row) EXPECT_FALSE(blackIn(row)) << row;
    if (t.piece == baumh_4_1) {
      EXPECT_TRUE(blackIn(firstRow + 29));
    }
  }
}

// x at (500, 10) and its label "h" moved around the place the cases give it, (550, 10): it
// belongs to x while its left side lies within 16 of x's right side, its top at most 16 above
// x's top and its foot (28 lower) at most 16 below x's foot (51 lower).
TEST(JoiningALabel, BesideTheNodesRightSideFromSixteenAboveToSixteenBelow) {
  int joined = 0;
  for (int dx = -30; dx <= 30; ++dx)
    for (int dy = -30; dy <= 60; ++dy) {
      const Reading reading =
          readArrangement(Arrangement{{Knotenx, 500, 10}, {Schrifth, 550 + dx, 10 + dy}});
      const bool belongs = reading.nodeOf(Schrifth).has_value();
      EXPECT_EQ(belongs, dx >= -16 && dx <= 16 && dy >= -16 && dy <= 39) << dx << ", " << dy;
      joined += belongs ? 1 : 0;
    }
  EXPECT_EQ(joined, 33 * 56);
}

}  // namespace
}  // namespace avl::check::test
