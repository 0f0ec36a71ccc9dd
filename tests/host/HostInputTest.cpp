// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QCursor>
#include <QMenuBar>
#include <QMouseEvent>

#include "host/HostFixture.h"
#include "host/InputTranslation.h"

namespace avl::host {
namespace {

using std::chrono::milliseconds;

// Checks how Qt input reaches the board: first the pure translation of buttons, keys and
// positions, then whole gestures on a shown window. The gesture tests send mouse and key events to
// the real widgets and read the outcome from the form's controls, the input state, the cursor and
// the drawn picture. Many grab node X at (30, 35), which is (20, 25) from its corner at (10, 10),
// so a pointer at (300, 200) puts the corner at (280, 175). A move to the starting point comes
// before the press, as the pointer's position is part of the state.
class HostInputTest : public HostTest {
 protected:
  QWidget* board() { return &boardWidget(); }
};

TEST(InputTranslationTest, ButtonsKeysAndModifiers) {
  EXPECT_EQ(toButton(Qt::LeftButton), platform::Button::Left);
  EXPECT_EQ(toButton(Qt::RightButton), platform::Button::Right);
  EXPECT_EQ(toButton(Qt::MiddleButton), platform::Button::Middle);
  EXPECT_EQ(toButton(Qt::BackButton), platform::Button::Other);
  // The modifiers, the button and the double click each add their own flag to one combined state.
  EXPECT_EQ(toShift(Qt::ControlModifier | Qt::ShiftModifier, Qt::LeftButton, true),
            platform::ssCtrl | platform::ssShift | platform::ssLeft | platform::ssDouble);
}

TEST(InputTranslationTest, KeysAndTheirModifiers) {
  struct Row {
    int qt;
    Qt::KeyboardModifiers modifiers;
    platform::Key key;
    platform::TShiftState shift;
  };
  // The key and the shift state are worked out separately from the same Qt key, so each row checks
  // both. The keypad's Enter has a modifier in Qt that leaves no flag here.
  const Row rows[] = {
      {Qt::Key_Escape, Qt::NoModifier, platform::Key::Escape, 0},
      {Qt::Key_Control, Qt::ControlModifier, platform::Key::Control, platform::ssCtrl},
      {Qt::Key_Tab, Qt::NoModifier, platform::Key::Tab, 0},
      // Shift+Tab comes as Backtab, and not every platform reports Shift with it.
      {Qt::Key_Backtab, Qt::NoModifier, platform::Key::Tab, platform::ssShift},
      {Qt::Key_Backtab, Qt::ShiftModifier, platform::Key::Tab, platform::ssShift},
      {Qt::Key_Left, Qt::ShiftModifier, platform::Key::Left, platform::ssShift},
      {Qt::Key_Down, Qt::NoModifier, platform::Key::Down, 0},
      {Qt::Key_Space, Qt::NoModifier, platform::Key::Space, 0},
      {Qt::Key_Return, Qt::ControlModifier, platform::Key::Enter, platform::ssCtrl},
      {Qt::Key_Enter, Qt::KeypadModifier, platform::Key::Enter, 0},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, platform::Key::carrying(U'z'),
       platform::ssCtrl | platform::ssShift},
      {Qt::Key_V, Qt::ControlModifier | Qt::AltModifier, platform::Key::carrying(U'v'),
       platform::ssCtrl | platform::ssAlt},
      // Every key with a character is that character, in lower case, whether the board uses it
      // or not: a command on a new letter needs nothing here.
      {Qt::Key_A, Qt::ControlModifier, platform::Key::carrying(U'a'), platform::ssCtrl},
      {Qt::Key_Adiaeresis, Qt::NoModifier, platform::Key::carrying(U'\u00e4'), 0},
      {Qt::Key_5, Qt::NoModifier, platform::Key::carrying(U'5'), 0},
      {Qt::Key_F10, Qt::NoModifier, platform::Key::F10, 0},
      // A key with neither a name the board knows nor a character.
      {Qt::Key_Home, Qt::NoModifier, platform::Key::Other, 0},
      {Qt::Key_F5, Qt::NoModifier, platform::Key::Other, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.qt);
    EXPECT_EQ(toKey(row.qt), row.key);
    EXPECT_EQ(toKeyShift(row.qt, row.modifiers), row.shift);
  }
}

// With these rectangles the board covers x from 100 to 997 and y from 130 to 779, the window x
// from 99 to 998 and y from 85 to 784. The board is tested inside the window, so a point in the
// window but off the board counts as frame.
TEST(InputTranslationTest, TheAreaComesFromTheBoardAndTheWindowOnScreen) {
  const QRect board(100, 130, 898, 650);
  const QRect window(99, 85, 900, 700);
  struct Case {
    QPoint global;
    platform::PointerArea area;
  };
  const Case cases[] = {
      {{100, 130}, platform::PointerArea::Client},
      {{150, 120}, platform::PointerArea::WindowFrame},  // the menu bar
      {{99, 500}, platform::PointerArea::WindowFrame},   // the left border
      {{1000, 500}, platform::PointerArea::Outside},
      {{50, 50}, platform::PointerArea::Outside},
  };
  for (const Case& c : cases) {
    const auto pointer = toPointer(c.global - board.topLeft(), c.global, board, window);
    EXPECT_EQ(pointer.area, c.area) << c.global.x() << "," << c.global.y();
    // The position stays relative to the board's corner even off the board, and may be negative:
    // the menu bar's (150, 120) becomes (50, -10).
    EXPECT_EQ(pointer.at, (platform::Point{c.global.x() - 100, c.global.y() - 130}));
  }
}

TEST_F(HostInputTest, ALeftDragMovesThePieceInTheShownBoard) {
  QTest::mouseMove(board(), QPoint(30, 35));
  QTest::mousePress(board(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 35));
  EXPECT_TRUE(core.input().dragging());
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
  QTest::mouseMove(board(), QPoint(300, 200));
  // A refusal changes the cursor but does not end the drag: the next move to an allowed place
  // carries on, and X ends at (400 - 20, 300 - 25).
  QTest::mouseMove(board(), QPoint(184, 500));  // the divider refuses
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
  QTest::mouseMove(board(), QPoint(400, 300));
  QTest::mouseRelease(board(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
  EXPECT_FALSE(core.input().dragging());
  // The drag's cursor is set for the whole application, so it has to be gone after the release, or
  // it would stay over everything else.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(form().Knotenx->Left(), 380);
  EXPECT_EQ(form().Knotenx->Top(), 275);
  const QImage image = shown();
  EXPECT_EQ(image, boardWidget().frameImage());
  if (!wholeScale()) return;  // then only the core's own tests read single pixels
  // The same spot inside the node is read at both places: black where X is now, the board's face
  // where it was. This shows that the old place was painted over.
  EXPECT_EQ(boardPixel(image, {380 + 1, 275 + 49}, scale()), qRgb(0, 0, 0));      // X's new place
  EXPECT_EQ(boardPixel(image, {10 + 1, 10 + 49}, scale()), qRgb(240, 240, 240));  // its old
}

TEST_F(HostInputTest, ARightClickFlipsAnEdge) {
  QTest::mouseMove(board(), QPoint(20, 110));
  QTest::mouseClick(board(), Qt::RightButton, Qt::NoModifier, QPoint(20, 110));
  EXPECT_EQ(form().holz1->Tag, 1);
  const QImage image = shown();
  EXPECT_EQ(image, boardWidget().frameImage());
  // The stroke's upper end now lies at the upper left: (5, 4) from the corner.
  if (wholeScale()) {
    // At scale 2, board pixel (15, 104) is read at device pixel (31, 209), inside its two-by-two
    // block.
    EXPECT_EQ(boardPixel(image, {10 + 5, 100 + 4}, scale()), qRgb(0, 0, 0));
  }
  // The middle button turns the edge as well, so a second click brings the other slant back.
  QTest::mouseClick(board(), Qt::MiddleButton, Qt::NoModifier, QPoint(20, 110));
  EXPECT_EQ(form().holz1->Tag, -1);
}

TEST_F(HostInputTest, EscEndsADragWhateverHasTheFocus) {
  window.menuBar()->setFocus();
  QTest::mouseMove(board(), QPoint(30, 35));
  QTest::mousePress(board(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 35));
  QTest::mouseMove(board(), QPoint(300, 200));
  // Sent to the window, not to the board, so that the key takes the usual way through Qt while the
  // menu bar holds the focus.
  QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(core.input().dragging());
  // The button is still down as far as Qt knows. Neither this move nor the release may carry X on
  // from where Esc left it.
  QTest::mouseMove(board(), QPoint(500, 400));
  QTest::mouseRelease(board(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 400));
  EXPECT_EQ(form().Knotenx->Left(), 280);
  EXPECT_EQ(form().Knotenx->Top(), 175);
}

TEST_F(HostInputTest, TheWindowLosingTheActivationEndsADragWhereThePieceIs) {
  QTest::mouseMove(board(), QPoint(30, 35));
  QTest::mousePress(board(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 35));
  QTest::mouseMove(board(), QPoint(300, 200));
  // Sent by hand, so the test does not depend on another window taking the activation.
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(&window, &deactivate);
  EXPECT_FALSE(core.input().dragging());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  QTest::mouseMove(board(), QPoint(500, 400));
  EXPECT_EQ(form().Knotenx->Left(), 280);
  EXPECT_EQ(form().Knotenx->Top(), 175);
}

TEST_F(HostInputTest, AMoveWithoutTheLeftButtonMeansTheReleaseWentElsewhere) {
  QTest::mouseMove(board(), QPoint(30, 35));
  QTest::mousePress(board(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 35));
  QTest::mouseMove(board(), QPoint(300, 200));
  // The release happened where this window did not see it.
  QMouseEvent move(QEvent::MouseMove, QPointF(320, 220), board()->mapToGlobal(QPointF(320, 220)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // The event is built by hand with no button held, because after a press the test library's own
  // moves still count the left button as down.
  QApplication::sendEvent(board(), &move);
  EXPECT_FALSE(core.input().dragging());
  // The move that ends the drag is not applied to the piece: otherwise X would be at 320 - 20 =
  // 300.
  EXPECT_EQ(form().Knotenx->Left(), 280);
}

TEST_F(HostInputTest, MovesAboveTheBoardDuringADragReachTheFormOverTheMenuBar) {
  QTest::mouseMove(board(), QPoint(15, 97));  // the label "h" at (10, 70), 28 high
  QTest::mousePress(board(), Qt::LeftButton, Qt::NoModifier, QPoint(15, 97));
  QTest::mouseMove(board(), QPoint(15, -10));
  // The label was grabbed 27 below its top, so -10 - 27 = -37. Being 28 high, it now lies wholly
  // above the board, where the position is negative and must not be clamped or refused.
  EXPECT_EQ(form().Schrifth->Top(), -37);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
  QTest::mouseRelease(board(), Qt::LeftButton, Qt::NoModifier, QPoint(15, -10));
  EXPECT_EQ(form().Schrifth->Top(), -37);
}

TEST_F(HostInputTest, CtrlDuringADragMovesNothing) {
  QTest::mouseMove(board(), QPoint(30, 35));
  QTest::mousePress(board(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 35));
  QTest::mouseMove(board(), QPoint(300, 200));
  // Both the press and the release of Ctrl reach the board during the drag; only the modifier
  // state may change.
  QTest::keyPress(window.windowHandle(), Qt::Key_Control);
  QTest::keyRelease(window.windowHandle(), Qt::Key_Control);
  EXPECT_TRUE(core.input().dragging());
  EXPECT_EQ(form().Knotenx->Left(), 280);
  QTest::mouseRelease(board(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
}

TEST_F(HostInputTest, ThePointerShowsTheDragShapeOverPieces) {
  QTest::mouseMove(board(), QPoint(30, 35));
  // Without a drag the shape belongs to the board widget itself, so it is read there and not from
  // the application's override cursor.
  EXPECT_EQ(board()->cursor().shape(), Qt::DragMoveCursor);
  QTest::mouseMove(board(), QPoint(500, 400));
  EXPECT_EQ(board()->cursor().shape(), Qt::ArrowCursor);
  // The divider is at this spot, and it gets the plain arrow although it is not empty board.
  QTest::mouseMove(board(), QPoint(184, 400));
  EXPECT_EQ(board()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(HostInputTest, TheHintWindowOpensBelowThePointerWhenTheCoreSaysSo) {
  QTest::mouseMove(board(), QPoint(20, 110));
  EXPECT_FALSE(boardWidget().hintWindow().isVisible());
  // The delay passes on the fake clock. The tick lets the core notice it, and only then can the
  // widget be asked to show the change; in another order the hint would not be open yet.
  clock.advance(milliseconds(500));
  core.input().tick();
  boardWidget().showChanges();
  ASSERT_TRUE(boardWidget().hintWindow().isVisible());
  EXPECT_EQ(boardWidget().hintWindow().text(), "Rechtsklick dreht Kante um.");
  const QPoint pointer = board()->mapToGlobal(QPoint(20, 110));
  // Only the direction is fixed downwards, since the exact distance may depend on the cursor.
  EXPECT_EQ(boardWidget().hintWindow().pos().x(), pointer.x());
  EXPECT_GT(boardWidget().hintWindow().pos().y(), pointer.y());
  QTest::mouseClick(board(), Qt::RightButton, Qt::NoModifier, QPoint(20, 110));
  EXPECT_FALSE(boardWidget().hintWindow().isVisible());
}

}  // namespace
}  // namespace avl::host
