#pragma once

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "app/Application.h"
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

  // What the board widget shows, in the frame's pixel format.
  QImage shown() { return boardWidget().grab().toImage().convertToFormat(QImage::Format_RGB32); }

  testing::FakeClock clock;
  app::Application core{clock};
  MainWindow window{core, clock};
};

}  // namespace avl::host
