// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "host/HostFixture.h"
#include "host/WindowPlacement.h"
#include "platform/Geometry.h"

namespace avl::host {
namespace {

// Checks where the host window goes on a screen, how large its client area becomes, and that the
// board widget shows the core's frame at every size tried. The first two tests feed plain numbers
// to centredCorner and clientSizeFor. The HostTest ones use the fixture's live window, so they
// depend on the actual screen, its scale and the menu bar's height. Expected sizes rest on an
// outer window of 900 x 700 and a board of at least 844 x 633.
TEST(WindowPlacementTest, CentredOnTheScreenRoundedDownNeverNegative) {
  struct Case {
    QRect screen;
    QPoint corner;
  };
  // Half of what 900 x 700 leaves free, added to the screen's own origin: (1025 - 900) / 2 gives
  // 62, a screen 899 wide gives 0 instead of -1, and a second screen starting at 1920 gives 1920 +
  // 62 = 1982.
  const Case cases[] = {
      {{0, 0, 1024, 768}, {62, 34}}, {{0, 0, 1920, 1080}, {510, 190}},
      {{0, 0, 1025, 769}, {62, 34}}, {{0, 0, 800, 600}, {0, 0}},
      {{0, 0, 899, 1000}, {0, 150}}, {{1920, 0, 1024, 768}, {1982, 34}},
  };
  for (const Case& c : cases) EXPECT_EQ(centredCorner(c.screen), c.corner) << c.screen.width();
}

TEST(WindowPlacementTest, TheClientSizeMakesTheOuterSizeButKeepsTheBoardsMinimum) {
  EXPECT_EQ(clientSizeFor(QMargins(), 0), QSize(900, 700));
  EXPECT_EQ(clientSizeFor(QMargins(1, 20, 1, 5), 23), QSize(898, 675));
  // A huge frame would squeeze the board below what the layouts need.
  EXPECT_EQ(clientSizeFor(QMargins(40, 60, 40, 20), 25), QSize(844, 658));
}

TEST_F(HostTest, TheWindowCarriesTheCaptionAndIsCentred) {
  EXPECT_EQ(window.windowTitle(),
            QString::fromUtf8("AVL-B\xC3\xA4ume - lokale Betrachtung bei Korrekturoperationen"));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(window.frameGeometry().topLeft(), centredCorner(screen));
  EXPECT_NE(window.frameGeometry().topLeft(), QPoint(195, 191));
  EXPECT_FALSE(window.menuBar()->isNativeMenuBar());
}

TEST_F(HostTest, TheBoardBelowTheMenuBarShowsAtLeastTheWholeLayoutArea) {
  EXPECT_GE(boardWidget().width(), 844);
  EXPECT_GE(boardWidget().height(), 633);
  // QRect::bottom() is the last row inside the bar, hence the + 1.
  EXPECT_EQ(boardWidget().mapTo(&window, QPoint(0, 0)).y(),
            window.menuBar()->geometry().bottom() + 1);
}

TEST_F(HostTest, TheBoardShowsExactlyTheCoresFrame) {
  const QImage image = shown();
  ASSERT_EQ(image.size(), QSize(core.deviceBounds().width, core.deviceBounds().height));
  EXPECT_EQ(image, boardWidget().frameImage());
  // A few facts of the home layout: node X's frame, the divider, the background.
  if (!wholeScale()) return;
  EXPECT_EQ(boardPixel(image, {10 + 1, 10 + 49}, scale()), qRgb(0, 0, 0));
  EXPECT_EQ(boardPixel(image, {184, 300}, scale()), qRgb(0, 0, 0));
  // The divider starts at y = 8, so one row higher is still background.
  EXPECT_EQ(boardPixel(image, {184, 7}, scale()), qRgb(240, 240, 240));
  EXPECT_EQ(boardPixel(image, {600, 300}, scale()), qRgb(240, 240, 240));
}

TEST_F(HostTest, ResizingShowsMoreBackgroundAndMovesNothing) {
  const auto before = form().Knotenx->BoundsRect();
  window.resize(1200, 900);
  // The resize reaches the widgets through the event loop, which has to run before the core is
  // asked.
  QTest::qWait(10);
  EXPECT_EQ(core.clientWidth(), boardWidget().width());
  // A fractional scale rounds up, so the last partly covered device column is still painted.
  EXPECT_EQ(core.deviceBounds().width,
            static_cast<int>(std::ceil(boardWidget().width() * scale())));
  EXPECT_EQ(form().Knotenx->BoundsRect(), before);
  EXPECT_EQ(shown(), boardWidget().frameImage());
  window.resize(400, 300);
  QTest::qWait(10);
  EXPECT_EQ(shown(), boardWidget().frameImage());
  EXPECT_EQ(form().Knotenx->BoundsRect(), before);
  EXPECT_EQ(form().Shape1->BoundsRect(), (platform::Rect{184, 8, 1, 625}));
}

}  // namespace
}  // namespace avl::host
