// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "app/Session.h"
#include "host/MainWindow.h"
#include "support/FakeClock.h"

namespace avl::host {

// The real window around a fresh board, shown on the offscreen platform.
class HostTest : public ::testing::Test {
 protected:
  HostTest() {
    window.showCentred();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Qt drops a move to where the pointer already is; an earlier test may have left it at the
    // very spot a test starts from.
    QTest::mouseMove(&window.board(), QPoint(800, 600));
  }

  BoardWidget& boardWidget() { return window.board(); }
  app::TForm1& form() { return core.form(); }

  // What the board widget shows, in the frame's pixel format: device pixels.
  QImage shown() { return boardWidget().grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Device pixels per logical pixel of the screen the board is on.
  double scale() { return boardWidget().devicePixelRatioF(); }
  // Whether the board's pixels map to whole blocks of device pixels, so that a board pixel's
  // colour can be read off the middle of its block.
  bool wholeScale() { return scale() == static_cast<int>(scale()); }
  // The colour of a board pixel in a picture of device pixels, at a whole scale.
  static QRgb boardPixel(const QImage& image, QPoint at, double scale) {
    const auto s = static_cast<int>(scale);
    return image.pixel(at.x() * s + s / 2, at.y() * s + s / 2);
  }

  testing::FakeClock clock;
  app::Session core{clock};
  MainWindow window{core, clock};
};

}  // namespace avl::host
