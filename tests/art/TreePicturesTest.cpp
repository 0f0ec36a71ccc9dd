// SPDX-License-Identifier: GPL-3.0-or-later

// The subtree triangles: fill, tips and base rows named pixel by pixel, smoothing of the sides
// (fill mixed with white) and of the lettering (fill mixed with black), the glyph boxes, no pure
// white inside a figure, and the symmetry of the figure.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "PictureTestSupport.h"

namespace avl::art {
namespace {

using namespace picture_test;

int channel(Rgb c, int i) {
  return i == 0 ? c.r : (i == 1 ? c.g : c.b);
}

struct GlyphBox {
  std::string glyph;
  Box box;
};

struct TreeCase {
  PictureId id;
  int width;
  int height;
  Rgb fill;
  std::vector<GlyphBox> glyphs;  // "h", "-", then the digit
  double stemWidth;
  std::set<int> fringeRows;  // rows below the base drawn in a named colour
};

const TreeCase kTrees[] = {
    {PictureId::tree_h1,
     96,
     108,
     {0, 135, 255},
     {{"h", {30, 76, 41, 94}}, {"-", {46, 87, 52, 89}}, {"1", {55, 76, 63, 94}}},
     3.5,
     {104, 105}},
    {PictureId::tree_h2,
     84,
     90,
     {255, 0, 0},
     {{"h", {20, 61, 31, 79}}, {"-", {36, 72, 42, 74}}, {"2", {44, 61, 55, 79}}},
     3.5,
     {87}},
    {PictureId::tree_h3,
     73,
     70,
     {0, 255, 0},
     {{"h", {17, 43, 28, 61}}, {"-", {33, 54, 39, 56}}, {"3", {41, 43, 52, 61}}},
     3.5,
     {67}},
    {PictureId::tree_h4,
     59,
     57,
     {255, 0, 255},
     {{"h", {14, 29, 24, 44}}, {"-", {27, 38, 33, 40}}, {"4", {34, 29, 45, 44}}},
     3.0,
     {}},
};

void PrintTo(const TreeCase& c, std::ostream* os) {
  *os << pictureName(c.id);
}

std::string treeName(const testing::TestParamInfo<TreeCase>& param) {
  return std::string(pictureName(param.param.id));
}

// Reads the kinds of pixel off a triangle picture.
class TreeColours {
 public:
  explicit TreeColours(Rgb fill) : fill_(fill) {
    for (int i = 0; i < 3; ++i) {
      if (channel(fill, i) == 255) inkChannel_ = i;
    }
  }

  bool isFill(Rgb c) const { return c == fill_; }

  // The lettering is the only thing that darkens the fill's full channel.
  bool isInk(Rgb c) const { return channel(c, inkChannel_) < 255; }

  // Share of black in a letter pixel, measured on the fill's full channel.
  double ink(Rgb c) const { return (255.0 - channel(c, inkChannel_)) / 255.0; }

  // Fill mixed with white: every channel lies between the fill and white, and all channels have
  // moved the same share of the way (within rounding).
  bool isWhiteMix(Rgb c) const {
    if (isWhite(c) || isFill(c)) return false;
    std::optional<double> share;
    for (int i = 0; i < 3; ++i) {
      const int room = 255 - channel(fill_, i);
      const int moved = 255 - channel(c, i);
      if (room == 0) {
        if (moved != 0) return false;
        continue;
      }
      if (moved < 0 || moved > room) return false;
      const double s = static_cast<double>(moved) / room;
      if (share && std::abs(*share - s) > 1.0 / room + 1.0 / 255) return false;
      share = s;
    }
    return true;
  }

  // Fill mixed with black: every channel lies between black and the fill, in proportion.
  bool isBlackMix(Rgb c) const {
    std::optional<double> share;
    for (int i = 0; i < 3; ++i) {
      const int full = channel(fill_, i);
      const int value = channel(c, i);
      if (full == 0) {
        if (value != 0) return false;
        continue;
      }
      if (value > full) return false;
      const double s = static_cast<double>(value) / full;
      if (share && std::abs(*share - s) > 1.0 / full + 1.0 / 255) return false;
      share = s;
    }
    return true;
  }

 private:
  Rgb fill_;
  int inkChannel_ = 0;
};

class TreePicture : public testing::TestWithParam<TreeCase> {
 protected:
  const TreeCase& tree = GetParam();
  Bitmap picture = carried(tree.id);
  TreeColours colours{tree.fill};

  const Box& boxOf(const std::string& glyph) const {
    for (const GlyphBox& g : tree.glyphs) {
      if (g.glyph == glyph) return g.box;
    }
    throw std::logic_error("no glyph " + glyph);
  }

  std::vector<int> figureRows() const {
    std::vector<int> rows;
    for (int y = 0; y < picture.height(); ++y) {
      if (nonWhiteSpan(picture, y) && !tree.fringeRows.count(y)) rows.push_back(y);
    }
    return rows;
  }
};

TEST_P(TreePicture, FillIsTheFiguresMainColour) {
  ASSERT_EQ(picture.width(), tree.width);
  ASSERT_EQ(picture.height(), tree.height);
  std::map<std::array<int, 3>, int> counts;
  int figure = 0;
  for (const Rgb& c : picture.pixels()) {
    if (isWhite(c)) continue;
    ++counts[channels(c)];
    ++figure;
  }
  ASSERT_GT(figure, 0);
  EXPECT_GT(counts[channels(tree.fill)], figure * 6 / 10) << "fill pixels of " << figure;
}

TEST_P(TreePicture, NoPureWhiteInsideTheFigure) {
  EXPECT_TRUE(enclosedWhite(picture).empty());
  // Each row of the figure is one unbroken run.
  for (int y = 0; y < picture.height(); ++y) {
    const std::optional<Span> span = nonWhiteSpan(picture, y);
    if (!span) continue;
    for (int x = span->first; x <= span->last; ++x) {
      EXPECT_FALSE(isWhite(picture.at(x, y))) << "pixel (" << x << ", " << y << ")";
    }
  }
}

TEST_P(TreePicture, SymmetricAboutAVerticalAxisWithinOneAndAHalfPixels) {
  double lowest = 1e9;
  double highest = -1e9;
  for (int y : figureRows()) {
    const Span span = *nonWhiteSpan(picture, y);
    const double middle = (span.first + span.last) / 2.0;
    lowest = std::min(lowest, middle);
    highest = std::max(highest, middle);
  }
  EXPECT_LE(highest - lowest, 3.0) << "row middles from " << lowest << " to " << highest;
}

TEST_P(TreePicture, SidesAreTheFillMixedWithWhite) {
  int rows = 0;
  int smoothLeft = 0;
  int smoothRight = 0;
  for (int y : figureRows()) {
    const Span span = *nonWhiteSpan(picture, y);
    ++rows;
    smoothLeft += colours.isWhiteMix(picture.at(span.first, y)) ? 1 : 0;
    smoothRight += colours.isWhiteMix(picture.at(span.last, y)) ? 1 : 0;
  }
  // The sides meet the white through mixes in nearly every row; only where the picture's border
  // or a cut ends a row does the fill reach its last pixel.
  EXPECT_GE(smoothLeft, rows * 3 / 4);
  EXPECT_GE(smoothRight, rows * 3 / 4);
}

TEST_P(TreePicture, EveryOtherColourIsASmoothingMix) {
  // Outside the lettering a pixel is white, the fill or the fill mixed with white; the blue
  // triangle alone also has a faint halo of near-fill blues, and the base rows are named below.
  int halo = 0;
  int off = 0;
  for (int y = 0; y < picture.height(); ++y) {
    if (tree.fringeRows.count(y)) continue;
    for (int x = 0; x < picture.width(); ++x) {
      const Rgb c = picture.at(x, y);
      if (isWhite(c) || colours.isFill(c) || colours.isInk(c) || colours.isWhiteMix(c)) continue;
      if (c.r == 0 && c.b == 255 && c.g >= 110 && c.g <= 157) {
        ++halo;
      } else {
        ++off;
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << c.r << ", " << c.g << ", "
                      << c.b;
      }
    }
  }
  EXPECT_EQ(off, 0);
  if (tree.id == PictureId::tree_h1) {
    EXPECT_GE(halo, 240) << "a faint halo of about 480 pixels";
    EXPECT_LE(halo, 960) << "a faint halo of about 480 pixels";
  } else {
    EXPECT_LE(halo, 60) << "at most a few dozen pixels differ from the fill";
  }
}

TEST_P(TreePicture, LightestMixesAreBarelyOffWhite) {
  int lightest = 255 * 3;
  for (const Rgb& c : picture.pixels()) {
    if (!colours.isWhiteMix(c)) continue;
    lightest = std::min(lightest, 3 * 255 - c.r - c.g - c.b);
  }
  EXPECT_GE(lightest, 1);
  EXPECT_LE(lightest, 6) << "differs from white by 1 to 3 per channel";
}

TEST_P(TreePicture, LettersFillTheirBoxes) {
  for (const GlyphBox& g : tree.glyphs) {
    EXPECT_EQ(boundingBox(picture, g.box, [&](Rgb c) { return colours.isInk(c); }), g.box)
        << "glyph " << g.glyph;
  }
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (!colours.isInk(picture.at(x, y))) continue;
      bool inGlyph = false;
      for (const GlyphBox& g : tree.glyphs) {
        inGlyph |= x >= g.box.left && x <= g.box.right && y >= g.box.top && y <= g.box.bottom;
      }
      EXPECT_TRUE(inGlyph) << "ink at (" << x << ", " << y << ")";
    }
  }
}

TEST_P(TreePicture, GlyphSizes) {
  const bool small = tree.id == PictureId::tree_h4;
  const int rows = small ? 16 : 19;
  const Box& h = boxOf("h");
  EXPECT_EQ(h.right - h.left + 1, small ? 11 : 12);
  EXPECT_EQ(h.bottom - h.top + 1, rows);
  const Box& digit = tree.glyphs[2].box;
  EXPECT_EQ(digit.right - digit.left + 1, tree.glyphs[2].glyph == "1" ? 9 : 12);
  EXPECT_EQ(digit.bottom - digit.top + 1, rows);
  const Box& hyphen = boxOf("-");
  EXPECT_EQ(hyphen.right - hyphen.left + 1, 7);
  EXPECT_EQ(hyphen.bottom - hyphen.top + 1, 3);
}

TEST_P(TreePicture, LettersAreTheFillMixedWithBlack) {
  int black = 0;
  int mixed = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Rgb c = picture.at(x, y);
      if (!colours.isInk(c)) continue;
      EXPECT_TRUE(colours.isBlackMix(c))
          << "pixel (" << x << ", " << y << ") is " << c.r << ", " << c.g << ", " << c.b;
      (isBlack(c) ? black : mixed) += 1;
    }
  }
  EXPECT_GT(black, 100) << "solid strokes";
  EXPECT_GT(mixed, 40) << "smoothed edges";
}

TEST_P(TreePicture, HyphenIsASolidBar) {
  const Box& hyphen = boxOf("-");
  for (int y = hyphen.top; y <= hyphen.bottom; ++y) {
    for (int x = hyphen.left; x <= hyphen.right; ++x) {
      EXPECT_TRUE(isBlack(picture.at(x, y))) << "pixel (" << x << ", " << y << ")";
    }
  }
}

TEST_P(TreePicture, StemAndLegOfTheHHaveTheStrokeWidth) {
  // Below the arch, the ink across the stem's columns and across the leg's columns adds up to the
  // stroke width.
  const Box& h = boxOf("h");
  for (int y = h.bottom - 5; y <= h.bottom; ++y) {
    double stem = 0;
    double leg = 0;
    for (int x = h.left; x <= h.left + 4; ++x) stem += colours.ink(picture.at(x, y));
    for (int x = h.right - 4; x <= h.right; ++x) leg += colours.ink(picture.at(x, y));
    EXPECT_NEAR(stem, tree.stemWidth, 0.25) << "stem, row " << y;
    EXPECT_NEAR(leg, tree.stemWidth, 0.25) << "leg, row " << y;
    for (int x = h.left + 5; x <= h.right - 5; ++x) {
      EXPECT_TRUE(colours.isFill(picture.at(x, y)) || !colours.isInk(picture.at(x, y)))
          << "between stem and leg, pixel (" << x << ", " << y << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Trees, TreePicture, testing::ValuesIn(kTrees), treeName);

// Rows of the figures named pixel for pixel: the tips, the last full rows, the base lines below
// them and the white rows under the figures.
struct RowFact {
  PictureId id;
  int row;
  std::optional<Span> nonWhite;    // none: the row is white
  std::set<int> fillColumns = {};  // tip rows: exactly these columns hold the pure fill
  std::optional<Rgb> colour = {};  // every non-white pixel of the row has this colour
};

const RowFact kRowFacts[] = {
    {PictureId::tree_h1, 0, Span{45, 49}, {47}},
    {PictureId::tree_h1, 103, Span{0, 95}},
    {PictureId::tree_h1, 104, Span{0, 95}, {}, Rgb{143, 200, 255}},
    {PictureId::tree_h1, 105, Span{92, 94}},
    {PictureId::tree_h1, 106, std::nullopt},
    {PictureId::tree_h1, 107, std::nullopt},
    {PictureId::tree_h2, 0, Span{40, 43}, {41, 42}},
    {PictureId::tree_h2, 86, Span{0, 83}},
    {PictureId::tree_h2, 87, Span{1, 82}, {}, Rgb{255, 229, 229}},
    {PictureId::tree_h2, 88, std::nullopt},
    {PictureId::tree_h2, 89, std::nullopt},
    {PictureId::tree_h3, 0, std::nullopt},
    {PictureId::tree_h3, 1, std::nullopt},
    {PictureId::tree_h3, 2, Span{33, 35}, {34}},
    {PictureId::tree_h3, 65, Span{3, 68}},
    {PictureId::tree_h3, 66, Span{3, 68}},
    {PictureId::tree_h3, 67, Span{4, 68}, {}, Rgb{8, 255, 8}},
    {PictureId::tree_h3, 68, std::nullopt},
    {PictureId::tree_h3, 69, std::nullopt},
    {PictureId::tree_h4, 0, Span{29, 31}, {30}},
    {PictureId::tree_h4, 54, Span{1, 57}},
    {PictureId::tree_h4, 55, Span{1, 57}},
    {PictureId::tree_h4, 56, std::nullopt},
};

void PrintTo(const RowFact& f, std::ostream* os) {
  *os << pictureName(f.id) << " row " << f.row;
}

Rgb fillOf(PictureId id) {
  for (const TreeCase& tree : kTrees) {
    if (tree.id == id) return tree.fill;
  }
  return platform::kWhite;
}

class TreeRow : public testing::TestWithParam<RowFact> {};

TEST_P(TreeRow, MatchesItsNamedPixels) {
  const RowFact& fact = GetParam();
  const Bitmap picture = carried(fact.id);
  ASSERT_LT(fact.row, picture.height());
  EXPECT_EQ(nonWhiteSpan(picture, fact.row), fact.nonWhite);
  if (!fact.nonWhite) return;
  for (int x = fact.nonWhite->first; x <= fact.nonWhite->last; ++x) {
    const Rgb c = picture.at(x, fact.row);
    EXPECT_FALSE(isWhite(c)) << "column " << x;
    if (!fact.fillColumns.empty()) {
      EXPECT_EQ(TreeColours(fillOf(fact.id)).isFill(c), fact.fillColumns.count(x) == 1)
          << "column " << x;
    }
    if (fact.colour) {
      EXPECT_EQ(channels(c), channels(*fact.colour)) << "column " << x;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(NamedRows, TreeRow, testing::ValuesIn(kRowFacts),
                         [](const testing::TestParamInfo<RowFact>& param) {
                           return std::string(pictureName(param.param.id)) + "Row" +
                                  std::to_string(param.param.row);
                         });

TEST(TreeH1, RowAboveTheBaseIsMostlyTheDarkerHalo) {
  const Bitmap b = carried(PictureId::tree_h1);
  ASSERT_FALSE(b.empty());
  int halo = 0;
  for (int x = 0; x < 96; ++x) halo += channels(b.at(x, 103)) == Channels{0, 127, 255} ? 1 : 0;
  EXPECT_GT(halo, 96 * 9 / 10);
}

TEST(TreeH1, PixelsBelowTheBaseLineAreFaint) {
  const Bitmap b = carried(PictureId::tree_h1);
  ASSERT_FALSE(b.empty());
  const TreeColours colours({0, 135, 255});
  for (int x = 92; x <= 94; ++x) {
    const Rgb c = b.at(x, 105);
    EXPECT_TRUE(colours.isWhiteMix(c)) << "column " << x;
    EXPECT_GE(c.r, 230) << "column " << x;
  }
}

TEST(TreeH1, TipIsTheFillMixedWithWhite) {
  const Bitmap b = carried(PictureId::tree_h1);
  ASSERT_FALSE(b.empty());
  const TreeColours colours({0, 135, 255});
  for (int x : {45, 46, 48, 49}) EXPECT_TRUE(colours.isWhiteMix(b.at(x, 0))) << "column " << x;
}

TEST(TreeH3, StandsClearOfTheSides) {
  const Bitmap b = carried(PictureId::tree_h3);
  ASSERT_FALSE(b.empty());
  for (int y = 0; y < 70; ++y) {
    for (int x : {0, 1, 2, 69, 70, 71, 72}) {
      EXPECT_TRUE(isWhite(b.at(x, y))) << "pixel (" << x << ", " << y << ")";
    }
  }
}

TEST(TreeH4, HyphenTouchesTheCrossbarOfTheFour) {
  const Bitmap b = carried(PictureId::tree_h4);
  ASSERT_FALSE(b.empty());
  for (int y = 38; y <= 40; ++y) {
    EXPECT_TRUE(isBlack(b.at(33, y))) << "hyphen, row " << y;
    EXPECT_TRUE(isBlack(b.at(34, y))) << "crossbar, row " << y;
  }
}

TEST(TreeH4, TopOfTheHTouchesTheLeftSide) {
  const Bitmap b = carried(PictureId::tree_h4);
  ASSERT_FALSE(b.empty());
  const TreeColours colours({255, 0, 255});
  EXPECT_TRUE(colours.isInk(b.at(14, 29)));
  EXPECT_TRUE(colours.isWhiteMix(b.at(13, 29))) << "the side passes just left of the h";
}

}  // namespace
}  // namespace avl::art
