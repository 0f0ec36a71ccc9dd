// SPDX-License-Identifier: GPL-3.0-or-later

// The BMP codec of the stored pictures: exact encoding, round trips, and refusal of anything that
// is not the stored form, without reading outside the given bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PictureTestSupport.h"
#include "art/Bmp.h"

namespace avl::art {
namespace {

using picture_test::channels;
using platform::Bitmap;
using platform::Rgb;

// A bitmap whose every pixel differs from its neighbours, so that swapped rows, columns or
// channels show.
Bitmap patterned(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      b.set(x, y,
            Rgb{static_cast<std::uint8_t>(10 + 40 * x), static_cast<std::uint8_t>(20 + 30 * y),
                static_cast<std::uint8_t>(x * 7 + y * 13 + 1)});
    }
  }
  return b;
}

void put32(std::vector<std::uint8_t>& f, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) f[at + static_cast<std::size_t>(i)] = (v >> (8 * i)) & 0xFF;
}
void put16(std::vector<std::uint8_t>& f, std::size_t at, std::uint32_t v) {
  f[at] = v & 0xFF;
  f[at + 1] = (v >> 8) & 0xFF;
}

TEST(Bmp, EncodesTwoByTwoExactly) {
  Bitmap b(2, 2);
  b.set(0, 0, Rgb{1, 2, 3});
  b.set(1, 0, Rgb{4, 5, 6});
  b.set(0, 1, Rgb{7, 8, 9});
  b.set(1, 1, Rgb{10, 11, 12});
  const std::vector<std::uint8_t> expected{
      'B',  'M',  70, 0,  0,    0,    0,  0, 0, 0, 54, 0, 0, 0,  // file header
      40,   0,    0,  0,  2,    0,    0,  0, 2, 0, 0,  0, 1, 0,  // size, width, height, planes
      24,   0,    0,  0,  0,    0,    16, 0, 0, 0,               // 24 bpp, BI_RGB, image size 16
      0xC4, 0x0E, 0,  0,  0xC4, 0x0E, 0,  0,                     // 3780 pixels per metre
      0,    0,    0,  0,  0,    0,    0,  0,                     // no colour table
      9,    8,    7,  12, 11,   10,   0,  0,                     // bottom row first, blue green red
      3,    2,    1,  6,  5,    4,    0,  0,                     // then the top row
  };
  EXPECT_EQ(encodeBmp(b), expected);
}

class BmpRoundTrip : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(BmpRoundTrip, DecodesWhatItEncoded) {
  const auto [width, height] = GetParam();
  const Bitmap original = patterned(width, height);
  const std::vector<std::uint8_t> file = encodeBmp(original);
  const std::size_t stride = (3 * static_cast<std::size_t>(width) + 3) / 4 * 4;
  EXPECT_EQ(file.size(), 54 + stride * static_cast<std::size_t>(height));
  const std::optional<Bitmap> decoded = decodeBmp(file);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_TRUE(*decoded == original);
}

// Widths 1 to 5 give every amount of row padding (3, 2, 1, 0 bytes).
INSTANTIATE_TEST_SUITE_P(Sizes, BmpRoundTrip,
                         testing::Values(std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 2},
                                         std::pair{4, 1}, std::pair{5, 5}, std::pair{1, 7},
                                         std::pair{6, 1}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& param) {
                           return "width" + std::to_string(param.param.first) + "Height" +
                                  std::to_string(param.param.second);
                         });

TEST(Bmp, IgnoresPaddingBytesAndKeepsRowOrder) {
  Bitmap original = patterned(3, 3);
  std::vector<std::uint8_t> file = encodeBmp(original);
  // 3 pixels take 9 bytes; 3 padding bytes follow each row.
  file[54 + 9] = 0xAB;
  const std::optional<Bitmap> decoded = decodeBmp(file);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_TRUE(*decoded == original);
  EXPECT_EQ(channels(decoded->at(0, 2)), channels(original.at(0, 2)));
}

struct Malformed {
  std::string name;
  std::function<void(std::vector<std::uint8_t>&)> change;
};

void PrintTo(const Malformed& m, std::ostream* os) {
  *os << m.name;
}

class BmpRefuses : public testing::TestWithParam<Malformed> {};

TEST_P(BmpRefuses, MalformedFile) {
  std::vector<std::uint8_t> file = encodeBmp(patterned(3, 2));
  ASSERT_TRUE(decodeBmp(file).has_value());
  GetParam().change(file);
  EXPECT_FALSE(decodeBmp(file).has_value());
}

// Changes to a valid file: a header field set to a value, or the file cut or padded to a size
// with its size field kept truthful.
auto field32(std::size_t at, std::uint32_t v) {
  return [at, v](std::vector<std::uint8_t>& f) { put32(f, at, v); };
}
auto field16(std::size_t at, std::uint32_t v) {
  return [at, v](std::vector<std::uint8_t>& f) { put16(f, at, v); };
}
auto resized(std::size_t size) {
  return [size](std::vector<std::uint8_t>& f) {
    f.resize(size, 0);
    put32(f, 2, static_cast<std::uint32_t>(size));
  };
}

const Malformed kMalformed[] = {
    {"empty", [](auto& f) { f.clear(); }},
    {"shorterThanHeaders", [](auto& f) { f.resize(53); }},
    {"headersOnly", resized(54)},
    {"oneBytePixelDataMissing", resized(54 + 12 * 2 - 1)},
    {"oneByteTooMany", resized(54 + 12 * 2 + 1)},
    {"truncatedButSizeFieldUnchanged", [](auto& f) { f.pop_back(); }},
    {"sizeFieldWrong", field32(2, 71)},
    {"notBM", [](auto& f) { f[1] = 'A'; }},
    {"reservedNotZero", field16(6, 1)},
    {"offsetZero", field32(10, 0)},
    {"offsetPastColourTable", field32(10, 54 + 1024)},
    {"coreHeader", field32(14, 12)},
    {"version5Header", field32(14, 124)},
    {"zeroWidth", field32(18, 0)},
    {"negativeWidth", field32(18, static_cast<std::uint32_t>(-3))},
    {"zeroHeight", field32(22, 0)},
    {"topDown", field32(22, static_cast<std::uint32_t>(-2))},
    {"twoPlanes", field16(26, 2)},
    {"thirtyTwoBits", field16(28, 32)},
    {"eightBits", field16(28, 8)},
    {"sixteenBits", field16(28, 16)},
    {"runLengthCompressed", field32(30, 1)},
    {"bitFields", field32(30, 3)},
    {"imageSizeWrong", field32(34, 15)},
    {"imageSizeZero", field32(34, 0)},
    {"colourTableAnnounced", field32(46, 256)},
    {"importantColours", field32(50, 1)},
    {"absurdDimensions",
     [](auto& f) {
       put32(f, 18, 0x7FFFFFFF);
       put32(f, 22, 0x7FFFFFFF);
     }},
    {"widthOverflowsThirtyTwoBits",
     [](auto& f) {
       // 3 * width wraps to 2 in 32 bits: one padded row of 4 bytes, which the file holds.
       resized(54 + 4)(f);
       put32(f, 18, 0x55555556);
       put32(f, 22, 1);
       put32(f, 34, 4);
     }},
    {"heightOverflowsImageSize",
     [](auto& f) {
       // The 12-byte rows times this height wrap to 24 in 32 bits, the size the file holds.
       put32(f, 22, 0x40000002);
       put32(f, 34, 24);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, BmpRefuses, testing::ValuesIn(kMalformed),
                         [](const testing::TestParamInfo<Malformed>& param) {
                           return param.param.name;
                         });

TEST(Bmp, RefusesEveryTruncation) {
  const std::vector<std::uint8_t> file = encodeBmp(patterned(5, 4));
  for (std::size_t size = 0; size < file.size(); ++size) {
    // A copy of exactly `size` bytes, so that a sanitizer sees any read beyond it.
    const std::vector<std::uint8_t> prefix(file.begin(), file.begin() + static_cast<long>(size));
    EXPECT_FALSE(decodeBmp(prefix).has_value()) << size << " bytes";
  }
}

TEST(Bmp, SurvivesAnyOneHeaderByteChanged) {
  const std::vector<std::uint8_t> file = encodeBmp(patterned(5, 4));
  for (std::size_t at = 0; at < 54; ++at) {
    for (const int value : {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF}) {
      std::vector<std::uint8_t> changed = file;
      if (changed[at] == value) continue;
      changed[at] = static_cast<std::uint8_t>(value);
      const std::optional<Bitmap> decoded = decodeBmp(changed);
      if (!decoded) continue;
      // Only the pixels-per-metre fields are free; anything else must have been refused.
      EXPECT_TRUE(at >= 38 && at < 46) << "byte " << at << " set to " << int{value};
      EXPECT_TRUE(*decoded == patterned(5, 4));
    }
  }
}

}  // namespace
}  // namespace avl::art
