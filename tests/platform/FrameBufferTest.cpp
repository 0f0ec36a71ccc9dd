// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/FrameBuffer.h"
#include "platform/PixelWord.h"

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

struct Size {
  int width;
  int height;
};

struct Resizing {
  const char* name;
  std::vector<Size> sizes;  // one after the other, from a frame of 9 x 6
};

// However the frame's size changes, the pixels it keeps stay where they were, and its rows lie
// one right after the other: a host can hand the whole frame on as one block.
TEST(FrameBufferResize, KeepsItsPixelsAndItsRowsLieOneAfterTheOther) {
  const Resizing cases[] = {
      {"narrower", {{4, 6}}},
      {"shorter", {{9, 3}}},
      {"narrower, then wider again within its memory", {{4, 6}, {12, 4}}},
      {"narrower, then taller within its memory", {{3, 6}, {3, 18}}},
      {"wider than its memory holds", {{11, 6}}},
      {"taller than its memory holds", {{9, 7}}},
      {"smaller, then back to its size", {{4, 3}, {9, 6}}},
      {"empty, then back to its size", {{0, 0}, {9, 6}}},
  };
  for (const Resizing& c : cases) {
    SCOPED_TRACE(c.name);
    const FrameBuffer original = filled(9, 6, 0xff100000u);
    FrameBuffer frame = original;
    Size kept{9, 6};
    for (const Size size : c.sizes) {
      frame.resize(size.width, size.height);
      kept = {std::min(kept.width, size.width), std::min(kept.height, size.height)};
      ASSERT_EQ(frame.width(), size.width);
      ASSERT_EQ(frame.height(), size.height);
      EXPECT_EQ(frame.bytesPerLine(), static_cast<std::size_t>(size.width) * 4);
      for (int y = 0; y < frame.height(); ++y)
        EXPECT_EQ(frame.row(y),
                  frame.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width))
            << "row " << y;
      for (int y = 0; y < kept.height; ++y)
        for (int x = 0; x < kept.width; ++x)
          EXPECT_EQ(frame.row(y)[x], original.row(y)[x]) << x << ", " << y;
    }
  }
}

// The host shows a frame's memory as it is: the desktop's images read a little-endian word as
// the bytes B, G, R, A, a canvas in the page takes R, G, B, A.
TEST(PixelWord, ItsBytesInMemoryAreWhatTheHostShows) {
  const std::uint32_t word = pixelWord({0x11, 0x22, 0x33});
  std::array<std::uint8_t, 4> bytes{};
  std::memcpy(bytes.data(), &word, bytes.size());
#ifdef __EMSCRIPTEN__
  const std::array<std::uint8_t, 4> shown{0x11, 0x22, 0x33, 0xff};
#else
  const std::array<std::uint8_t, 4> shown{0x33, 0x22, 0x11, 0xff};
#endif
  EXPECT_EQ(bytes, shown);
  EXPECT_EQ(colourOf(word), (Rgb{0x11, 0x22, 0x33}));
  EXPECT_EQ(pixelWord({0x11, 0x22, 0x33}, 0x80) >> kAlphaShift, 0x80u) << "the opacity on top";
}

}  // namespace
}  // namespace avl::platform
