// SPDX-License-Identifier: GPL-3.0-or-later

// The stored form of the twelve pictures as the program carries it: BMP headers byte for byte,
// sizes, and the agreement of the carried pixels with the drawing.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "PictureTestSupport.h"
#include "art/Bmp.h"
#include "art/Draw.h"
#include "art/StoredPictures.h"

namespace avl::art {
namespace {

using namespace picture_test;

// One row of the size table: the expected dimensions in pixels and the whole file's length in
// bytes, header and row padding included.
struct StoredCase {
  PictureId id;
  int width;
  int height;
  std::size_t fileSize;
};

// GoogleTest appends this to the test name, so the names must differ within the suite; each
// picture therefore has one row in the table.
std::string caseName(const testing::TestParamInfo<StoredCase>& param) {
  return std::string(pictureName(param.param.id));
}

// Each fileSize is 54 header bytes plus the padded rows. For node_x a row takes 3 * 50 = 150
// bytes, padded to 152, and 54 + 152 * 51 = 7806.
const StoredCase kStoredCases[] = {
    {PictureId::node_x, 50, 51, 7806},      {PictureId::node_y, 50, 51, 7806},
    {PictureId::node_z, 50, 51, 7806},      {PictureId::label_h, 55, 28, 4758},
    {PictureId::label_h1, 55, 28, 4758},    {PictureId::label_h2, 55, 28, 4758},
    {PictureId::tree_h1, 96, 108, 31158},   {PictureId::tree_h2, 84, 90, 22734},
    {PictureId::tree_h3, 73, 70, 15454},    {PictureId::tree_h4, 59, 57, 10314},
    {PictureId::edge_left, 103, 99, 30942}, {PictureId::edge_right, 103, 99, 30942},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StoredCase; without it a failure would show the parameter as raw bytes.
void PrintTo(const StoredCase& c, std::ostream* os) {
  *os << pictureName(c.id);
}

// Assembles the value byte by byte, low byte first, so the result doesn't depend on the host's
// byte order or on alignment. There is no bounds check: at + 1 must lie inside the span.
std::uint32_t le16(std::span<const std::uint8_t> f, std::size_t at) {
  return std::uint32_t{f[at]} | std::uint32_t{f[at + 1]} << 8;
}
// Joins two 16-bit halves, low half first; the shift binds tighter than the or. The bytes 7E 1E 00
// 00 give 0x1E7E, which is 7806.
std::uint32_t le32(std::span<const std::uint8_t> f, std::size_t at) {
  return le16(f, at) | le16(f, at + 2) << 16;
}

class StoredPicture : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredPicture, HeaderIsTheStoredFormByteForByte) {
  const StoredCase& c = GetParam();
  const std::span<const std::uint8_t> file = storedBmp(c.id);
  // Has to be fatal, because the fixed offsets below are read without a bounds check.
  ASSERT_EQ(file.size(), c.fileSize);
  // Rounds the row up to a multiple of four bytes: width 55 gives 165, then 168.
  const std::uint32_t stride = (3 * static_cast<std::uint32_t>(c.width) + 3) / 4 * 4;

  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(le32(file, 2), c.fileSize) << "file size";
  EXPECT_EQ(le16(file, 6), 0u) << "reserved";
  EXPECT_EQ(le16(file, 8), 0u) << "reserved";
  EXPECT_EQ(le32(file, 10), 54u) << "pixel offset";
  EXPECT_EQ(le32(file, 14), 40u) << "information header size";
  EXPECT_EQ(le32(file, 18), static_cast<std::uint32_t>(c.width));
  EXPECT_EQ(le32(file, 22), static_cast<std::uint32_t>(c.height)) << "positive: bottom row first";
  EXPECT_EQ(le16(file, 26), 1u) << "planes";
  EXPECT_EQ(le16(file, 28), 24u) << "bits per pixel";
  EXPECT_EQ(le32(file, 30), 0u) << "compression";
  EXPECT_EQ(le32(file, 34), stride * static_cast<std::uint32_t>(c.height)) << "image size";
  EXPECT_EQ(le32(file, 38), 3780u) << "pixels per metre, horizontal";
  EXPECT_EQ(le32(file, 42), 3780u) << "pixels per metre, vertical";
  EXPECT_EQ(le32(file, 46), 0u) << "colours used";
  EXPECT_EQ(le32(file, 50), 0u) << "important colours";
  // Checks the table row against itself, so a mistyped size shows up apart from a wrong header.
  EXPECT_EQ(54 + stride * static_cast<std::uint32_t>(c.height), c.fileSize);
}

TEST_P(StoredPicture, RowPaddingIsZero) {
  const StoredCase& c = GetParam();
  const std::span<const std::uint8_t> file = storedBmp(c.id);
  ASSERT_EQ(file.size(), c.fileSize);
  const std::size_t used = 3 * static_cast<std::size_t>(c.width);
  const std::size_t stride = (used + 3) / 4 * 4;
  for (int row = 0; row < c.height; ++row) {
    // With width 50 this visits bytes 150 and 151 of each row. Widths 84 and 96 fill their rows
    // exactly, so the loop body never runs for them.
    for (std::size_t i = used; i < stride; ++i) {
      EXPECT_EQ(file[54 + static_cast<std::size_t>(row) * stride + i], 0) << "stored row " << row;
    }
  }
}

TEST_P(StoredPicture, CarriedPixelsAreTheDrawing) {
  const StoredCase& c = GetParam();
  const Bitmap stored = carried(c.id);
  // Equality with the drawing alone would also hold if both had the same wrong size, so the
  // table's dimensions are checked separately.
  EXPECT_EQ(stored.width(), c.width);
  EXPECT_EQ(stored.height(), c.height);
  EXPECT_TRUE(stored == drawPicture(c.id));
}

TEST_P(StoredPicture, DrawingEncodesToTheCarriedBytes) {
  // The generator ran in another process at build time; drawing again here must give the very
  // same bytes, or the drawing depends on something besides its own data.
  const StoredCase& c = GetParam();
  const std::vector<std::uint8_t> encoded = encodeBmp(drawPicture(c.id));
  const std::span<const std::uint8_t> file = storedBmp(c.id);
  // The three-iterator std::equal below reads as many bytes from the file as were encoded, so the
  // lengths must match first.
  ASSERT_EQ(encoded.size(), file.size());
  EXPECT_TRUE(std::equal(encoded.begin(), encoded.end(), file.begin()));
}

TEST_P(StoredPicture, SeeThroughColourIsWhite) {
  // The see-through colour is the bottom-left pixel, the first one stored in the file.
  const StoredCase& c = GetParam();
  const Bitmap picture = carried(c.id);
  ASSERT_FALSE(picture.empty());
  EXPECT_EQ(channels(picture.at(0, picture.height() - 1)), channels(platform::kWhite));
  const std::span<const std::uint8_t> file = storedBmp(c.id);
  // The 54 header bytes and the three bytes of the first pixel.
  ASSERT_GE(file.size(), 57u);
  EXPECT_EQ(file[54], 255);
  EXPECT_EQ(file[55], 255);
  EXPECT_EQ(file[56], 255);
}

INSTANTIATE_TEST_SUITE_P(AllPictures, StoredPicture, testing::ValuesIn(kStoredCases), caseName);

// The set drops repeated start addresses, so two pictures sharing one block of bytes would leave
// it smaller than the list.
TEST(StoredPictures, EveryPictureHasItsOwnStoredForm) {
  std::set<const std::uint8_t*> starts;
  for (PictureId id : kAllPictures) {
    const std::span<const std::uint8_t> file = storedBmp(id);
    EXPECT_FALSE(file.empty()) << pictureName(id);
    starts.insert(file.data());
  }
  EXPECT_EQ(starts.size(), kAllPictures.size());
}

TEST(StoredPictures, DifferentPicturesDiffer) {
  for (std::size_t i = 0; i < kAllPictures.size(); ++i) {
    // Starting at i + 1 compares each pair once and never a picture with itself.
    for (std::size_t j = i + 1; j < kAllPictures.size(); ++j) {
      EXPECT_FALSE(carried(kAllPictures[i]) == carried(kAllPictures[j]))
          << pictureName(kAllPictures[i]) << " and " << pictureName(kAllPictures[j]);
    }
  }
}

class TwoColourPicture : public testing::TestWithParam<PictureId> {};

TEST_P(TwoColourPicture, HoldsOnlyBlackAndWhite) {
  const Bitmap picture = carried(GetParam());
  ASSERT_FALSE(picture.empty());
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Rgb c = picture.at(x, y);
      EXPECT_TRUE(isBlack(c) || isWhite(c)) << "pixel (" << x << ", " << y << ")";
    }
  }
  // An entirely white picture would pass the loop above, so some black is required as well.
  EXPECT_GT(countPixels(picture, isBlack), 0);
}

// The tree pictures are left out because they hold a coloured fill and its smoothing mixes.
INSTANTIATE_TEST_SUITE_P(NodesLabelsEdges, TwoColourPicture,
                         testing::Values(PictureId::node_x, PictureId::node_y, PictureId::node_z,
                                         PictureId::label_h, PictureId::label_h1,
                                         PictureId::label_h2, PictureId::edge_left,
                                         PictureId::edge_right),
                         [](const testing::TestParamInfo<PictureId>& param) {
                           return std::string(pictureName(param.param));
                         });

}  // namespace
}  // namespace avl::art
