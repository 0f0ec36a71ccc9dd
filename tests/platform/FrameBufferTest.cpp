// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "platform/FrameBuffer.h"

namespace avl::platform {
namespace {

FrameBuffer filled(int width, int height, std::uint32_t first) {
  FrameBuffer frame(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      frame.row(y)[x] = first + static_cast<std::uint32_t>(y * width + x);
  return frame;
}

// A frame is a value: a copy holds the same pixels and changes on its own.
TEST(FrameBufferCopy, HoldsTheSamePixelsAndChangesOnItsOwn) {
  const FrameBuffer original = filled(7, 5, 0xff000000u);
  FrameBuffer copy = original;
  EXPECT_EQ(copy, original);
  copy.row(2)[3] = 0xffffffffu;
  EXPECT_NE(copy, original);
  EXPECT_EQ(original.row(2)[3], 0xff000000u + 17);

  FrameBuffer assigned(2, 2);
  assigned = original;
  EXPECT_EQ(assigned, original);
}

// A frame made smaller keeps its rows where they were; its copy shows the same pixels.
TEST(FrameBufferCopy, OfAShrunkFrameShowsWhatItShows) {
  FrameBuffer frame = filled(9, 6, 0xff100000u);
  frame.resize(4, 3);
  const FrameBuffer copy = frame;
  ASSERT_EQ(copy.width(), 4);
  ASSERT_EQ(copy.height(), 3);
  EXPECT_EQ(copy, frame);
  EXPECT_EQ(copy.pixel(3, 2), frame.pixel(3, 2));
}

}  // namespace
}  // namespace avl::platform
