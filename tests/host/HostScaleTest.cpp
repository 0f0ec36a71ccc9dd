// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <cmath>

#include "host/DrawingAheadThread.h"
#include "host/HostFixture.h"

namespace avl::host {
namespace {

class HostScaleTest : public HostTest {
 protected:
  // A mouse event at a position between logical pixels, as a screen at a device scale reports
  // the device pixel under the pointer.
  void send(QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget& widget = boardWidget();
    const QPointF inWindow = local + QPointF(widget.mapTo(widget.window(), QPoint(0, 0)));
    QMouseEvent event(type, local, inWindow, widget.mapToGlobal(local), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }
  // The logical position of the left edge of a device pixel.
  QPointF atDevice(double x, double y) { return {x / scale(), y / scale()}; }
  // The first device pixel of a board pixel.
  double device(int boardPixel) { return std::ceil(boardPixel * scale()); }
};

TEST_F(HostScaleTest, TheBoardIsDrawnAtTheScreensDevicePixelRatio) {
  EXPECT_EQ(core.scale().factor(), scale());
  EXPECT_EQ(core.deviceBounds().width,
            static_cast<int>(std::ceil(boardWidget().width() * scale())));
  EXPECT_EQ(core.deviceBounds().height,
            static_cast<int>(std::ceil(boardWidget().height() * scale())));
  const QImage image = shown();
  EXPECT_EQ(image.size(), QSize(core.deviceBounds().width, core.deviceBounds().height))
      << "every device pixel is a pixel of the core's frame: no stretching";
  EXPECT_EQ(image, boardWidget().frameImage());
}

TEST_F(HostScaleTest, APressOnThePiecesLastDevicePixelTakesIt) {
  // Node Y covers board columns 70 to 119: its last device column lies just before column 120.
  const QPointF last = atDevice(device(120) - 1, device(30));
  send(QEvent::MouseMove, last, Qt::NoButton, Qt::NoButton);
  send(QEvent::MouseButtonPress, last, Qt::LeftButton, Qt::LeftButton);
  ASSERT_TRUE(core.input().dragging());
  EXPECT_EQ(core.input().drag().source(), form().Knoteny);
  send(QEvent::MouseButtonRelease, last, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(form().Knoteny->Left(), 70) << "nothing moved";
}

TEST_F(HostScaleTest, APressHalfABoardPixelLeftOfANodeMissesIt) {
  // Node Z starts at board column 130.
  const QPointF beside = atDevice(device(130) - scale() / 2, device(30));
  send(QEvent::MouseButtonPress, beside, Qt::LeftButton, Qt::LeftButton);
  EXPECT_FALSE(core.input().dragging());
  send(QEvent::MouseButtonRelease, beside, Qt::LeftButton, Qt::NoButton);
}

TEST_F(HostScaleTest, TheWorkedDragLandsAtTheSamePlaceAtEveryScale) {
  QTest::mouseMove(&boardWidget(), QPoint(30, 35));
  QTest::mousePress(&boardWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 35));
  QTest::mouseMove(&boardWidget(), QPoint(300, 200));
  QTest::mouseRelease(&boardWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
  EXPECT_EQ(form().Knotenx->Left(), 280);
  EXPECT_EQ(form().Knotenx->Top(), 175);
  EXPECT_EQ(shown(), boardWidget().frameImage());
}

TEST_F(HostScaleTest, OnAScreenOfAnotherScaleTheBoardIsRedrawnAtThatScale) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2) << "the test's offscreen configuration has two screens";
  QScreen* other = screens[0] == window.screen() ? screens[1] : screens[0];
  ASSERT_NE(other->devicePixelRatio(), scale());
  window.windowHandle()->setScreen(other);
  window.move(other->geometry().topLeft() + QPoint(50, 50));
  QTRY_COMPARE(core.scale().factor(), other->devicePixelRatio());
  EXPECT_EQ(shown(), boardWidget().frameImage());
  EXPECT_EQ(core.deviceBounds().width,
            static_cast<int>(std::ceil(boardWidget().width() * other->devicePixelRatio())));
}

// The program draws the pictures at the primary screen's scale on a second thread while it shows
// the window; the first paint takes those drawings.
TEST(DrawingAheadThreadTest, TheFirstPaintTakesThePicturesDrawnAheadAndShowsTheSameBoard) {
  testing::FakeClock clock;
  app::Session core{clock};
  const double screenScale = QGuiApplication::primaryScreen()->devicePixelRatio();
  MainWindow window{core, clock};
  window.board().drawPicturesAhead(screenScale);
  const DrawingAheadThread& drawings = *window.board().picturesDrawnAhead();
  EXPECT_FALSE(drawings.handedOver());
  window.showCentred();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTRY_VERIFY(drawings.handedOver());
  const platform::TPicture& piece = core.form().Knotenx->Picture();
  if (screenScale == 1)
    EXPECT_EQ(drawings.drawing().drawingOf(piece), nullptr) << "the pictures' own pixels";
  else
    EXPECT_EQ(&piece.spriteAt(screenScale), drawings.drawing().drawingOf(piece));
  EXPECT_EQ(window.board().grab().toImage().convertToFormat(QImage::Format_RGB32),
            window.board().frameImage());
}

}  // namespace
}  // namespace avl::host
