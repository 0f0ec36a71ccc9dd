// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <Qt>

#include "platform/Events.h"
#include "platform/Pointer.h"

namespace avl::host {

// How Qt's input reads as the board's input.

inline platform::Button toButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return platform::Button::Left;
    case Qt::RightButton:
      return platform::Button::Right;
    case Qt::MiddleButton:
      return platform::Button::Middle;
    default:
      return platform::Button::Other;
  }
}

inline platform::Key toKey(int key) {
  switch (key) {
    case Qt::Key_Escape:
      return platform::Key::Escape;
    case Qt::Key_Control:
      return platform::Key::Control;
    default:
      return platform::Key::Other;
  }
}

inline platform::TShiftState toShift(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons,
                                     bool doubleClick = false) {
  platform::TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= platform::ssShift;
  if (modifiers & Qt::AltModifier) shift |= platform::ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= platform::ssCtrl;
  if (buttons & Qt::LeftButton) shift |= platform::ssLeft;
  if (buttons & Qt::RightButton) shift |= platform::ssRight;
  if (buttons & Qt::MiddleButton) shift |= platform::ssMiddle;
  if (doubleClick) shift |= platform::ssDouble;
  return shift;
}

// Where a pointer position lies: `local` in the board's coordinates (the form's), `global` on
// the screen; the board's rectangle and the window's outer rectangle on the screen tell the
// client area and the window's menu bar, caption and borders apart from the rest of the screen.
inline platform::PointerPosition toPointer(QPoint local, QPoint global, const QRect& boardOnScreen,
                                           const QRect& windowFrameOnScreen) {
  platform::PointerArea area = platform::PointerArea::Outside;
  if (boardOnScreen.contains(global))
    area = platform::PointerArea::Client;
  else if (windowFrameOnScreen.contains(global))
    area = platform::PointerArea::WindowFrame;
  return {{local.x(), local.y()}, area};
}

}  // namespace avl::host
