// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "board/Board.h"
#include "host/BoardAccessible.h"
#include "host/HostFixture.h"

namespace avl::host {
namespace {

using board::ControlId;

// Plays through the board's use without a mouse drag: keys for the menu, for moving pieces and for
// the verdict, click-to-move, and what assistive technology reads and is told. Keys go to the
// window and reach whatever has the focus, so the fixture first gives the focus to the board.
// Results are read as piece corners and focus from the core, and as pictures compared with the
// widget's frame or with a separate session's. The accessibility tests build on this fixture and
// collect the events that follow each input.
class HostKeyboardTest : public HostTest {
 protected:
  // The board gets the focus only in an active window, and the pending events must be handled
  // before the first key, or that key could arrive too early.
  HostKeyboardTest() {
    window.activateWindow();
    boardWidget().setFocus();
    QApplication::processEvents();
  }
  void key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(window.windowHandle(), which, modifiers);
  }
  platform::Point corner(ControlId id) {
    const platform::TControl& control = board::control(form(), id);
    return {control.Left(), control.Top()};
  }
  // A board that never saw a key, as the widget would show it.
  QImage untouchedFrame(const char* item) {
    // A second session on the same clock, given the same scale and client size, so that its
    // picture can be compared pixel by pixel with the shown one. The item must exist and be a menu
    // item: the lookup is dereferenced, and the cast throws on another type.
    app::Session plain(clock);
    plain.setScale(core.scale().factor());
    plain.resizeClient(core.clientWidth(), core.clientHeight());
    plain.choose(dynamic_cast<platform::TMenuItem&>(*plain.form().FindComponent(item)));
    const platform::FrameBuffer frame = plain.freshFrame();
    // The image only borrows the frame's memory, which ends with this function, so the copy at the
    // end is needed.
    return QImage(reinterpret_cast<const uchar*>(frame.data()), frame.width(), frame.height(),
                  static_cast<qsizetype>(frame.bytesPerLine()), QImage::Format_RGB32)
        .copy();
  }
};

// The task of a keyboard-only user, with real key events: the menu by F10 and arrows, then Tab
// to node X and the arrows.
TEST_F(HostKeyboardTest, ACaseFromTheMenuThenNodeXByTabAndArrows) {
  key(Qt::Key_F10);
  ASSERT_TRUE(window.menuBar()->hasFocus());
  ASSERT_NE(window.menuBar()->activeAction(), nullptr);
  EXPECT_EQ(window.menuBar()->activeAction()->objectName(), "MI_Grundstellung");
  // Four steps from the first menu reach the one with the cases of Fall 4; Down then opens it.
  key(Qt::Key_Right, Qt::NoModifier, 4);
  key(Qt::Key_Down);
  QApplication::processEvents();
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->activeAction(), nullptr);
  // Down to "Fall 4.1" (the opening Down may reach the menu too, on the offscreen platform).
  for (int i = 0; i < 4 && popup->activeAction()->objectName() != "Fall411"; ++i)
    QTest::keyClick(popup->windowHandle(), Qt::Key_Down);
  ASSERT_EQ(popup->activeAction()->objectName(), "Fall411");
  // An open menu is a window of its own, so the keys go to its handle and not to the main
  // window's.
  QTest::keyClick(popup->windowHandle(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(core.status().text, "Fall 4.1 ausgelegt");
  EXPECT_EQ(corner(ControlId::Knotenx), (platform::Point{500, 10}));
  EXPECT_TRUE(boardWidget().hasFocus()) << "the keyboard is back on the board";
  EXPECT_EQ(shown(), untouchedFrame("Fall411")) << "no mark before Tab";

  const std::vector<ControlId> order = core.focusOrder();
  const auto toX = std::find(order.begin(), order.end(), ControlId::Knotenx) - order.begin();
  // With no piece focused, the first Tab goes to the first piece in the order, hence one more Tab
  // than X's index.
  key(Qt::Key_Tab, Qt::NoModifier, static_cast<int>(toX) + 1);
  ASSERT_EQ(core.focusedPiece(), ControlId::Knotenx);
  // With Shift an arrow moves by 10, without it by 1: 500 - 22 * 10 = 280 across, and 10 + 16 * 10
  // + 5 = 175 down.
  key(Qt::Key_Left, Qt::ShiftModifier, 22);
  key(Qt::Key_Down, Qt::ShiftModifier, 16);
  key(Qt::Key_Down, Qt::NoModifier, 5);
  EXPECT_EQ(corner(ControlId::Knotenx), (platform::Point{280, 175}));
  EXPECT_TRUE(core.focusMarkShown());
  EXPECT_EQ(shown(), boardWidget().frameImage());
  EXPECT_NE(shown(), untouchedFrame("Fall411"));
}

TEST_F(HostKeyboardTest, AnOpenMenusArrowsWorkTheMenuAndMoveNoPiece) {
  // X is focused before the menu opens, so that an arrow wrongly reaching the board would show as
  // a moved piece.
  key(Qt::Key_Tab);
  ASSERT_EQ(core.focusedPiece(), ControlId::Knotenx);
  key(Qt::Key_F10);
  key(Qt::Key_Right);
  key(Qt::Key_Left);
  key(Qt::Key_Right, Qt::NoModifier, 4);
  key(Qt::Key_Down);
  QApplication::processEvents();
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  QTest::keyClick(popup->windowHandle(), Qt::Key_Down);
  QTest::keyClick(popup->windowHandle(), Qt::Key_Up);
  QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(corner(ControlId::Knotenx), (platform::Point{10, 10}));
  EXPECT_FALSE(core.input().dragging());
  key(Qt::Key_Escape);  // the menu bar lets go: the board has the keyboard again
  QApplication::processEvents();
  EXPECT_TRUE(boardWidget().hasFocus());
  key(Qt::Key_Right);
  EXPECT_EQ(corner(ControlId::Knotenx), (platform::Point{11, 10}));
}

// The order is a ring with one stop where no piece is focused. Going back from that stop gives the
// last piece, going on from the last piece gives the stop again, and the next Tab starts with X.
// The widget keeps the focus at the stop, so Tab does not leave the board.
TEST_F(HostKeyboardTest, TabPastTheLastPieceKeepsTheKeyboardOnTheBoard) {
  key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(core.focusedPiece(), core.focusOrder().back());
  key(Qt::Key_Tab);
  EXPECT_FALSE(core.focusedPiece());
  EXPECT_TRUE(boardWidget().hasFocus());
  key(Qt::Key_Tab);
  EXPECT_EQ(core.focusedPiece(), ControlId::Knotenx);
}

TEST_F(HostKeyboardTest, ClickingInsteadOfDraggingWithRealClicks) {
  key(Qt::Key_M);
  ASSERT_TRUE(core.clickToMove());
  QTest::mouseMove(&boardWidget(), QPoint(30, 35));
  // A whole click, press and release, picks X up. The moves that follow have no button held and
  // still carry it, unlike in the ordinary drag, where such a move ends the drag.
  QTest::mouseClick(&boardWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 35));
  QTest::mouseMove(&boardWidget(), QPoint(150, 100));
  EXPECT_EQ(corner(ControlId::Knotenx), (platform::Point{130, 75})) << "it follows the pointer";
  QTest::mouseMove(&boardWidget(), QPoint(300, 200));
  // The second click puts X down, with the offset of the first kept: 300 - 20 and 200 - 25.
  QTest::mouseClick(&boardWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
  EXPECT_EQ(corner(ControlId::Knotenx), (platform::Point{280, 175}));
  EXPECT_FALSE(core.input().dragging());
  EXPECT_EQ(shown(), boardWidget().frameImage());

  QTest::mouseMove(&boardWidget(), QPoint(300, 200));
  QTest::mouseClick(&boardWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
  QTest::mouseMove(&boardWidget(), QPoint(600, 400));
  EXPECT_EQ(corner(ControlId::Knotenx), (platform::Point{580, 375}));
  // Here Esc returns the piece to where it was picked up, while an ordinary drag ended by Esc
  // leaves it where it is.
  key(Qt::Key_Escape);
  EXPECT_EQ(corner(ControlId::Knotenx), (platform::Point{280, 175})) << "Esc puts it back";
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  key(Qt::Key_M);
  EXPECT_FALSE(core.clickToMove());
}

// Ctrl+Enter from the keyboard (Return and the keypad's Enter alike): the verdict in its window
// below the piece it names, the mark around that piece, and after the verdict's time the board
// exactly as before, the window closed.
TEST_F(HostKeyboardTest, CtrlEnterShowsTheVerdictAndMarksThePieceItNames) {
  window.findChild<QAction*>("Fall411")->trigger();
  QApplication::processEvents();
  const QImage before = shown();
  // The second round starts from the board the first has restored, so it also shows that a verdict
  // can be asked for again.
  for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    key(enter, Qt::ControlModifier);
    QApplication::processEvents();
    // The heights h-1 and h-3 differ by 2, one more than an AVL tree allows.
    const QString verdict = "Knoten X ist nicht ausgeglichen: links Höhe h-1, rechts Höhe h-3";
    EXPECT_EQ(QString::fromStdString(core.status().text), verdict);
    const HintWindow& panel = boardWidget().verdictWindow();
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.text(), verdict);
    EXPECT_EQ(panel.objectName(), "verdict");
    const platform::Rect x = form().Knotenx->BoundsRect();
    // The window's left edge lines up with X's, and its top is 6 below X's bottom, both turned
    // from board into screen coordinates.
    EXPECT_EQ(panel.pos(),
              boardWidget().mapToGlobal(QPoint(x.left, static_cast<int>(x.bottom()) + 6)));
    EXPECT_NE(shown(), before) << "the mark shows";
    EXPECT_EQ(shown(), boardWidget().frameImage());

    // The order counts: time passes, the core's tick ends the verdict, and the widget then takes
    // over the change and closes the window.
    clock.advance(app::Session::kVerdictTime);
    core.tick();
    boardWidget().showChanges();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(shown(), before) << "back to the exact pixels";
  }
}

// Assistive technology's view: what it reads, and what it is told.
class HostAccessibilityTest : public HostKeyboardTest {
 protected:
  // The texts are read while the event is delivered, so a later change of the piece cannot alter
  // what was recorded.
  struct Seen {
    QAccessible::Event type;
    QString name;
    QString description;
  };
  // The events the widget's own sink would send, worked out after every input as it does; the
  // offscreen platform has no assistive technology to send them to.
  HostAccessibilityTest() { watch(); }
  void watch() { watcher.update(boardWidget()); }
  // Hides the base's method to look for changes after each single key. Looking only after the last
  // one would lose what happened in between, such as a focus that moved on.
  void key(Qt::Key which, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
    for (int i = 0; i < times; ++i) {
      HostKeyboardTest::key(which, modifiers);
      watch();
    }
  }
  std::vector<Seen>& events() { return seen; }
  // An empty description matches any, so a test can ask just for the type and the name.
  bool told(QAccessible::Event type, const QString& name, const QString& description = {}) {
    for (const Seen& one : events())
      if (one.type == type && one.name == name &&
          (description.isEmpty() || one.description == description))
        return true;
    return false;
  }
  QAccessibleInterface* boardInterface() {
    return QAccessible::queryAccessibleInterface(&boardWidget());
  }

  // Must stay declared before the watcher, whose callback writes into it: members are made in this
  // order and destroyed in reverse.
  std::vector<Seen> seen;
  // An event without an interface is still recorded, with empty texts.
  AccessibleEvents watcher{[this](QAccessibleEvent& event) {
    QAccessibleInterface* iface = event.accessibleInterface();
    seen.push_back({event.type(), iface ? iface->text(QAccessible::Name) : QString(),
                    iface ? iface->text(QAccessible::Description) : QString()});
  }};
};

TEST_F(HostAccessibilityTest, TheBoardHasAChildForEachPieceAndTheStatusArea) {
  QAccessibleInterface* iface = boardInterface();
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->text(QAccessible::Name), "Pinnwand");
  ASSERT_EQ(iface->childCount(), 27);
  struct Row {
    ControlId piece;
    const char* name;
    QAccessible::Role role;
  };
  // An edge is a button because it can be operated, as Space turns it; the other pieces are only
  // graphics.
  const Row rows[] = {{ControlId::Knotenx, "Knoten X", QAccessible::Graphic},
                      {ControlId::Schrifth_1_2, "Höhe h-1", QAccessible::Graphic},
                      {ControlId::baumh_2_1, "Teilbaum h-2, rot", QAccessible::Graphic},
                      {ControlId::holz4, "Kante, nach links geneigt", QAccessible::Button}};
  for (const Row& row : rows) {
    QAccessibleInterface* child = iface->child(BoardAccessible::indexOfPiece(row.piece));
    ASSERT_NE(child, nullptr) << row.name;
    EXPECT_EQ(child->text(QAccessible::Name), QString::fromUtf8(row.name));
    EXPECT_EQ(child->role(), row.role) << row.name;
    EXPECT_EQ(child->text(QAccessible::Description), "in der Ablage");
    EXPECT_EQ(child->parent(), iface);
    // The index must lead to the child and the child back to the same index, or a reader walking
    // through the board would lose its place.
    EXPECT_EQ(iface->indexOfChild(child), BoardAccessible::indexOfPiece(row.piece));
    EXPECT_TRUE(child->state().focusable);
  }
  const platform::Rect x = form().Knotenx->BoundsRect();
  QAccessibleInterface* xChild = iface->child(BoardAccessible::indexOfPiece(ControlId::Knotenx));
  // Accessibility works in screen coordinates, so the bounds are moved by the board's place on the
  // screen. The point (30, 35) lies inside X and must lead to the same child.
  EXPECT_EQ(xChild->rect(),
            QRect(boardWidget().mapToGlobal(QPoint(x.left, x.top)), QSize(x.width, x.height)));
  EXPECT_EQ(iface->childAt(boardWidget().mapToGlobal(QPoint(30, 35)).x(),
                           boardWidget().mapToGlobal(QPoint(30, 35)).y()),
            xChild);
  EXPECT_EQ(iface->child(BoardAccessible::kStatusIndex)->role(), QAccessible::StatusBar);
}

TEST_F(HostAccessibilityTest, FocusMovesAndMessagesAreToldAsTheyHappen) {
  key(Qt::Key_Tab);
  QAccessibleInterface* iface = boardInterface();
  EXPECT_TRUE(told(QAccessible::Focus, "Knoten X"));
  EXPECT_EQ(iface->focusChild()->text(QAccessible::Name), "Knoten X");
  EXPECT_TRUE(iface->focusChild()->state().focused);

  // Thirty steps of 10 take X from 10 to 310, out of the tray and into the work area.
  key(Qt::Key_Right, Qt::ShiftModifier, 30);
  EXPECT_TRUE(
      told(QAccessible::DescriptionChanged, "Knoten X", "im Arbeitsbereich bei 310, 10. Wurzel"))
      << "alone in the work area, x is a tree of its own";
  EXPECT_TRUE(told(QAccessible::LocationChanged, "Knoten X"));
  EXPECT_TRUE(told(QAccessible::NameChanged, "im Arbeitsbereich bei 310, 10"))
      << "the status area's new name";

  // Cleared so that the checks below can only be met by events from here on.
  events().clear();
  window.findChild<QAction*>("Fall411")->trigger();
  QApplication::processEvents();
  // The action is triggered directly and not through a key, so the changes have to be looked for
  // explicitly.
  watch();
  EXPECT_TRUE(told(QAccessible::NameChanged, "Fall 4.1 ausgelegt"));
  EXPECT_EQ(iface->child(BoardAccessible::kStatusIndex)->text(QAccessible::Name),
            "Fall 4.1 ausgelegt");

  events().clear();
  core.focusPiece(ControlId::holz1);
  watch();
  EXPECT_TRUE(told(QAccessible::Focus, "Kante, nach links geneigt"));
  // Space turns the focused edge, and since its name tells the slant, turning it is reported as a
  // change of name.
  key(Qt::Key_Space);
  EXPECT_TRUE(told(QAccessible::NameChanged, "Kante, nach rechts geneigt"));
}

// The description says what the tree makes of a piece, and a change of it is told even where the
// piece itself stays put.
TEST_F(HostAccessibilityTest, EachPiecesDescriptionReadsTheTreeAndItsChangesAreTold) {
  window.findChild<QAction*>("Fall411")->trigger();
  QApplication::processEvents();
  watch();
  QAccessibleInterface* iface = boardInterface();
  // Asks the interface anew at each call, so the text is that of the current tree.
  const auto description = [&](ControlId piece) {
    return iface->child(BoardAccessible::indexOfPiece(piece))->text(QAccessible::Description);
  };
  EXPECT_EQ(description(ControlId::Knoteny), "im Arbeitsbereich bei 370, 160. linkes Kind von X");
  EXPECT_EQ(description(ControlId::baumh_3_1),
            "im Arbeitsbereich bei 620, 160. rechtes Kind von X");
  EXPECT_EQ(description(ControlId::Knotenz), "in der Ablage");
  events().clear();
  // x's left edge lifted off: y is left without a parent, the root of the larger tree now.
  core.focusPiece(ControlId::holz1);
  // The edge goes up by 30 while X and Y stay at (500, 10) and (370, 160). Their descriptions
  // change only because the tree has come apart: Y's part is the larger one and gets the plain
  // root, X's is named a further tree.
  key(Qt::Key_Up, Qt::ShiftModifier, 3);
  EXPECT_TRUE(
      told(QAccessible::DescriptionChanged, "Knoten Y", "im Arbeitsbereich bei 370, 160. Wurzel"));
  EXPECT_TRUE(told(QAccessible::DescriptionChanged, "Knoten X",
                   "im Arbeitsbereich bei 500, 10. Wurzel eines weiteren Baums"));
}

}  // namespace
}  // namespace avl::host
