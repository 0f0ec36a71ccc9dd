// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/Session.h"
#include "app/Snapshot.h"
#include "board/Board.h"
#include "board/BoardGeometry.h"
#include "board/StoredDescription.h"
#include "cases/Catalogue.h"
#include "cases/MenuTree.h"
#include "support/FakeClock.h"
#include "support/ScopedLanguage.h"

namespace avl::app {
namespace {

using platform::Rect;
using platform::Rgb;

// Checks the still pictures of a layout, which are made without a window from a menu caption, a
// scale and an area: layoutPicture gives pixels, layoutDrawing gives SVG text, and both give
// nothing for a caption they don't know. The pixels are compared with sources of their own: the
// frame of a session showing the same case, the whole layout against its cut-out, and the pieces'
// bitmaps at the places in the case's table. The drawings are checked as text, by searching for
// the parts they must hold.
struct SizeCase {
  const char* name;
  double scale;
  Rect area;
  int width;
  int height;
};

TEST(Snapshot, APictureCoversTheAreaAtTheScale) {
  // Fractional sizes round up: 633 * 1.5 = 949.5 gives 950 rows. The work area starts at column
  // 185, so it is 844 - 185 = 659 wide, and at 1.5 its 988.5 columns become 989.
  const SizeCase cases[] = {
      {"layout at 1", 1, board::kLayoutArea, 844, 633},
      {"layout at 1.5", 1.5, board::kLayoutArea, 1266, 950},
      {"layout at 3", 3, board::kLayoutArea, 2532, 1899},
      {"work area at 1", 1, board::kWorkArea, 659, 633},
      {"work area at 1.5", 1.5, board::kWorkArea, 989, 950},
      {"work area at 2", 2, board::kWorkArea, 1318, 1266},
  };
  for (const SizeCase& c : cases) {
    const auto picture = layoutPicture("Fall 1", c.scale, c.area);
    ASSERT_TRUE(picture) << c.name;
    EXPECT_EQ(picture->width(), c.width) << c.name;
    EXPECT_EQ(picture->height(), c.height) << c.name;
  }
}

TEST(Snapshot, OnlyAMenuCommandsCaptionLaysOutAPicture) {
  // Captions match exactly, including upper and lower case. Balance01 is the name of a menu item,
  // by which the form finds it, and not its caption.
  for (const char* caption : {"Fall 6", "fall 1", "", "Balance01"}) {
    EXPECT_FALSE(layoutPicture(caption, 1, board::kLayoutArea)) << caption;
    EXPECT_FALSE(layoutDrawing(caption, 1, board::kLayoutArea)) << caption;
  }
  EXPECT_TRUE(layoutPicture("Grundstellung", 1, board::kLayoutArea));
  EXPECT_TRUE(layoutDrawing("Fall 5.3.3", 2, board::kWorkArea));
}

// A command's English caption gives the same picture, in either language of the board; the
// drawing takes its title as given.
TEST(Snapshot, TheEnglishCaptionGivesTheSameLayout) {
  for (const bool english : {false, true}) {
    // Declared inside the loop, so the English setting lives no longer than its own round; the
    // first round runs without one.
    std::optional<testing::ScopedLanguage> language;
    if (english) language.emplace(text::Language::English);
    const auto byGerman = layoutPicture("Fall 4.3.2", 1.5, board::kWorkArea);
    const auto byEnglish = layoutPicture("Case 4.3.2", 1.5, board::kWorkArea);
    // A different case as a counter-check: without it, pictures that ignored the caption
    // altogether would pass as equal.
    const auto otherCase = layoutPicture("Case 4.3.1", 1.5, board::kWorkArea);
    ASSERT_TRUE(byGerman && byEnglish && otherCase);
    EXPECT_TRUE(*byGerman == *byEnglish) << english;
    EXPECT_FALSE(*otherCase == *byEnglish) << english;
  }
  const auto english = layoutDrawing("Home Position", 1, board::kLayoutArea);
  auto german = layoutDrawing("Grundstellung", 1, board::kLayoutArea);
  ASSERT_TRUE(english && german);
  const std::string title = "<title>Grundstellung</title>";
  // Must hold before the replacement below, since std::string::replace throws when given npos as
  // its position.
  ASSERT_NE(german->find(title), std::string::npos);
  german->replace(german->find(title), title.size(), "<title>Home Position</title>");
  EXPECT_EQ(*english, *german) << "the same drawing under the title it was asked by";
}

// At scale 1 the picture is the window's own pixels.
TEST(Snapshot, AtScaleOneThePictureIsWhatTheWindowShows) {
  testing::FakeClock clock;
  Session window(clock);
  // Larger than the 844 x 633 layout, so each pixel of the picture has its counterpart in the
  // window at the same coordinates.
  window.resizeClient(900, 680);
  // The window finds the case by its menu item's name, Fall4331, the picture by its caption, Fall
  // 4.3.3; both mean the same case.
  window.choose(cases::menuItemNamed(window.form(), "Fall4331"));
  // The frame is read below, and it shows the chosen case only once it has been repainted.
  window.repaint();
  const auto picture = layoutPicture("Fall 4.3.3", 1, board::kLayoutArea);
  ASSERT_TRUE(picture);
  for (int y = 0; y < picture->height(); ++y)
    for (int x = 0; x < picture->width(); ++x)
      ASSERT_EQ(picture->pixel(x, y), window.frame().pixel(x, y)) << x << "," << y;
}

TEST(Snapshot, TheWorkAreaIsThePartRightOfTheDivider) {
  for (const double scale : {1.0, 1.5, 2.0}) {
    const auto whole = layoutPicture("Fall 5.3.1", scale, board::kLayoutArea);
    const auto work = layoutPicture("Fall 5.3.1", scale, board::kWorkArea);
    ASSERT_TRUE(whole && work);
    // The cut starts at the device column that holds the start of board column 185. At 1.5 that is
    // floor(277.5) = 277, a column shared with board column 184, and the width is 1266 - 277 =
    // 989.
    const auto left = static_cast<int>(std::floor(185 * scale));
    ASSERT_EQ(work->width(), whole->width() - left) << scale;
    // A sparse grid of samples is compared, every seventh row and every third column. Rows need no
    // offset, as both areas start at the top.
    for (int y = 0; y < work->height(); y += 7)
      for (int x = 0; x < work->width(); x += 3)
        ASSERT_EQ(work->pixel(x, y), whole->pixel(left + x, y)) << scale << ": " << x << "," << y;
  }
}

// Each case's pieces lie where its table puts them: every solid spot of a placed piece's picture
// (a pixel whose neighbours all share its colour, not see-through, and not under a piece higher
// in the stacking order) shows in the picture at that place times the scale.
class CaseInPicture : public ::testing::TestWithParam<cases::Case> {};

TEST_P(CaseInPicture, ThePiecesLieWhereTheTablePutsThem) {
  const cases::Case& c = GetParam();
  testing::FakeClock clock;
  Session board(clock);
  // The case is never chosen on this board. The form only lends its pictures and sizes, while the
  // positions come from the case's table.
  const TForm1& form = board.form();
  // At whole scales each device pixel lies inside a single board pixel, so its colour can be
  // compared exactly.
  for (const double scale : {1.0, 2.0, 3.0}) {
    const auto picture = layoutPicture(c.caption, scale, board::kLayoutArea);
    ASSERT_TRUE(picture);
    int checked = 0;
    for (const board::Placement& placement : c.table) {
      const platform::TImage& piece = board::image(form, placement.piece);
      // Its picture as the case leaves it: an edge turned as the table says.
      const platform::TImage& source = !placement.orientation ? piece
                                       : *placement.orientation == board::Orientation::LeaningLeft
                                           ? *form.holz_links
                                           : *form.holz_rechts;
      const platform::Bitmap& pixels = source.Picture().bitmap();
      // Starting at 1 and stopping one short of the last row keeps the neighbours read below
      // inside the bitmap; the columns do the same. Every second pixel is enough of a sample.
      for (int y = 1; y + 1 < pixels.height(); y += 2) {
        for (int x = 1; x + 1 < pixels.width(); x += 2) {
          const Rgb colour = pixels.at(x, y);
          // Exact white is see-through, so whatever lies beneath shows there instead.
          if (colour == platform::kWhite) continue;
          // Looks at the 3 x 3 block around the pixel. Spots at an outline are left out, where
          // scaling may mix neighbouring colours.
          bool solid = true;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) solid = solid && pixels.at(x + dx, y + dy) == colour;
          if (!solid) continue;
          const platform::Point at{placement.left + x, placement.top + y};
          bool covered = false;
          // A spot counts as covered if it lies anywhere in the box of a higher piece, even where
          // that piece is see-through. This drops some spots that do show, but none hidden by a
          // higher piece of the table is compared. The <= also passes over the piece itself.
          for (const board::Placement& other : c.table) {
            if (board::stackingIndex(other.piece) <= board::stackingIndex(placement.piece))
              continue;
            const platform::TControl& above = board::control(form, other.piece);
            covered =
                covered || Rect{other.left, other.top, above.Width(), above.Height()}.contains(at);
          }
          // Pieces may reach beyond the layout area, and the picture has no pixels there.
          if (covered || !Rect{0, 0, 844, 633}.contains(at)) continue;
          // Aims at the middle of the board pixel. At scale 3, column 500 covers device columns
          // 1500 to 1502, and floor(500.5 * 3) = 1501 is the middle one.
          const auto dx = static_cast<int>(std::floor((at.x + 0.5) * scale));
          const auto dy = static_cast<int>(std::floor((at.y + 0.5) * scale));
          ASSERT_EQ(picture->pixel(dx, dy), colour)
              << c.caption << " at " << scale << ": " << board::storedControl(placement.piece).name
              << " pixel " << x << "," << y;
          ++checked;
        }
      }
    }
    // Guards against an empty pass: if the filters above dropped nearly every spot, the
    // comparisons would prove nothing.
    EXPECT_GT(checked, 100) << c.caption;
  }
}

// The item serves as the test's name because a caption has spaces and dots, which GoogleTest
// doesn't accept there.
INSTANTIATE_TEST_SUITE_P(Snapshot, CaseInPicture, ::testing::ValuesIn(cases::kCatalogue),
                         [](const auto& param) { return std::string(param.param.item); });

TEST(Snapshot, TheDrawingIsTheAreaInBoardPixelsAtTheScaledSize) {
  const auto drawing = layoutDrawing("Fall 4.3.1", 2, board::kWorkArea);
  ASSERT_TRUE(drawing);
  // rfind with position 0 can match only at the very start, so this checks how the text begins.
  EXPECT_EQ(drawing->rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
  // The scale enters only the outer size, 659 * 2 = 1318 by 633 * 2 = 1266. The viewBox stays in
  // board pixels and starts at column 185, so pieces keep their board coordinates, such as x 500
  // and y 10.
  EXPECT_NE(drawing->find("width=\"1318\" height=\"1266\" viewBox=\"185 0 659 633\""),
            std::string::npos);
  EXPECT_NE(drawing->find("<title>Fall 4.3.1</title>"), std::string::npos);
  // The background, the case's pieces in their colours.
  for (const char* part : {"fill=\"#f0f0f0\"", "fill=\"#00ff00\"", "fill=\"#ff00ff\"",
                           "fill=\"#000000\"", "x=\"500\" y=\"10\""})
    EXPECT_NE(drawing->find(part), std::string::npos) << part;
  EXPECT_EQ(drawing->find(','), std::string::npos) << "numbers with a point, never a comma";
}

TEST(Snapshot, EachPictureIsDrawnOnceAndUsedByEveryPieceThatShowsIt) {
  const auto drawing = layoutDrawing("Grundstellung", 1, board::kLayoutArea);
  ASSERT_TRUE(drawing);
  // Counts how often a text occurs, searching on from one character after each hit until find
  // returns npos.
  const auto count = [&](const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = drawing->find(text); at != std::string::npos;
         at = drawing->find(text, at + 1))
      ++n;
    return n;
  };
  // Eleven pictures show on the palette (no edge leans right), and all 26 pieces.
  EXPECT_EQ(count("<g id="), 11u);
  // Each piece refers to a shared picture, so there are more uses than definitions: 26 against 11.
  EXPECT_EQ(count("<use "), 26u);
}

}  // namespace
}  // namespace avl::app
