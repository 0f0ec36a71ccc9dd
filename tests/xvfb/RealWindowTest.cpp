// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QThread>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "XSession.h"
#include "support/DesktopEntry.h"

namespace avl::xvfb {
namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kButtonFace = qRgb(240, 240, 240);

// Saves the window's outer rectangle of a screenshot where AVL_SCREENSHOT_DIR asks for it.
void keep(const QImage& shot, const QRect& window, const QString& name) {
  const QString folder = qEnvironmentVariable("AVL_SCREENSHOT_DIR");
  if (folder.isEmpty()) return;
  shot.copy(window).save(QDir(folder).filePath(name));
}

// The program's own picture of a layout (--export, the window's own pixels).
QImage exported(const QString& layout) {
  const QString file = QDir::temp().filePath(
      QStringLiteral("avl-keyboard-%1.png").arg(QString(layout).replace(' ', '-')));
  const ProgramRun run = runProgram({"--export", layout, "-o", file});
  if (run.exitCode != 0) return {};
  QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);
  QFile::remove(file);
  return picture;
}

// The first board pixel where a screenshot's board differs from the picture, or (-1, -1).
QPoint firstDifference(const QImage& shot, QPoint origin, const QImage& expected) {
  if (expected.isNull()) return {-2, -2};
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      if (shot.pixel(origin + QPoint(x, y)) != expected.pixel(x, y)) return {x, y};
  return {-1, -1};
}

class RealWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(board.started()) << "the window did not appear";
    origin = board.boardOrigin(screenshot());
    ASSERT_GE(origin.x(), 0) << "no divider found";
  }

  // Waits until the board shows `colour` at a board position, then returns the screenshot.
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

  BoardProgram board;
  QPoint origin;
};

TEST_F(RealWindowTest, OpensCentredWithItsCaptionSizeAndHomeLayoutAndClosesWithExitCodeZero) {
  EXPECT_EQ(board.caption(),
            QString::fromUtf8("AVL-B\xC3\xA4ume - lokale Betrachtung bei Korrekturoperationen"));
  EXPECT_EQ(board.outer(), QRect(62, 34, 900, 700)) << "centred on 1024 x 768, frame included";

  const QImage shot = screenshot();
  const QRect client = board.client();
  EXPECT_GE(client.right() - origin.x() + 1, 844);
  EXPECT_GE(client.bottom() - origin.y() + 1, 633);

  struct Pixel {
    QPoint at;
    QRgb colour;
    const char* what;
  };
  const Pixel pixels[] = {
      {{184, 8}, kBlack, "divider, top"},
      {{184, 632}, kBlack, "divider, bottom"},
      {{184, 633}, kButtonFace, "below the divider"},
      {{10 + 1, 10 + 49}, kBlack, "node X, lower-left corner of the frame"},
      {{10 + 25, 10 + 45}, kButtonFace, "node X, see-through inside"},
      {{10 + 47, 200 + 40}, qRgb(0, 135, 255), "subtree h-1"},
      {{110 + 30, 200 + 20}, qRgb(255, 0, 255), "subtree h-4"},
      {{10 + 41, 320 + 40}, qRgb(255, 0, 0), "subtree h-2"},
      {{110 + 34, 320 + 30}, qRgb(0, 255, 0), "subtree h-3"},
      {{10 + 97, 100 + 4}, kBlack, "holz1, upper end of the stick"},
      {{600, 300}, kButtonFace, "empty work area"},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(shot.pixel(origin + p.at), p.colour) << p.what;
  keep(shot, board.outer(), "home-layout.png");

  EXPECT_EQ(board.close(), 0);
}

TEST_F(RealWindowTest, DragsAPieceAndFlipsAnEdgeWithRealPointerEvents) {
  // Take node X at (20, 25) inside it and carry it to (300, 200) in small steps.
  board.moveTo(origin + QPoint(30, 35));
  board.press(1);
  for (int step = 1; step <= 10; ++step)
    board.moveTo(origin + QPoint(30 + step * 27, 35 + step * 33 / 2));
  board.release(1);
  QImage shot = whenShown({280 + 1, 175 + 49}, kBlack);
  EXPECT_EQ(shot.pixel(origin + QPoint(280 + 1, 175 + 49)), kBlack) << "X at (280, 175)";
  EXPECT_EQ(shot.pixel(origin + QPoint(280 + 48, 175 + 1)), kBlack);
  EXPECT_EQ(shot.pixel(origin + QPoint(10 + 1, 10 + 49)), kButtonFace) << "its home is empty";

  // Turn the topmost edge of the palette over with the right button.
  board.moveTo(origin + QPoint(20, 110));
  board.click(3);
  shot = whenShown({10 + 5, 100 + 4}, kBlack);
  EXPECT_EQ(shot.pixel(origin + QPoint(10 + 5, 100 + 4)), kBlack) << "upper end now at the left";
  EXPECT_NE(shot.pixel(origin + QPoint(10 + 97, 100 + 4)), kBlack)
      << "no longer at the right (what shows there is the edge beneath)";
  keep(shot, board.outer(), "dragged-and-flipped.png");

  EXPECT_EQ(board.close(), 0);
}

TEST_F(RealWindowTest, APieceWaitsOutsideTheWindowAndFollowsOverTheMenuBar) {
  QImage shot = screenshot();
  const QList<QPoint> entries = board.menuBarEntries(shot);
  ASSERT_EQ(entries.size(), 6);
  const QRect outer = board.outer();

  // Node X to (280, 175), then the pointer leaves the window: the box waits where it was.
  board.moveTo(origin + QPoint(30, 35));
  board.press(1);
  board.moveTo(origin + QPoint(150, 100));
  board.moveTo(origin + QPoint(300, 200));
  board.moveTo(QPoint(outer.right() + 30, origin.y() + 400));
  board.release(1);
  shot = whenShown({280 + 1, 175 + 49}, kBlack);
  EXPECT_EQ(shot.pixel(origin + QPoint(280 + 1, 175 + 49)), kBlack);
  EXPECT_EQ(shot.pixel(origin + QPoint(10 + 1, 10 + 49)), kButtonFace);

  // The label "h", taken at (5, 27) inside, carried 10 pixels above the board: over the menu
  // bar it keeps following and vanishes above the board.
  const QPoint stemOfH(10 + 23, 70 + 15);
  ASSERT_EQ(shot.pixel(origin + stemOfH), kBlack);
  board.moveTo(origin + QPoint(15, 97));
  board.press(1);
  board.moveTo(origin + QPoint(15, 50));
  board.moveTo(origin + QPoint(15, -10));
  board.release(1);
  shot = whenShown(stemOfH, kButtonFace);
  EXPECT_EQ(shot.pixel(origin + stemOfH), kButtonFace);

  // "Grundstellung" brings both home.
  board.moveTo(entries[0]);
  board.click(1);
  shot = whenShown(stemOfH, kBlack);
  EXPECT_EQ(shot.pixel(origin + stemOfH), kBlack);
  EXPECT_EQ(shot.pixel(origin + QPoint(10 + 1, 10 + 49)), kBlack);
  EXPECT_EQ(shot.pixel(origin + QPoint(280 + 1, 175 + 49)), kButtonFace);

  EXPECT_EQ(board.close(), 0);
}

TEST_F(RealWindowTest, ChoosesANestedCaseFromTheMenuBar) {
  QImage shot = screenshot();
  const QList<QPoint> entries = board.menuBarEntries(shot);
  ASSERT_EQ(entries.size(), 6) << "Grundstellung, Fall 1 .. Fall 5";

  // "Fall 4", then in its drop-down down to the nested "Fall 4.3", into it and on to
  // "Fall 4.3.1".
  board.moveTo(entries[4]);
  board.click(1);
  QThread::msleep(300);
  board.keys({"Down", "Down", "Down", "Down", "Right", "Down", "Return"});

  shot = whenShown({520 + 1, 310 + 49}, kBlack);
  struct Pixel {
    QPoint at;
    QRgb colour;
    const char* what;
  };
  const Pixel pixels[] = {
      {{500 + 1, 10 + 49}, kBlack, "x at (500, 10)"},
      {{370 + 1, 160 + 49}, kBlack, "y at (370, 160)"},
      {{520 + 1, 310 + 49}, kBlack, "z at (520, 310)"},
      {{10 + 1, 10 + 49}, kButtonFace, "x's home is empty"},
      {{640 + 30, 460 + 20}, qRgb(255, 0, 255), "z's right subtree h-4 at (640, 460)"},
      {{385 + 34, 460 + 30}, qRgb(0, 255, 0), "z's left subtree h-3 at (385, 460)"},
      {{570 + 5, 360 + 4}, kBlack, "holz6 leans right: its upper end at the left"},
      {{420 + 97, 360 + 4}, kBlack, "holz5 leans left: its upper end at the right"},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(shot.pixel(origin + p.at), p.colour) << p.what;
  keep(shot, board.outer(), "case-4-3-1.png");

  EXPECT_EQ(board.close(), 0);
}

// Keyboard only, real key events from start-up: a case from the menu bar, node X carried by the
// arrows, an edge turned, a refused move; and until Tab the board shows exactly today's pixels.
TEST_F(RealWindowTest, KeyboardOnlyChoosesACaseCarriesNodeXAndTurnsAnEdge) {
  // The pointer out of the way, where no edge's hint can open over the board.
  board.moveTo(board.outer().bottomRight() + QPoint(20, 20));
  EXPECT_EQ(firstDifference(screenshot(), origin, exported("Grundstellung")), QPoint(-1, -1));
  // F10 to the menu bar's first entry, on to "Fall 4", whose menu opens on its first entry, down
  // to "Fall 4.1".
  board.keys({"F10", "Right", "Right", "Right", "Right", "Down", "Return"});
  QImage shot = whenShown({500 + 1, 10 + 49}, kBlack);
  EXPECT_EQ(shot.pixel(origin + QPoint(370 + 1, 160 + 49)), kBlack) << "y at (370, 160): Fall 4.1";
  EXPECT_EQ(shot.pixel(origin + QPoint(620 + 34, 160 + 30)), qRgb(0, 255, 0))
      << "x's right subtree h-3 at (620, 160)";
  // The whole of it, once Qt has painted it all.
  const QImage fall41 = exported("Fall 4.1");
  waitUntil([&] { return firstDifference(shot = screenshot(), origin, fall41) == QPoint(-1, -1); },
            5);
  EXPECT_EQ(firstDifference(shot, origin, fall41), QPoint(-1, -1))
      << "no mark, nothing else, before Tab";

  // The palette's 15 pieces come first, then the work area from its top row: x at (500, 10).
  board.keys(QStringList(16, "Tab"));
  board.keys(QStringList(22, "shift+Left"));
  board.keys(QStringList(16, "shift+Down"));
  board.keys(QStringList(5, "Down"));
  shot = whenShown({280 + 1, 175 + 49}, kBlack);
  EXPECT_EQ(shot.pixel(origin + QPoint(280 + 1, 175 + 49)), kBlack) << "X at (280, 175)";
  EXPECT_EQ(shot.pixel(origin + QPoint(280 + 48, 175 + 1)), kBlack);
  EXPECT_EQ(shot.pixel(origin + QPoint(500 + 1, 10 + 49)), kButtonFace) << "x's place is empty";
  EXPECT_EQ(shot.pixel(origin + QPoint(280 - 3, 175 + 25)), qRgb(0, 95, 204))
      << "the focus mark left of X";
  keep(shot, board.outer(), "keyboard-focus.png");

  // Next after X, read from the top: holz3 at (270, 210), leaning left; Space turns it.
  board.keys({"Tab", "space"});
  shot = whenShown({270 + 5, 210 + 4}, kBlack);
  EXPECT_EQ(shot.pixel(origin + QPoint(270 + 5, 210 + 4)), kBlack) << "upper end now at the left";

  // Back to X, up until a single row of it shows at the top: the next press is refused.
  board.keys({"shift+Tab"});
  board.keys(QStringList(23, "shift+Up"));
  board.keys({"shift+Up", "shift+Up"});
  shot = whenShown({280 + 1, 175 - 220 + 49}, kBlack);
  EXPECT_EQ(shot.pixel(origin + QPoint(280 + 1, 175 - 220 + 49)), kBlack)
      << "X's lowest rows still show at (280, -45)";

  EXPECT_EQ(board.close(), 0);
}

// Clicking instead of dragging, switched on by its key: a click picks node X up, the piece follows
// the pointer with no button held, a second click places it; Esc after a first click puts it back.
TEST_F(RealWindowTest, ClickingInsteadOfDraggingWithRealClicks) {
  board.moveTo(origin + QPoint(600, 500));
  board.click(1);  // the board has the keyboard
  board.keys({"m"});
  board.moveTo(origin + QPoint(30, 35));
  board.click(1);
  for (int step = 1; step <= 5; ++step)
    board.moveTo(origin + QPoint(30 + step * 54, 35 + step * 33));
  board.click(1);
  QImage shot = whenShown({280 + 1, 175 + 49}, kBlack);
  EXPECT_EQ(shot.pixel(origin + QPoint(280 + 1, 175 + 49)), kBlack) << "X at (280, 175)";
  EXPECT_EQ(shot.pixel(origin + QPoint(10 + 1, 10 + 49)), kButtonFace) << "its home is empty";

  board.moveTo(origin + QPoint(300, 200));
  board.click(1);
  board.moveTo(origin + QPoint(500, 400));
  shot = whenShown({480 + 1, 375 + 49}, kBlack);
  EXPECT_EQ(shot.pixel(origin + QPoint(480 + 1, 375 + 49)), kBlack) << "X follows to (480, 375)";
  board.keys({"Escape"});
  shot = whenShown({280 + 1, 175 + 49}, kBlack);
  EXPECT_EQ(shot.pixel(origin + QPoint(280 + 1, 175 + 49)), kBlack) << "Esc puts X back";
  EXPECT_EQ(shot.pixel(origin + QPoint(480 + 1, 375 + 49)), kButtonFace);

  EXPECT_EQ(board.close(), 0);
}

// A taskbar shows the window with the program's own icon and groups it under the desktop entry,
// which names the window's class.
TEST_F(RealWindowTest, CarriesTheProgramsIconAndTheWindowClassItsDesktopEntryNames) {
  const QList<QImage> icons = board.icons();
  for (int side : {16, 24, 32, 48, 64, 128, 256}) {
    const QImage drawn(QDir(AVL_ICON_DIR).filePath(QString::number(side) + ".png"));
    ASSERT_EQ(drawn.size(), QSize(side, side));
    EXPECT_TRUE(carriesPicture(icons, drawn)) << side << " pixels";
  }
  const QString windowClass = support::desktopEntryValue(AVL_DESKTOP_ENTRY, "StartupWMClass");
  ASSERT_FALSE(windowClass.isEmpty());
  EXPECT_TRUE(board.windowClass().contains(windowClass))
      << board.windowClass().join(", ").toStdString();

  EXPECT_EQ(board.close(), 0);
}

// The real program under an English locale: the window carries the English caption and menu
// over the same board, pixel for pixel, as the German window it shows without a locale.
TEST(RealWindowInEnglish, CarriesTheEnglishCaptionAndMenuOverTheSameBoard) {
  struct Seen {
    QString caption;
    QImage board;
    QList<QPoint> entries;  // relative to the board's origin
  };
  const auto look = [](const QList<QPair<QString, QString>>& locale, const QString& keptAs) {
    BoardProgram program({}, locale);
    Seen seen;
    if (!program.started()) return seen;
    const QImage shot = screenshot();
    const QPoint origin = program.boardOrigin(shot);
    seen.caption = program.caption();
    if (origin.x() >= 0) seen.board = shot.copy(QRect(origin, QSize(844, 633)));
    for (const QPoint entry : program.menuBarEntries(shot)) seen.entries.append(entry - origin);
    if (!keptAs.isEmpty()) keep(shot, program.outer(), keptAs);
    EXPECT_EQ(program.close(), 0);
    return seen;
  };
  const Seen english = look({{"LANG", "en_US.UTF-8"}}, "english-window.png");
  const Seen german = look({}, "");
  EXPECT_EQ(english.caption, "AVL Trees - Local View of Rebalancing Operations");
  EXPECT_EQ(german.caption,
            QString::fromUtf8("AVL-B\xC3\xA4ume - lokale Betrachtung bei Korrekturoperationen"));
  ASSERT_FALSE(english.board.isNull());
  EXPECT_TRUE(english.board == german.board) << "the same pixels below the menu bar";
  ASSERT_EQ(english.entries.size(), 6);
  ASSERT_EQ(german.entries.size(), 6);
  // "Home Position" is wider than "Grundstellung", so every entry after it stands elsewhere.
  EXPECT_NE(english.entries[1], german.entries[1]);
}

}  // namespace
}  // namespace avl::xvfb

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
