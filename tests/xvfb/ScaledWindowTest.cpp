// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "XSession.h"

// Run on a screen of 2400 x 1600 pixels, where the window at scale 2 (1800 x 1400) fits.

namespace avl::xvfb {
namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kButtonFace = qRgb(240, 240, 240);

// The screen's pixels over the layout area of the board.
QImage layoutOnScreen(const QImage& shot, QPoint origin, QSize size) {
  return shot.copy(QRect(origin, size)).convertToFormat(QImage::Format_RGB32);
}

struct Launch {
  const char* name;
  QStringList arguments;
  QList<QPair<QString, QString>> environment;
  int desktopDpi = 0;  // the desktop's own setting (Xft.dpi), as KDE and GNOME make it; 0: none
};

void PrintTo(const Launch& launch, std::ostream* out) {
  *out << launch.name;
}

class ScaledWindow : public ::testing::TestWithParam<Launch> {
 protected:
  void SetUp() override {
    const int dpi = GetParam().desktopDpi;
    if (dpi == 0) return;
    QFile resources(folder.filePath("resources"));
    ASSERT_TRUE(resources.open(QIODevice::WriteOnly));
    resources.write(QByteArray("Xft.dpi: ") + QByteArray::number(dpi) + "\n");
    resources.close();
    runTool("xrdb", {"-merge", resources.fileName()});
    ASSERT_TRUE(runTool("xrdb", {"-query"}).contains(QString::number(dpi)));
  }
  void TearDown() override {
    if (GetParam().desktopDpi != 0) runTool("xrdb", {"-remove"});
  }

  QTemporaryDir folder;
};

// Whether the scale comes from the projector launcher or from Qt's own setting, the window has
// its outer size in logical pixels, is centred, and shows the board at the screen's resolution:
// every device pixel of the layout area is the core's frame at scale 2.
TEST_P(ScaledWindow, ShowsTheBoardAtDeviceResolution) {
  BoardProgram board(GetParam().arguments, GetParam().environment, 2);
  ASSERT_TRUE(board.started()) << "the window did not appear";
  // 900 x 700 logical pixels, centred on the 1200 x 800 logical pixels of the screen. The
  // window manager's frame is drawn in device pixels; an odd number of them cannot be halved,
  // so the outer size may miss by a device pixel or two.
  const QRect outer = board.outer();
  EXPECT_NEAR(outer.x(), 300, 2);
  EXPECT_NEAR(outer.y(), 100, 2);
  EXPECT_NEAR(outer.width(), 1800, 2);
  EXPECT_NEAR(outer.height(), 1400, 2);

  const QImage shot = screenshot();
  const QPoint origin = board.boardOrigin(shot);
  ASSERT_GE(origin.x(), 0) << "no divider 2 pixels wide and 1250 long";
  const QImage expected = exportedLayout("Grundstellung", 2);
  ASSERT_EQ(expected.size(), QSize(1688, 1266));
  const QImage shown = layoutOnScreen(shot, origin, expected.size());
  EXPECT_TRUE(shown == expected) << "the window shows the core's scale-2 frame pixel for pixel";

  // Smooth, not enlarged: along the X's strokes the device pixels take shades between the
  // stroke's black and the board's grey.
  int shades = 0;
  for (int y = 2 * 22; y < 2 * 48; ++y)
    for (int x = 2 * 24; x < 2 * 46; ++x) {
      const int grey = qGray(shown.pixel(x, y));
      shades += grey > 30 && grey < 210 ? 1 : 0;
    }
  EXPECT_GT(shades, 50);

  // The pointer in device pixels: a press on the last device column of node Y (board columns
  // 70 to 119) takes it, and a move of 200 device pixels moves it 100 board pixels.
  const QPoint lastColumn = origin + QPoint(2 * 120 - 1, 2 * 30);
  board.moveTo(lastColumn);
  board.press(1);
  board.moveTo(lastColumn + QPoint(100, 0));
  board.moveTo(lastColumn + QPoint(200, 0));
  board.release(1);
  const QPoint movedCorner = origin + QPoint(2 * (170 + 1), 2 * (10 + 49) + 1);
  waitUntil([&] { return screenshot().pixel(movedCorner) == kBlack; }, 5);
  const QImage after = screenshot();
  EXPECT_EQ(after.pixel(movedCorner), kBlack) << "node Y's frame at (170, 10)";
  EXPECT_EQ(after.pixel(origin + QPoint(2 * (70 + 1), 2 * (10 + 49) + 1)), kButtonFace)
      << "its home is empty";

  EXPECT_EQ(board.close(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    ScaledWindow, ScaledWindow,
    ::testing::Values(Launch{"projectorLauncher", {"--scale", "2"}, {}},
                      Launch{"qtScaleFactor", {}, {{"QT_SCALE_FACTOR", "2"}}},
                      Launch{"desktopAt192Dpi", {}, {}, 192},
                      // The launcher's scale holds whatever the desktop's own setting is.
                      Launch{"projectorLauncherOnA144DpiDesktop", {"--scale", "2"}, {}, 144}),
    [](const auto& param) { return std::string(param.param.name); });

// For the README: a part of the palette at scale 1 enlarged, beside the same part at scale 2.
TEST(ScaledWindowPicture, ScaleOneEnlargedBesideScaleTwo) {
  const QString folder = qEnvironmentVariable("AVL_SCREENSHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "AVL_SCREENSHOT_DIR not set";
  const QRect part(0, 0, 184, 200);
  const QImage one = exportedLayout("Grundstellung", 1).copy(part).scaled(part.size() * 2);
  const QImage two =
      exportedLayout("Grundstellung", 2).copy(QRect(part.topLeft() * 2, part.size() * 2));
  QImage sideBySide(one.width() * 2 + 16, one.height(), QImage::Format_RGB32);
  sideBySide.fill(Qt::white);
  QPainter painter(&sideBySide);
  painter.drawImage(0, 0, one);
  painter.drawImage(one.width() + 16, 0, two);
  painter.end();
  EXPECT_TRUE(sideBySide.save(QDir(folder).filePath("scale-1-enlarged-vs-scale-2.png")));
}

}  // namespace
}  // namespace avl::xvfb
