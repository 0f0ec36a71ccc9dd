// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "board/BoardGeometry.h"
#include "board/StoredDescription.h"

namespace avl::host {

// The window's outer size, frame, title bar and menu bar included, as the stored description
// gives it.
inline constexpr QSize kOuterSize{board::storedForm().width, board::storedForm().height};
// What the client area below the menu bar must show at least.
inline constexpr QSize kMinimumBoardSize{board::kMinimumClientWidth, board::kMinimumClientHeight};

// The outer top-left corner at the first showing: centred on the screen, half the free width
// and height rounded down, never left of or above the screen's corner.
inline QPoint centredCorner(const QRect& screen, QSize outer = kOuterSize) {
  const int freeWidth = screen.width() - outer.width();
  const int freeHeight = screen.height() - outer.height();
  return {screen.x() + (freeWidth > 0 ? freeWidth / 2 : 0),
          screen.y() + (freeHeight > 0 ? freeHeight / 2 : 0)};
}

// The size inside the frame that gives the outer size, never so small that the board below a
// menu bar of the given height shows less than its minimum. A lesson's panel below the board
// adds its height: the window grows by it, and the board keeps the area it has without one.
inline QSize clientSizeFor(const QMargins& frame, int menuBarHeight, int panelHeight = 0,
                           QSize outer = kOuterSize) {
  const int width = outer.width() - frame.left() - frame.right();
  const int height = outer.height() - frame.top() - frame.bottom();
  return {std::max(width, kMinimumBoardSize.width()),
          std::max(height, kMinimumBoardSize.height() + menuBarHeight) + panelHeight};
}

}  // namespace avl::host
