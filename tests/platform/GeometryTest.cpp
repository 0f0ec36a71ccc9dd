// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Geometry.h"

#include <climits>

#include <gtest/gtest.h>

namespace avl::platform {
namespace {

// Checks a rectangle given as left, top, width and height: which points it holds, what it shares
// with another, and that positions near the limits of int do not wrap. Right and bottom are
// exclusive: 10 + 103 gives 113, so column 112 is the last one inside.
TEST(RectTest, HoldsItsFirstAndLastPixelButNotOnePast) {
  const Rect r{10, 100, 103, 99};
  EXPECT_TRUE(r.contains(Point{10, 100}));
  EXPECT_TRUE(r.contains(Point{112, 198}));
  EXPECT_FALSE(r.contains(Point{113, 150}));
  EXPECT_FALSE(r.contains(Point{50, 199}));
  EXPECT_FALSE(r.contains(Point{9, 150}));
}

TEST(RectTest, FarOutPositionsDoNotOverflow) {
  const Rect nearMax{INT_MAX - 5, INT_MAX - 5, 103, 99};
  EXPECT_TRUE(nearMax.contains(Point{INT_MAX, INT_MAX}));
  // The right edge lies 98 past INT_MAX, so right() has to add in 64 bits.
  EXPECT_EQ(nearMax.right(), std::int64_t{INT_MAX} - 5 + 103);
  const Rect nearMin{INT_MIN, INT_MIN, 10, 10};
  EXPECT_TRUE(nearMin.contains(Point{INT_MIN + 9, INT_MIN}));
  EXPECT_FALSE(nearMin.intersects(nearMax));
  EXPECT_TRUE(nearMax.intersected(Rect{0, 0, 100, 100}).empty());
}

TEST(RectTest, IntersectionIsTheCommonPart) {
  struct Case {
    Rect a, b, expected;
  };
  // In the third case the first rectangle ends at -20 + 30 = 10, leaving 10 x 10.
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},
      {{0, 0, 10, 10}, {10, 0, 5, 5}, {}},  // touching edges share no pixel
      {{-20, -20, 30, 30}, {0, 0, 900, 700}, {0, 0, 10, 10}},
      {{0, 0, 10, 10}, {2, 3, 0, 4}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.a.intersected(c.b), c.expected);
}

}  // namespace
}  // namespace avl::platform
