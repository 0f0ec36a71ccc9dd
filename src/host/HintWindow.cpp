// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/HintWindow.h"

#include <QCursor>
#include <QToolTip>

namespace avl::host {

namespace {
// The pointer's picture reaches about this far below its hot spot.
constexpr int kBelowPointer = 20;
}  // namespace

// A label made into a tooltip window with QToolTip's palette and font. It takes neither activation
// nor mouse input, so showing it leaves the keyboard and clicks where they were. Both show methods
// size and move it before show().
HintWindow::HintWindow(const QString& name)
    : QLabel(nullptr, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus) {
  setObjectName(name);
  setPalette(QToolTip::palette());
  setFont(QToolTip::font());
  setForegroundRole(QPalette::ToolTipText);
  setBackgroundRole(QPalette::ToolTipBase);
  setAutoFillBackground(true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setMargin(2);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HintWindow::showBelow(const QString& text, QPoint pointerOnScreen) {
  setText(text);
  adjustSize();
  move(pointerOnScreen + QPoint(0, kBelowPointer));
  show();
  raise();
}

void HintWindow::showAt(const QString& text, QPoint corner, int width) {
  setText(text);
  // Wrapping and the width limit come before adjustSize(), which computes the size from them.
  setWordWrap(true);
  setMaximumWidth(width);
  adjustSize();
  move(corner);
  show();
  raise();
}

}  // namespace avl::host
