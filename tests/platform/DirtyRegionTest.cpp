// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DirtyRegion.h"

#include <gtest/gtest.h>

namespace avl::platform {
namespace {

// The large rectangle arrives last, so covering has to work backwards as well: adding it drops the
// two rectangles already held.
TEST(DirtyRegionTest, KeepsOnlyRectanglesNotCoveredByOthers) {
  DirtyRegion region;
  region.add({10, 10, 50, 50});
  region.add({20, 20, 5, 5});  // inside the first
  region.add({0, 0, 0, 10});   // empty
  region.add({100, 100, 5, 5});
  region.add({0, 0, 200, 200});  // covers both
  EXPECT_EQ(region.rects(), std::vector<Rect>({{0, 0, 200, 200}}));
}

// Taking hands over the collected rectangles and leaves none behind, so a second take in a row
// yields an empty list.
TEST(DirtyRegionTest, TakeEmptiesTheRegion) {
  DirtyRegion region;
  region.add({1, 2, 3, 4});
  EXPECT_EQ(region.take(), std::vector<Rect>({{1, 2, 3, 4}}));
  EXPECT_TRUE(region.empty());
  EXPECT_TRUE(region.take().empty());
}

}  // namespace
}  // namespace avl::platform
