// SPDX-License-Identifier: GPL-3.0-or-later

// Checking a tree in the real window: "Fall 4.1" from the menu bar, the single rotation made with
// real drags, then Ctrl+Enter; the verdict's panel opens below the tree, no piece is marked, and
// the board's layout code, copied with Ctrl+C, is graded "correct, height h-1" by --check. A
// fault on the way is marked around its piece, in the verdict's colour.

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "XSession.h"
#include "support/SingleRotationDrags.h"

namespace avl::xvfb {
namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kButtonFace = qRgb(240, 240, 240);
// The ring the verdict draws around a piece it names.
constexpr QRgb kVerdictMark = qRgb(204, 0, 153);

QByteArray clipboardText() {
  QProcess xclip;
  xclip.start("xclip", {"-selection", "clipboard", "-t", "text/plain", "-o"});
  if (!xclip.waitForFinished(10000) || xclip.exitCode() != 0) return {};
  return xclip.readAllStandardOutput();
}

// Saves the window's outer rectangle of a screenshot where AVL_SCREENSHOT_DIR asks for it.
void keep(const QImage& shot, const QRect& window, const QString& name) {
  const QString folder = qEnvironmentVariable("AVL_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  shot.copy(window).save(QDir(folder).filePath(name));
}

class CheckWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable("xclip").isEmpty())
      GTEST_SKIP() << "xclip is not installed (scripts/install-deps.sh test installs it)";
    ASSERT_TRUE(board.started()) << "the window did not appear";
    origin = board.boardOrigin(screenshot());
    ASSERT_GE(origin.x(), 0) << "no divider found";
  }
  QImage whenShown(QPoint at, QRgb colour) {
    QImage shot;
    waitUntil(
        [&] {
          shot = screenshot();
          return shot.pixel(origin + at) == colour;
        },
        5);
    return shot;
  }
  void drag(QPoint from, QPoint to) {
    board.moveTo(origin + from);
    board.press(1);
    for (int step = 1; step <= 6; ++step) board.moveTo(origin + from + (to - from) * step / 6);
    board.release(1);
  }
  void pointerAway() { board.moveTo(origin + QPoint(840, 620)); }

  BoardProgram board;
  QPoint origin;
};

TEST_F(CheckWindowTest, TheSingleRotationOfFall41ByRealDragsIsJudgedCorrectWithHeightHMinus1) {
  const QList<QPoint> entries = board.menuBarEntries(screenshot());
  ASSERT_EQ(entries.size(), 6);
  // "Fall 4", whose menu opens on "Fall 4" itself; one down is "Fall 4.1".
  board.moveTo(entries[4]);
  board.click(1);
  QThread::msleep(300);
  board.keys({"Down", "Down", "Return"});
  whenShown({370 + 1, 160 + 49}, kBlack);

  // As it stands, "Fall 4.1" is unbalanced at x: x is marked.
  pointerAway();
  board.keys({"ctrl+Return"});
  QImage shot = whenShown({500 - 3, 10 + 25}, kVerdictMark);
  EXPECT_EQ(shot.pixel(origin + QPoint(500 - 3, 10 + 25)), kVerdictMark) << "x is marked";
  keep(shot, board.outer(), "check-fault-marked.png");

  for (const testing::BoardDrag& step : testing::kSingleRotationOfFall41) {
    SCOPED_TRACE(step.what);
    drag({step.fromX, step.fromY}, {step.toX, step.toY});
  }
  pointerAway();
  // The last drag: y's former right subtree "h-3" (green) at (520, 310).
  shot = whenShown({520 + 34, 310 + 30}, qRgb(0, 255, 0));
  const struct {
    QPoint at;
    QRgb colour;
    const char* what;
  } pixels[] = {
      {{500 + 1, 10 + 49}, kBlack, "y at the root's place (500, 10)"},
      {{650 + 1, 160 + 49}, kBlack, "x at (650, 160)"},
      {{370 + 1, 160 + 49}, kButtonFace, "y's old place is empty"},
      {{770 + 34, 310 + 30}, qRgb(0, 255, 0), "x's right subtree h-3 at (770, 310)"},
      {{500 - 3, 10 + 25}, kButtonFace, "the mark went with the first drag"},
  };
  for (const auto& p : pixels) EXPECT_EQ(shot.pixel(origin + p.at), p.colour) << p.what;

  board.keys({"ctrl+Return"});
  // Correct: nothing is marked, and the panel opens below the tree, at the left of its pieces
  // (the subtree h-2 at 360) and 6 pixels below the lowest (the subtrees h-3 ending at 380).
  const QPoint panel = origin + QPoint(360, 386);
  waitUntil([&] { return (shot = screenshot()).pixel(panel + QPoint(4, 4)) != kButtonFace; }, 5);
  EXPECT_NE(shot.pixel(panel + QPoint(4, 4)), kButtonFace) << "the verdict's panel is open";
  EXPECT_EQ(shot.pixel(panel + QPoint(-3, 4)), kButtonFace) << "it starts at the tree's left";
  EXPECT_EQ(shot.pixel(origin + QPoint(500 - 3, 10 + 25)), kButtonFace) << "no mark on y";
  keep(shot, board.outer(), "check-correct.png");

  // What the board judged, as --check grades the code the board copies.
  board.keys({"ctrl+c"});
  QByteArray code;
  waitUntil([&] { return (code = clipboardText()).startsWith("avl1."); }, 5);
  ASSERT_TRUE(code.startsWith("avl1.")) << code.toStdString();
  const ProgramRun run = runProgram({"--check", QString::fromUtf8(code)});
  EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
  EXPECT_EQ(run.out.trimmed(),
            QString::fromUtf8("Richtig: ein AVL-Baum der Höhe h-1, eins niedriger als vorher"));

  // After the verdict's time the panel closes and the board is as it was before.
  waitUntil([&] { return screenshot().pixel(panel + QPoint(4, 4)) == kButtonFace; }, 10);
  EXPECT_EQ(screenshot().pixel(panel + QPoint(4, 4)), kButtonFace) << "the panel closed";

  EXPECT_EQ(board.close(), 0);
}

}  // namespace
}  // namespace avl::xvfb
