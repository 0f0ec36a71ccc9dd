// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "XSession.h"
#include "app/Arrangement.h"
#include "app/LayoutCode.h"
#include "cases/Catalogue.h"

namespace avl::xvfb {
namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kButtonFace = qRgb(240, 240, 240);
// The area that --export draws and Ctrl+C copies: the palette, the divider and every case.
constexpr QSize kLayoutArea(844, 633);

// What another program reads from the clipboard as that type; empty when it cannot.
QByteArray clipboardAs(const QString& type) {
  QProcess xclip;
  xclip.start("xclip", {"-selection", "clipboard", "-t", type, "-o"});
  if (!xclip.waitForFinished(10000) || xclip.exitStatus() != QProcess::NormalExit ||
      xclip.exitCode() != 0)
    return {};
  return xclip.readAllStandardOutput();
}

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ClipboardWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable("xclip").isEmpty())
      GTEST_SKIP() << "xclip is not installed (scripts/install-deps.sh test installs it)";
    ASSERT_TRUE(board.started()) << "the window did not appear";
    origin = board.boardOrigin(screenshot());
    ASSERT_GE(origin.x(), 0) << "no divider found";
  }
  void TearDown() override {
    if (owner.state() != QProcess::NotRunning) {
      owner.kill();
      owner.waitForFinished(5000);
    }
  }

  // The layout area as the window shows it, once it shows `colour` at a board position.
  QImage shownWhen(QPoint at, QRgb colour) {
    QImage shot;
    waitUntil(
        [&] {
          shot = screenshot();
          return shot.pixel(origin + at) == colour;
        },
        5);
    return shot.copy(QRect(origin, kLayoutArea));
  }
  // Until the window shows exactly this picture of the layout area.
  bool showsSoon(const QImage& expected) {
    return waitUntil([&] { return screenshot().copy(QRect(origin, kLayoutArea)) == expected; }, 5);
  }
  // Another program takes the clipboard and offers the text, until it is ended.
  void offer(const QByteArray& text) {
    owner.start("xclip", {"-selection", "clipboard", "-i", "-quiet"});
    ASSERT_TRUE(owner.waitForStarted(5000));
    owner.write(text);
    owner.closeWriteChannel();
    ASSERT_TRUE(waitUntil([&] { return clipboardAs("UTF8_STRING") == text; }, 5));
  }
  // The pointer rests on no piece, so that no hint opens.
  void pointerAway() { board.moveTo(origin + QPoint(840, 620)); }

  BoardProgram board;
  QPoint origin;
  QTemporaryDir folder;
  QProcess owner;
};

TEST_F(ClipboardWindowTest, CopiesTheBoardThreeWaysAndPastesACodeFromAnotherProgram) {
  const QList<QPoint> entries = board.menuBarEntries(screenshot());
  ASSERT_EQ(entries.size(), 6);
  // "Fall 1", then its right subtree "h-2" (at (610, 160)) carried 200 pixels down.
  board.moveTo(entries[1]);
  board.click(1);
  shownWhen({500 + 1, 10 + 49}, kBlack);
  board.moveTo(origin + QPoint(650, 200));
  board.press(1);
  for (int step = 1; step <= 5; ++step) board.moveTo(origin + QPoint(650, 200 + step * 40));
  board.release(1);
  pointerAway();
  const QImage arranged = shownWhen({610 + 41, 360 + 40}, qRgb(255, 0, 0));
  ASSERT_EQ(arranged.pixel(610 + 41, 160 + 40), kButtonFace) << "the subtree left its place";

  board.keys({"ctrl+c"});
  QByteArray code;
  waitUntil(
      [&] {
        code = clipboardAs("text/plain");
        return code.startsWith("avl1.");
      },
      5);
  ASSERT_TRUE(code.startsWith("avl1.")) << code.toStdString();
  const QImage copied = QImage::fromData(clipboardAs("image/png"), "PNG");
  const QByteArray drawing = clipboardAs("image/svg+xml");

  // The picture is the window's own pixels at the screen's scale (1 here), and --export of the
  // code draws it again: the code lays out the same board.
  ASSERT_EQ(copied.size(), kLayoutArea);
  EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), arranged);
  const QString png = folder.filePath("code.png");
  const QString svg = folder.filePath("code.svg");
  for (const QString& path : {png, svg}) {
    const ProgramRun run = runProgram({"--export", QString::fromUtf8(code), "-o", path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  }
  EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32),
            copied.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(drawing, contentOf(svg)) << "the drawing is the export's, byte for byte";
  EXPECT_TRUE(drawing.startsWith("<?xml"));

  // Home again, then the code from another program: Ctrl+V lays it out, as one step.
  board.moveTo(entries[0]);
  board.click(1);
  pointerAway();
  const QImage home = shownWhen({10 + 1, 10 + 49}, kBlack);
  offer(code);
  board.keys({"ctrl+v"});
  EXPECT_TRUE(showsSoon(arranged)) << "Ctrl+V lays out the pasted code";
  board.keys({"ctrl+z"});
  EXPECT_TRUE(showsSoon(home)) << "Ctrl+Z takes the paste back";
  board.keys({"ctrl+shift+z"});
  EXPECT_TRUE(showsSoon(arranged)) << "Ctrl+Shift+Z lays it out again";
  board.keys({"ctrl+z", "ctrl+y"});
  EXPECT_TRUE(showsSoon(arranged)) << "Ctrl+Y too";

  // Other text does nothing.
  owner.kill();
  owner.waitForFinished(5000);
  offer("Fall 4.3.1");
  board.keys({"ctrl+v"});
  QThread::msleep(500);
  EXPECT_EQ(screenshot().copy(QRect(origin, kLayoutArea)), arranged);

  EXPECT_EQ(board.close(), 0);
}

// --layout opens the window at a code's arrangement, and --export draws a code: both show the
// board the code describes, which is the board its case lays out.
TEST(LayoutOption, TheWindowAndThePictureShowTheBoardACodeDescribes) {
  const std::string code =
      app::writeCode(app::arrangementOfCase(*cases::caseOfItem("Fall4321"))).code;
  QTemporaryDir folder;
  const QString ofCase = folder.filePath("case.png");
  const QString ofCode = folder.filePath("code.png");
  ASSERT_EQ(runProgram({"--export", "Fall 4.3.2", "-o", ofCase}).exitCode, 0);
  ASSERT_EQ(runProgram({"--export", QString::fromStdString(code), "-o", ofCode}).exitCode, 0);
  const QImage picture = QImage(ofCase).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(picture.size(), kLayoutArea);
  EXPECT_EQ(QImage(ofCode).convertToFormat(QImage::Format_RGB32), picture);

  BoardProgram window({"--layout", QString::fromStdString(code)});
  ASSERT_TRUE(window.started());
  const QPoint origin = window.boardOrigin(screenshot());
  ASSERT_GE(origin.x(), 0);
  window.moveTo(origin + QPoint(830, 610));
  EXPECT_TRUE(
      waitUntil([&] { return screenshot().copy(QRect(origin, kLayoutArea)) == picture; }, 5));
  // The code is where the history starts: Ctrl+Z has nothing to go back to.
  window.keys({"ctrl+z"});
  QThread::msleep(300);
  EXPECT_EQ(screenshot().copy(QRect(origin, kLayoutArea)), picture);
  EXPECT_EQ(window.close(), 0);
}

}  // namespace
}  // namespace avl::xvfb
