// SPDX-License-Identifier: GPL-3.0-or-later

// The height labels: glyph boxes, 4-pixel strokes, the hyphen bar, the 1's stem and flag, the 2's
// foot, and "h-1" standing one row lower than the other two.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PictureTestSupport.h"

namespace avl::art {
namespace {

using namespace picture_test;

// These tests hold the three height labels to measured pixel positions. A table gives each picture
// the inclusive box of every glyph in it, and the parameterised fixture loads one picture per case
// and runs the shared checks: boxes filled, white elsewhere, no closed-in white, and the shape of
// the h. The plain tests after it load the pictures they need and measure the hyphen, the 1, the 2
// and the offsets between labels. Their column limits are written out to keep neighbouring glyphs
// apart, so moving a glyph means changing both the table and those numbers.
struct GlyphBox {
  std::string glyph;
  Box box;
};

struct LabelCase {
  PictureId id;
  std::vector<GlyphBox> glyphs;
};

const LabelCase kLabels[] = {
    {PictureId::label_h, {{"h", {22, 4, 34, 23}}}},
    {PictureId::label_h1,
     {{"h", {10, 5, 22, 24}}, {"-", {26, 16, 33, 19}}, {"1", {36, 5, 44, 24}}}},
    {PictureId::label_h2,
     {{"h", {10, 4, 22, 23}}, {"-", {26, 15, 33, 18}}, {"2", {35, 4, 47, 23}}}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LabelCase; failures then show the picture's name.
void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << pictureName(c.id);
}

class LabelPicture : public testing::TestWithParam<LabelCase> {
 protected:
  // GoogleTest builds a new fixture for each test and case, so the picture is loaded afresh every
  // time.
  Bitmap picture = carried(GetParam().id);

  // The reference points into the test parameter, not into a copy. A glyph the label lacks, such
  // as "-" in label_h, throws, which GoogleTest by default reports as a failure.
  const Box& boxOf(const std::string& glyph) const {
    for (const GlyphBox& g : GetParam().glyphs) {
      if (g.glyph == glyph) return g.box;
    }
    throw std::logic_error("no glyph " + glyph);
  }
};

TEST_P(LabelPicture, EachGlyphFillsItsBox) {
  // The size comes first, and fatally, because the boxes below are read at fixed coordinates.
  ASSERT_EQ(picture.width(), 55);
  ASSERT_EQ(picture.height(), 28);
  for (const GlyphBox& g : GetParam().glyphs) {
    // Equality means black touches all four sides of the box. A box without black gives an empty
    // optional, which equals no Box and fails too. Black beyond the box goes unseen here; the next
    // test covers it.
    EXPECT_EQ(boundingBox(picture, g.box, isBlack), g.box) << "glyph " << g.glyph;
  }
}

TEST_P(LabelPicture, NothingBlackOutsideTheGlyphs) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      bool inGlyph = false;
      for (const GlyphBox& g : GetParam().glyphs) {
        inGlyph |= x >= g.box.left && x <= g.box.right && y >= g.box.top && y <= g.box.bottom;
      }
      if (!inGlyph) {
        // Asks for pure white rather than "not black", so a grey pixel between the glyphs fails as
        // well.
        EXPECT_TRUE(isWhite(picture.at(x, y))) << "pixel (" << x << ", " << y << ")";
      }
    }
  }
}

TEST_P(LabelPicture, NoGlyphClosesInWhite) {
  // The search steps only up, down, left and right, so even black pixels touching at their corners
  // would cut off the space under the arch of the h.
  EXPECT_TRUE(enclosedWhite(picture).empty());
}

TEST_P(LabelPicture, HasStemArchAndLeg) {
  const Box& h = boxOf("h");
  EXPECT_EQ(h.right - h.left + 1, 13);
  EXPECT_EQ(h.bottom - h.top + 1, 20);
  // Stem 4 wide over all 20 rows, alone in the 5 rows above the arch.
  for (int y = h.top; y <= h.bottom; ++y) {
    // Limited to the columns of the h, so the hyphen is not counted: in label_h1 the h ends at
    // column 22 and the hyphen starts at 26.
    const std::vector<Span> runs = blackRuns(picture, y, h.left, h.right);
    ASSERT_FALSE(runs.empty()) << "row " << y;
    EXPECT_EQ(runs.front().first, h.left) << "row " << y;
    // In label_h1 the h starts at row 5, so rows 5 to 9 hold columns 10 to 13 and nothing else.
    if (y < h.top + 5) {
      EXPECT_EQ(runs, (std::vector<Span>{{h.left, h.left + 3}})) << "row " << y;
    }
  }
  // The arch's top lies 5 rows below the top of the stem.
  EXPECT_EQ(boundingBox(picture, {h.left + 4, h.top, h.right, h.bottom}, isBlack)->top, h.top + 5);
  // Below the arch: stem and right leg, both 4 wide, down to the last row.
  for (int y = h.top + 10; y <= h.bottom; ++y) {
    // In label_h this covers rows 14 to 23, with runs 22 to 25 and 31 to 34 and five columns
    // without black between them.
    EXPECT_EQ(blackRuns(picture, y, h.left, h.right),
              (std::vector<Span>{{h.left, h.left + 3}, {h.right - 3, h.right}}))
        << "row " << y;
  }
}

// The generator's result becomes part of the test name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Labels, LabelPicture, testing::ValuesIn(kLabels),
                         [](const testing::TestParamInfo<LabelCase>& param) {
                           return std::string(pictureName(param.param.id));
                         });

TEST(LabelHyphen, IsASolidEightByFourBar) {
  // Only the first pair spells out its type; the second braces take the type deduced from it.
  for (auto [id, top] : {std::pair{PictureId::label_h1, 16}, {PictureId::label_h2, 15}}) {
    const Bitmap b = carried(id);
    ASSERT_FALSE(b.empty());
    for (int y = top; y < top + 4; ++y) {
      // Columns 23 to 34 lie between the h, which ends at 22, and the digit, which starts at 35 or
      // later. Exactly one run, 26 to 33, means eight columns without a gap.
      EXPECT_EQ(blackRuns(b, y, 23, 34), (std::vector<Span>{{26, 33}}))
          << pictureName(id) << " row " << y;
    }
    EXPECT_TRUE(blackRuns(b, top - 1, 23, 34).empty()) << pictureName(id);
    EXPECT_TRUE(blackRuns(b, top + 4, 23, 34).empty()) << pictureName(id);
  }
}

TEST(LabelDigitOne, StemOnTheRightWithAFlagToTheLeft) {
  const Bitmap b = carried(PictureId::label_h1);
  ASSERT_FALSE(b.empty());
  for (int y = 5; y <= 24; ++y) {
    // Starting at column 35 leaves out the hyphen, which ends at 33.
    const std::vector<Span> runs = blackRuns(b, y, 35, 54);
    ASSERT_FALSE(runs.empty()) << "row " << y;
    EXPECT_EQ(runs.back().last, 44) << "stem, row " << y;
    // At least four columns wide; where the flag joins the stem, the run starts further left than
    // 41.
    EXPECT_LE(runs.back().first, 41) << "stem, row " << y;
  }
  // Below the flag the stem stands alone, columns 41 to 44.
  int stemOnlyFrom = 24;
  // Climbs from the bottom while the row above holds the bare stem, and stops at the first row
  // with some flag. Row 24 itself is not looked at here, which is why the next loop includes it.
  while (stemOnlyFrom > 5 &&
         blackRuns(b, stemOnlyFrom - 1, 35, 54) == std::vector<Span>{{41, 44}}) {
    --stemOnlyFrom;
  }
  for (int y = stemOnlyFrom; y <= 24; ++y) {
    EXPECT_EQ(blackRuns(b, y, 35, 54), (std::vector<Span>{{41, 44}})) << "row " << y;
  }
  // Together the two bounds give the flag 3 to 9 of the 20 rows and leave the bare stem 11 to 17.
  EXPECT_GE(stemOnlyFrom, 8) << "the flag hangs several rows down the stem";
  EXPECT_LE(stemOnlyFrom, 14) << "most of the stem stands alone";
  // The flag slopes down to the left from the top of the stem and reaches column 36.
  int previousLeft = 41;
  for (int y = 5; y < stemOnlyFrom; ++y) {
    // There is a first run to read, because the opening loop ends the test at an empty row.
    const int left = blackRuns(b, y, 35, 54).front().first;
    EXPECT_LE(left, previousLeft) << "row " << y;
    previousLeft = left;
  }
  EXPECT_EQ(boundingBox(b, {35, 5, 54, 24}, isBlack)->left, 36);
}

TEST(LabelDigitTwo, StandsOnAFootThreeRowsHigh) {
  const Bitmap b = carried(PictureId::label_h2);
  ASSERT_FALSE(b.empty());
  for (int y = 21; y <= 23; ++y) {
    const std::vector<Span> runs = blackRuns(b, y, 35, 54);
    ASSERT_EQ(runs.size(), 1u) << "row " << y;
    EXPECT_EQ(runs[0].first, 35) << "row " << y;
    // Starting at 35, a length of 12 or 13 puts the right end at column 46 or 47.
    EXPECT_GE(runs[0].length(), 12) << "row " << y;
    EXPECT_LE(runs[0].length(), 13) << "row " << y;
  }
  for (const Span& run : blackRuns(b, 20, 35, 54)) {
    EXPECT_LT(run.length(), 12) << "the foot is 3 rows high";
  }
}

TEST(LabelPictures, HyphenatedLabelOneStandsOneRowLower) {
  const Bitmap one = carried(PictureId::label_h1);
  const Bitmap two = carried(PictureId::label_h2);
  const Bitmap h = carried(PictureId::label_h);
  ASSERT_FALSE(one.empty() || two.empty() || h.empty());
  EXPECT_EQ(boundingBox(one, {0, 0, 54, 27}, isBlack)->top, 5);
  EXPECT_EQ(boundingBox(two, {0, 0, 54, 27}, isBlack)->top, 4);
  EXPECT_EQ(boundingBox(h, {0, 0, 54, 27}, isBlack)->top, 4);
  // The same h in all three labels: shifted one row down in "h-1", 12 columns right in "h".
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 13; ++x) {
      // Each h is read relative to its own box corner. The label with the 2 serves as reference
      // for both others, so their match with each other follows.
      EXPECT_EQ(isBlack(one.at(10 + x, 5 + y)), isBlack(two.at(10 + x, 4 + y))) << x << ", " << y;
      EXPECT_EQ(isBlack(h.at(22 + x, 4 + y)), isBlack(two.at(10 + x, 4 + y))) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace avl::art
