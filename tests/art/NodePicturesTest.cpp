// SPDX-License-Identifier: GPL-3.0-or-later

// The node boxes: one frame shared pixel for pixel, a closed white inside, and the letters X, Y, Z
// in their columns and rows with their stroke shapes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PictureTestSupport.h"

namespace avl::art {
namespace {

using namespace picture_test;

// The white area inside the frame.
constexpr Box kInside{2, 3, 46, 48};

// All four edges belong to the box, as in boundingBox: kInside therefore spans 45 columns and 46
// rows.
bool inBox(const Box& b, int x, int y) {
  return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
}

// The frame, side by side, as black rectangles.
const std::vector<Box> kFrame = {
    {3, 1, 48, 1},     // top, outer row
    {1, 2, 48, 2},     // top, inner row
    {1, 2, 1, 49},     // left
    {47, 1, 48, 47},   // right, two columns
    {47, 48, 47, 49},  // right, one column at the foot
    {1, 49, 47, 49},   // bottom
};

// The rectangles may overlap, as at (1, 2), since one hit is enough. Pixel (48, 48) is in none of
// them: the right side narrows to column 47 from row 48 on.
bool inFrame(int x, int y) {
  for (const Box& b : kFrame) {
    if (inBox(b, x, y)) return true;
  }
  return false;
}

// The letter's box is inclusive and in picture coordinates, not relative to the frame.
struct NodeCase {
  PictureId id;
  Box letter;
};

const NodeCase kNodes[] = {
    {PictureId::node_x, {14, 12, 36, 38}},
    {PictureId::node_y, {14, 14, 36, 40}},
    {PictureId::node_z, {13, 11, 34, 37}},
};

void PrintTo(const NodeCase& c, std::ostream* os) {
  *os << pictureName(c.id);
}

// Each test and case gets a fixture of its own with a newly loaded picture.
class NodePicture : public testing::TestWithParam<NodeCase> {
 protected:
  Bitmap picture = carried(GetParam().id);
};

TEST_P(NodePicture, FrameIsExactlyTheSharedFrame) {
  // Fatal, because the loops here run over fixed limits instead of the picture's own size.
  ASSERT_EQ(picture.width(), 50);
  ASSERT_EQ(picture.height(), 51);
  // Outside the inside area, a pixel is black exactly where the frame is.
  for (int y = 0; y < 51; ++y) {
    for (int x = 0; x < 50; ++x) {
      if (inBox(kInside, x, y)) continue;
      // Works both ways: a gap in the frame and a stray black pixel both fail. A grey pixel off
      // the frame would pass as "not black"; the next test demands pure white there, so the two
      // together settle every pixel outside the inside area.
      EXPECT_EQ(isBlack(picture.at(x, y)), inFrame(x, y)) << "pixel (" << x << ", " << y << ")";
    }
  }
}

TEST_P(NodePicture, MarginAndOpenCornersAreWhite) {
  for (int x = 0; x < 50; ++x) {
    EXPECT_TRUE(isWhite(picture.at(x, 0))) << "row 0, column " << x;
    EXPECT_TRUE(isWhite(picture.at(x, 50))) << "row 50, column " << x;
  }
  for (int y = 0; y < 51; ++y) {
    EXPECT_TRUE(isWhite(picture.at(0, y))) << "column 0, row " << y;
    EXPECT_TRUE(isWhite(picture.at(49, y))) << "column 49, row " << y;
  }
  // These four are the only pixels within the margin that belong neither to the frame nor to the
  // inside: two at the top left, two at the bottom right.
  for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {48, 48}, {48, 49}}) {
    EXPECT_TRUE(isWhite(picture.at(x, y))) << "corner (" << x << ", " << y << ")";
  }
}

TEST_P(NodePicture, InsideIsWhiteButForTheLetter) {
  const Box& letter = GetParam().letter;
  for (int y = kInside.top; y <= kInside.bottom; ++y) {
    for (int x = kInside.left; x <= kInside.right; ++x) {
      // Pixels within the letter's box are left to the letter tests, since strokes and white mix
      // there.
      if (!inBox(letter, x, y)) {
        EXPECT_TRUE(isWhite(picture.at(x, y))) << "pixel (" << x << ", " << y << ")";
      }
    }
  }
}

TEST_P(NodePicture, FrameClosesInTheInside) {
  // Every white pixel of the inside is cut off from the margin; none outside it is.
  const auto enclosed = enclosedWhite(picture);
  int insideWhite = 0;
  for (int y = kInside.top; y <= kInside.bottom; ++y) {
    // A bool adds 0 or 1, so this counts the white pixels, including those around the strokes in
    // the letter's box.
    for (int x = kInside.left; x <= kInside.right; ++x) insideWhite += isWhite(picture.at(x, y));
  }
  // The equal count and the containment check below work as a pair: if all enclosed pixels lie
  // inside and there are as many as the inside has white ones, the two sets are the same. A gap in
  // the frame would let the search in and lower the count.
  EXPECT_EQ(static_cast<int>(enclosed.size()), insideWhite);
  for (auto [x, y] : enclosed) EXPECT_TRUE(inBox(kInside, x, y)) << x << ", " << y;
}

TEST_P(NodePicture, LetterFillsItsColumnsAndRows) {
  // Searching only the inside keeps the black of the frame from widening the box.
  const std::optional<Box> box = boundingBox(picture, kInside, isBlack);
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(*box, GetParam().letter);
  // Checks the table's boxes too: for node_x, 38 - 12 + 1 = 27.
  EXPECT_EQ(box->bottom - box->top + 1, 27) << "letters are 27 rows tall";
}

INSTANTIATE_TEST_SUITE_P(Nodes, NodePicture, testing::ValuesIn(kNodes),
                         [](const testing::TestParamInfo<NodeCase>& param) {
                           return std::string(pictureName(param.param.id));
                         });

TEST(NodePictures, ShareOneFramePixelForPixel) {
  const Bitmap x = carried(PictureId::node_x);
  const Bitmap y = carried(PictureId::node_y);
  const Bitmap z = carried(PictureId::node_z);
  for (int row = 0; row < 51; ++row) {
    for (int col = 0; col < 50; ++col) {
      if (inBox(kInside, col, row)) continue;
      // Compares exact channel values, not just black or white, so a difference in shade fails as
      // well. Both others are compared with node_x, which makes them equal to each other.
      EXPECT_EQ(channels(x.at(col, row)), channels(y.at(col, row))) << col << ", " << row;
      EXPECT_EQ(channels(x.at(col, row)), channels(z.at(col, row))) << col << ", " << row;
    }
  }
}

// Columns 2 to 46 are those of kInside. One column more on either side would take in the frame, at
// 1 or 47, and add a run or lengthen one.
std::vector<Span> letterRuns(const Bitmap& b, int y) {
  return blackRuns(b, y, 2, 46);
}

TEST(NodeLetterX, TwoStrokesSixAcrossCrossingInAWaist) {
  const Bitmap b = carried(PictureId::node_x);
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(letterRuns(b, 12), (std::vector<Span>{{15, 20}, {30, 35}}));
  EXPECT_EQ(letterRuns(b, 38), (std::vector<Span>{{14, 19}, {31, 36}}));

  // Stroke "\" runs from columns 15-20 to 31-36, stroke "/" from 30-35 to 14-19.
  int previousBackslash = 15;
  int previousSlash = 30;
  for (int y = 12; y <= 38; ++y) {
    const std::vector<Span> runs = letterRuns(b, y);
    // In the merged rows the strokes cannot be told apart, so the previous positions are kept and
    // row 29 is compared with row 19.
    if (y >= 20 && y <= 28) {
      ASSERT_EQ(runs.size(), 1u) << "the strokes merge in row " << y;
      continue;
    }
    ASSERT_EQ(runs.size(), 2u) << "row " << y;
    EXPECT_EQ(runs[0].length(), 6) << "row " << y;
    EXPECT_EQ(runs[1].length(), 6) << "row " << y;
    // Runs come from left to right, and the strokes change sides at the crossing. In row 12 the
    // "\" is the first run, at 15; in row 38 it is the second, at 31.
    const int backslash = y < 20 ? runs[0].first : runs[1].first;
    const int slash = y < 20 ? runs[1].first : runs[0].first;
    // Equality is allowed because the stroke moves 16 columns in 26 row steps, so some rows must
    // repeat a position.
    EXPECT_GE(backslash, previousBackslash) << "row " << y;
    EXPECT_LE(slash, previousSlash) << "row " << y;
    previousBackslash = backslash;
    previousSlash = slash;
  }
  // Two strokes of six columns that share one column span 11; in the waist they share five and
  // span 7.
  EXPECT_EQ(letterRuns(b, 20)[0].length(), 11);
  EXPECT_EQ(letterRuns(b, 28)[0].length(), 11);
  for (int y = 23; y <= 25; ++y) EXPECT_EQ(letterRuns(b, y)[0].length(), 7) << "row " << y;
  for (int y = 21; y <= 27; ++y) {
    const int width = letterRuns(b, y)[0].length();
    EXPECT_GE(width, 7) << "row " << y;
    EXPECT_LE(width, 11) << "row " << y;
  }
}

TEST(NodeLetterY, ArmsMeetAboveTheStem) {
  const Bitmap b = carried(PictureId::node_y);
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(letterRuns(b, 14), (std::vector<Span>{{14, 18}, {32, 36}}));
  // The 27 rows divide into 11 with two arms, 4 where the arms have joined, and 12 of stem.
  for (int y = 14; y <= 24; ++y) {
    const std::vector<Span> runs = letterRuns(b, y);
    ASSERT_EQ(runs.size(), 2u) << "two arms in row " << y;
    for (const Span& arm : runs) {
      EXPECT_GE(arm.length(), 5) << "row " << y;
      EXPECT_LE(arm.length(), 6) << "row " << y;
    }
  }
  for (int y = 25; y <= 28; ++y) EXPECT_EQ(letterRuns(b, y).size(), 1u) << "row " << y;
  EXPECT_EQ(letterRuns(b, 25)[0].length(), 11);
  for (int y = 29; y <= 40; ++y) {
    // Five columns centred on column 25, which is also the middle of the letter's box from 14 to
    // 36.
    EXPECT_EQ(letterRuns(b, y), (std::vector<Span>{{23, 27}})) << "stem, row " << y;
  }
}

TEST(NodeLetterZ, BarsJoinedByADiagonal) {
  const Bitmap b = carried(PictureId::node_z);
  ASSERT_FALSE(b.empty());
  // The 27 rows divide into 4 of top bar, 19 of diagonal and 4 of bottom bar.
  for (int y = 11; y <= 14; ++y) {
    EXPECT_EQ(letterRuns(b, y), (std::vector<Span>{{15, 33}})) << "top bar, row " << y;
  }
  EXPECT_EQ(letterRuns(b, 15), (std::vector<Span>{{28, 33}}));
  EXPECT_EQ(letterRuns(b, 33), (std::vector<Span>{{13, 18}}));
  // Starts at the left end of row 15, so the first comparison holds with equality.
  int previous = 28;
  for (int y = 15; y <= 33; ++y) {
    const std::vector<Span> runs = letterRuns(b, y);
    ASSERT_EQ(runs.size(), 1u) << "row " << y;
    EXPECT_GE(runs[0].length(), 5) << "row " << y;
    EXPECT_LE(runs[0].length(), 6) << "row " << y;
    // The left end moves from 28 to 13, 15 columns in 18 row steps, so it must stand still in some
    // rows; moving right is what fails.
    EXPECT_LE(runs[0].first, previous) << "the diagonal falls to the left, row " << y;
    previous = runs[0].first;
  }
  for (int y = 34; y <= 37; ++y) {
    // The bottom bar reaches past the top bar on both sides, and it alone touches column 34, the
    // right edge of the letter's box.
    EXPECT_EQ(letterRuns(b, y), (std::vector<Span>{{13, 34}})) << "bottom bar, row " << y;
  }
}

}  // namespace
}  // namespace avl::art
