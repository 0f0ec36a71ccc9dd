// SPDX-License-Identifier: GPL-3.0-or-later

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>

#include "app/Snapshot.h"
#include "board/BoardGeometry.h"
#include "cases/Catalogue.h"
#include "cases/MenuTree.h"
#include "host/HostFixture.h"
#include "host/PngFile.h"

namespace avl::host {
namespace {

// Tests copying, pasting, undoing and redoing by sending key events to the shown window, then
// comparing the clipboard and the board with what the app functions make of the same layout code.
// A test first brings the board into a known state by choosing a case or dragging node X, then
// sets or clears the clipboard, then sends the key. The clipboard outlives a single test, so each
// test puts its own content there before relying on it. Undo and redo are read off X's position
// and the chosen case.
class HostClipboardTest : public HostTest {
 protected:
  void key(Qt::Key which, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window.windowHandle(), which, modifiers);
  }
  // Grabs X 20 right of and 25 below its corner and lets go at the same offset from the target, so
  // that X's corner lands exactly on it: from (10, 10) to (300, 300) the pointer goes from (30,
  // 35) to (320, 325).
  void dragXTo(QPoint to) {
    const QPoint from(form().Knotenx->Left() + 20, form().Knotenx->Top() + 25);
    QTest::mouseMove(&boardWidget(), from);
    QTest::mousePress(&boardWidget(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&boardWidget(), to + QPoint(20, 25));
    QTest::mouseRelease(&boardWidget(), Qt::LeftButton, Qt::NoModifier, to + QPoint(20, 25));
  }
  // The item must belong to a case, since the looked-up case is dereferenced unchecked.
  static std::string codeOf(std::string_view item) {
    return app::writeCode(app::arrangementOfCase(*cases::caseOfItem(item))).code;
  }
};

// Ctrl+C: the picture of the layout area at the screen's scale, the drawing and the code, each as
// --export makes them from that code.
TEST_F(HostClipboardTest, CtrlCPutsThePictureTheDrawingAndTheCodeOnTheClipboard) {
  core.choose(cases::menuItemNamed(form(), "Fall4311"));
  dragXTo({620, 420});
  // Emptied first, so that what is found afterwards can only come from the copy.
  QGuiApplication::clipboard()->clear();
  key(Qt::Key_C, Qt::ControlModifier);
  const QMimeData* held = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(held, nullptr);
  const std::string code = core.layoutCode().code;
  ASSERT_FALSE(code.empty());
  EXPECT_EQ(held->text().toStdString(), code);
  EXPECT_TRUE(held->hasFormat("image/png"));
  EXPECT_TRUE(held->hasFormat("image/svg+xml"));

  // Made from the code alone, not from the session: equal bytes show that the code carries the
  // dragged X too.
  const auto picture = app::layoutPicture(code, scale(), board::kLayoutArea);
  ASSERT_TRUE(picture);
  const std::vector<std::uint8_t> png = encodePng(*picture);
  EXPECT_EQ(held->data("image/png"), QByteArray(reinterpret_cast<const char*>(png.data()),
                                                static_cast<qsizetype>(png.size())));
  const QImage decoded = QImage::fromData(held->data("image/png"), "PNG");
  EXPECT_EQ(decoded.size(), QSize(picture->width(), picture->height()));
  EXPECT_EQ(held->data("image/svg+xml").toStdString(),
            app::layoutDrawing(code, scale(), board::kLayoutArea).value_or(""));
  EXPECT_EQ(core.history().redoSteps(), 0u) << "copying is no step";
}

TEST_F(HostClipboardTest, CtrlVLaysOutACodeAsOneStepAndCtrlZTakesItBack) {
  dragXTo({300, 300});
  const QImage before = shown();
  // The line break stands for text copied as a whole line; the code must still be read.
  QGuiApplication::clipboard()->setText(QString::fromStdString(codeOf("Fall521")) + "\n");
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(core.chosenCase(), cases::caseOfItem("Fall521"));
  EXPECT_EQ(form().Knoteny->Left(), 650);
  EXPECT_EQ(shown(), boardWidget().frameImage());

  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(core.chosenCase(), nullptr);
  EXPECT_EQ(form().Knotenx->Left(), 300);
  EXPECT_EQ(shown(), before);
  key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(core.chosenCase(), cases::caseOfItem("Fall521"));
  // The first undo takes back the paste, the second the drag. The single redo by Ctrl+Y then
  // brings back the drag only.
  key(Qt::Key_Z, Qt::ControlModifier);
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form().Knotenx->Left(), 10) << "back before the drag";
  key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(form().Knotenx->Left(), 300);
}

// A broken code says why, once, in the status area, and changes nothing; other text does nothing
// and says nothing.
TEST_F(HostClipboardTest, CtrlVOfABrokenCodeSaysWhyAndOtherTextDoesNothing) {
  core.choose(cases::menuItemNamed(form(), "Balance12"));
  const QImage before = shown();
  const std::uint64_t said = core.status().count;
  QGuiApplication::clipboard()->setText("avl1.AAAAAAB");
  key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(core.status().count, said + 1);
  EXPECT_EQ(core.status().text, app::readCode("avl1.AAAAAAB").message);
  EXPECT_EQ(shown(), before);

  // None of these may add a message: the count checked below still includes just the one for the
  // broken code.
  for (const char* other : {"Fall 4.1", "", "avl-board"}) {
    QGuiApplication::clipboard()->setText(other);
    key(Qt::Key_V, Qt::ControlModifier);
  }
  QGuiApplication::clipboard()->clear();
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(core.status().count, said + 1);
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(core.chosenCase(), cases::caseOfItem("Balance12"));
}

TEST_F(HostClipboardTest, TheKeysDoNothingDuringADrag) {
  dragXTo({300, 300});
  QGuiApplication::clipboard()->setText(QString::fromStdString(codeOf("Fall41")));
  const QPoint grab(320, 325);
  QTest::mouseMove(&boardWidget(), grab);
  QTest::mousePress(&boardWidget(), Qt::LeftButton, Qt::NoModifier, grab);
  QTest::mouseMove(&boardWidget(), QPoint(520, 425));
  for (const Qt::Key which : {Qt::Key_Z, Qt::Key_Y, Qt::Key_C, Qt::Key_V})
    key(which, Qt::ControlModifier);
  EXPECT_TRUE(core.input().dragging());
  // The pointer went 200 to the right, so X went from 300 to 500: neither undo nor paste has
  // touched it.
  EXPECT_EQ(form().Knotenx->Left(), 500);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), codeOf("Fall41"));
  QTest::mouseRelease(&boardWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(520, 425));
  key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form().Knotenx->Left(), 300) << "the drag was one step";
}

}  // namespace
}  // namespace avl::host
