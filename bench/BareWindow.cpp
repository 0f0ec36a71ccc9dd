// SPDX-License-Identifier: GPL-3.0-or-later

// The simplest Qt window with the board's caption, size and menu bar: what the board's start-up
// is measured against. Its client area is the board's grey with one block of red where the
// board shows its red h-2 subtree, so that bench/startup.sh can wait for the same red in both.
// It runs until it is closed; the benchmark ends it once the red is on the screen.
//
// Usage: avl_bare_window (the scale comes from QT_SCALE_FACTOR, as for any Qt program)

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QString>
#include <QWidget>

#include "RedBlock.h"
#include "board/StoredDescription.h"
#include "cases/MenuTree.h"
#include "host/MenuBar.h"
#include "platform/Color.h"
#include "platform/Form.h"

namespace {

QColor qColour(avl::platform::Rgb c) {
  return {c.r, c.g, c.b};
}

class GreyArea : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), qColour(avl::platform::clBtnFace));
    const avl::platform::Rect red = avl::bench::redBlock();
    painter.fillRect(QRect(red.left, red.top, red.width, red.height),
                     qColour(avl::bench::redDesign().fill));
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  avl::platform::TForm form;
  const avl::platform::TMainMenu& menu = avl::cases::createMenu(form);
  QMainWindow window;
  const std::string_view caption = avl::board::storedForm().caption;
  window.setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  window.menuBar()->setNativeMenuBar(false);
  avl::host::buildMenuBar(*window.menuBar(), menu, [](avl::platform::TMenuItem&) {});
  window.setCentralWidget(new GreyArea);
  window.resize(avl::board::storedForm().width, avl::board::storedForm().height);
  window.show();
  return QApplication::exec();
}
