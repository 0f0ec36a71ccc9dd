// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/Session.h"
#include "board/Board.h"
#include "cases/MenuTree.h"
#include "support/FakeClock.h"
#include "support/InputScript.h"

namespace avl::app {
namespace {

using platform::FrameBuffer;
using platform::Rgb;
using namespace testing::input;

constexpr int kWidth = 900;
constexpr int kHeight = 680;

// The window's frame painted the plain way, independently of the board's painting code: the
// background, then every visible control in stacking order, each picture's pixels copied where
// they differ from its bottom-left pixel, the divider black.
FrameBuffer paintedByHand(const TForm1& form) {
  FrameBuffer frame(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) frame.row(y)[x] = FrameBuffer::word(platform::clBtnFace);
  const auto put = [&](std::int64_t x, std::int64_t y, Rgb c) {
    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight)
      frame.row(static_cast<int>(y))[x] = FrameBuffer::word(c);
  };
  for (const platform::TControl* control : form.Controls()) {
    if (!control->Visible) continue;
    const auto* image = dynamic_cast<const platform::TImage*>(control);
    const platform::Rect r = control->BoundsRect();
    if (!image) {
      for (std::int64_t y = r.top; y < r.bottom(); ++y)
        for (std::int64_t x = r.left; x < r.right(); ++x) put(x, y, platform::kBlack);
      continue;
    }
    const platform::Bitmap& pixels = image->Picture().bitmap();
    const Rgb seeThrough = pixels.at(0, pixels.height() - 1);
    for (int y = 0; y < pixels.height(); ++y)
      for (int x = 0; x < pixels.width(); ++x)
        if (pixels.at(x, y) != seeThrough) put(r.left + x, r.top + y, pixels.at(x, y));
  }
  return frame;
}

class ScaledPainting : public ::testing::Test {
 protected:
  ScaledPainting() {
    board.resizeClient(kWidth, kHeight);
    board.repaint();
  }
  void show() { board.repaint(); }
  // A drag of node X across other pieces and over the divider into the work area, then a case
  // and a turned edge.
  void stirUp() {
    play(board.input(),
         {Move{30, 35}, Press{Button::Left, 30, 35}, Move{90, 40}, Move{150, 130}, Move{60, 250},
          Move{184, 300}, Move{330, 210}, Move{301, 207}, Release{Button::Left, 301, 207}});
    show();
    board.choose(cases::menuItemNamed(board.form(), "Fall5331"));
    show();
    play(board.input(), {Move{560, 70}, Press{Button::Right, 560, 70}, Move{412, 130},
                         Press{Button::Left, 412, 130}, Move{20, 20}, Move{-30, 500},
                         Release{Button::Left, -30, 500}});
    show();
  }

  testing::FakeClock clock;
  Session board{clock};
};

// At scale 1 nothing changes: every frame holds exactly the pictures' own pixels.
TEST_F(ScaledPainting, AtScaleOneEveryFrameIsThePicturesOwnPixels) {
  EXPECT_EQ(board.frame(), paintedByHand(board.form())) << "start-up";
  board.choose(cases::menuItemNamed(board.form(), "Fall5331"));
  show();
  EXPECT_EQ(board.frame(), paintedByHand(board.form())) << "Fall 5.3.3";
  play(board.input(), {Move{520, 30}, Press{Button::Left, 520, 30}, Move{300, 200},
                       Release{Button::Left, 300, 200}});
  show();
  ASSERT_EQ(board.form().Knotenx->Left(), 280);
  EXPECT_EQ(board.frame(), paintedByHand(board.form())) << "after a drag";
  board.setScale(2);
  show();
  board.setScale(1);
  show();
  EXPECT_EQ(board.frame(), paintedByHand(board.form())) << "back from scale 2";
}

struct ScaleCase {
  const char* name;
  double scale;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << c.name;
}

// Below 1: a page fitted into a phone's screen (0.46 in portrait) or a tablet's.
const ScaleCase kScales[] = {
    {"phonePortrait", 0.46}, {"half", 0.5}, {"threeQuarters", 0.75}, {"oneAndAQuarter", 1.25},
    {"oneAndAHalf", 1.5},    {"two", 2},    {"twoAndAHalf", 2.5},    {"three", 3}};

class PaintedAtScale : public ScaledPainting, public ::testing::WithParamInterface<ScaleCase> {
 protected:
  PaintedAtScale() {
    board.setScale(GetParam().scale);
    show();
  }
  double s = GetParam().scale;
};

TEST_P(PaintedAtScale, TheFrameHasTheClientAreasDeviceSize) {
  EXPECT_EQ(board.frame().width(), static_cast<int>(std::ceil(kWidth * s)));
  EXPECT_EQ(board.frame().height(), static_cast<int>(std::ceil(kHeight * s)));
  board.resizeClient(844, 633);
  show();
  EXPECT_EQ(board.frame().width(), static_cast<int>(std::ceil(844 * s)));
}

TEST_P(PaintedAtScale, RepaintingOnlyWhatChangedGivesTheSameFrameAsPaintingAfresh) {
  EXPECT_EQ(board.frame(), board.freshFrame()) << "the first frame";
  stirUp();
  EXPECT_EQ(board.frame(), board.freshFrame());
  EXPECT_TRUE(board.repaint().empty()) << "nothing left to paint";
}

TEST_P(PaintedAtScale, PiecesLieOnTheirCornersTimesTheScale) {
  board.choose(cases::menuItemNamed(
      board.form(), "Balance01"));  // x at (500, 10), its frame's lower-left at (1, 49)
  show();
  const platform::DeviceScale& scale = board.scale();
  // The frame's foot, row 49 of the box, is one board pixel high: the device pixel through its
  // middle is mostly ink (wholly where the scale is whole). Below 1 that pixel is wider than
  // the foot is high: the foot still shows, at no less than half its share of the pixel.
  const int footMiddle = scale.position(10) + static_cast<int>(std::floor(49.5 * s));
  const int footLeft = scale.position(500) + static_cast<int>(std::ceil(10 * s));
  const Rgb foot = board.frame().pixel(footLeft, footMiddle);
  if (s >= 1) {
    EXPECT_LT(foot.r, platform::clBtnFace.r / 2);
  } else {
    EXPECT_LT(foot.r, platform::clBtnFace.r * (1 - s / 2));
  }
  if (s == std::floor(s)) {
    EXPECT_EQ(foot, platform::kBlack);
  }
  EXPECT_EQ(board.frame().pixel(footLeft, footMiddle + static_cast<int>(std::ceil(s)) + 1),
            platform::clBtnFace)
      << "below the box";
  // Inside the box the board shows through.
  EXPECT_EQ(board.frame().pixel(scale.position(500 + 25), scale.position(10 + 45)),
            platform::clBtnFace);
  // The divider, one board pixel wide, is as wide as the scale.
  const int dividerLeft = scale.position(184);
  EXPECT_EQ(board.frame().pixel(dividerLeft, scale.position(300)), platform::kBlack);
  EXPECT_EQ(board.frame().pixel(dividerLeft - 1, scale.position(300)), platform::clBtnFace);
  EXPECT_EQ(board.frame().pixel(dividerLeft + static_cast<int>(std::ceil(s)), scale.position(300)),
            platform::clBtnFace);
}

// A piece moved by one board pixel is drawn the same, one device step further: it never
// wobbles from rounding.
TEST_P(PaintedAtScale, APieceKeepsItsShapeWhileItMoves) {
  const platform::DeviceScale& scale = board.scale();
  const auto drawnAt = [&](int left) {
    board::placePiece(*board.form().Knotenx, left, 300);
    show();
    const int x0 = scale.position(left), y0 = scale.position(300);
    const int w = scale.extent(50), h = scale.extent(51);
    std::vector<std::uint32_t> pixels;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) pixels.push_back(board.frame().row(y)[x]);
    return pixels;
  };
  const auto first = drawnAt(401);
  for (int left = 402; left < 406; ++left) EXPECT_EQ(drawnAt(left), first) << left;
}

// A window that keeps the pixels itself: it paints areas on demand, in tiles of any size, into
// buffers of its own.
namespace {

// A device area painted as tiles of the given size, each into a buffer of its own size and put
// in place: every tile seam, in the middle of pieces too, must be invisible.
FrameBuffer paintedInTiles(const Session& board, int tileWidth, int tileHeight,
                           platform::Rect area) {
  FrameBuffer whole(area.width, area.height);
  FrameBuffer tile;
  for (int top = area.top; top < area.bottom(); top += tileHeight) {
    for (int left = area.left; left < area.right(); left += tileWidth) {
      const platform::Rect part =
          platform::Rect{left, top, tileWidth, tileHeight}.intersected(area);
      tile.resize(part.width, part.height);
      board.paintArea(tile, {left, top}, part);
      for (int y = 0; y < part.height; ++y)
        std::copy_n(tile.row(y), part.width, whole.row(top - area.top + y) + (left - area.left));
    }
  }
  return whole;
}

FrameBuffer paintedInTiles(const Session& board, int tileWidth, int tileHeight) {
  return paintedInTiles(board, tileWidth, tileHeight, board.deviceBounds());
}

}  // namespace

TEST_F(ScaledPainting, AtScaleOneAreasPaintedOnTheirOwnFitTogether) {
  stirUp();
  EXPECT_EQ(paintedInTiles(board, 97, 61), paintedByHand(board.form()));
}

TEST_P(PaintedAtScale, AreasPaintedOnTheirOwnFitTogetherIntoTheFreshFrame) {
  stirUp();
  const FrameBuffer fresh = board.freshFrame();
  EXPECT_EQ(paintedInTiles(board, 97, 61), fresh) << "tiles that cut through pieces";
  EXPECT_EQ(paintedInTiles(board, 512, 128), fresh) << "the window's own tiles";
  // Pixel by pixel around node Z's frame and the triangle and edges beside it.
  const platform::Rect around =
      board.scale().covering({120, 0, 90, 80}).intersected(board.deviceBounds());
  FrameBuffer freshAround(around.width, around.height);
  for (int y = 0; y < around.height; ++y)
    std::copy_n(fresh.row(around.top + y) + around.left, around.width, freshAround.row(y));
  EXPECT_EQ(paintedInTiles(board, 1, 1, around), freshAround) << "single pixels";
}

// The changed areas, painted on demand over what the window showed before, give what a fresh
// paint gives: they leave nothing stale, whatever moved, turned or came into view.
TEST_P(PaintedAtScale, TheChangedAreasAreAllAWindowNeedsToPaintAgain) {
  FrameBuffer shown = board.freshFrame();
  board.takeChangedAreas();
  const auto showChanges = [&] {
    shown.resize(board.deviceBounds().width, board.deviceBounds().height);
    for (const platform::Rect& area : board.takeChangedAreas())
      board.paintArea(shown, {0, 0}, area);
  };
  play(board.input(), {Move{30, 35}, Press{Button::Left, 30, 35}, Move{150, 130}, Move{330, 210},
                       Release{Button::Left, 330, 210}});
  showChanges();
  EXPECT_EQ(shown, board.freshFrame()) << "a drag across other pieces";
  board.choose(cases::menuItemNamed(board.form(), "Fall5331"));
  showChanges();
  EXPECT_EQ(shown, board.freshFrame()) << "a case";
  play(board.input(), {Move{560, 70}, Press{Button::Right, 560, 70}});
  showChanges();
  EXPECT_EQ(shown, board.freshFrame()) << "a turned edge";
  board.resizeClient(kWidth + 37, kHeight + 11);
  showChanges();
  EXPECT_EQ(shown, board.freshFrame()) << "a larger window";
  EXPECT_TRUE(board.takeChangedAreas().empty()) << "nothing left to paint";
}

INSTANTIATE_TEST_SUITE_P(ScaledPainting, PaintedAtScale, ::testing::ValuesIn(kScales),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace avl::app
