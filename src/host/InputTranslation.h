// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QPoint>
#include <QRect>
#include <Qt>

#include "platform/Events.h"
#include "platform/Key.h"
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

struct KeyName {
  int qt;
  platform::NamedKey board;
};

// Qt's keys that have a name on the board; Shift+Tab comes from Qt as Backtab.
inline constexpr KeyName kKeyNames[] = {
    {Qt::Key_Escape, platform::NamedKey::Escape}, {Qt::Key_Control, platform::NamedKey::Control},
    {Qt::Key_Shift, platform::NamedKey::Shift},   {Qt::Key_Alt, platform::NamedKey::Alt},
    {Qt::Key_Tab, platform::NamedKey::Tab},       {Qt::Key_Backtab, platform::NamedKey::Tab},
    {Qt::Key_Left, platform::NamedKey::Left},     {Qt::Key_Right, platform::NamedKey::Right},
    {Qt::Key_Up, platform::NamedKey::Up},         {Qt::Key_Down, platform::NamedKey::Down},
    {Qt::Key_Space, platform::NamedKey::Space},   {Qt::Key_Return, platform::NamedKey::Enter},
    {Qt::Key_Enter, platform::NamedKey::Enter},   {Qt::Key_F10, platform::NamedKey::F10},
};

// Every other key by the character it carries on the keyboard's layout, which is what Qt
// reports for it (letters in capitals), in lower case; a key with no character is Other.
inline platform::Key toKey(int key) {
  for (const KeyName& name : kKeyNames)
    if (name.qt == key) return platform::Key::of(name.board);
  // Qt's keys with a character are that character's code; named keys lie above them all.
  constexpr int kFirstNamedKey = 0x01000000;
  if (key > 0x20 && key < kFirstNamedKey)
    return platform::Key::carrying(QChar::toLower(static_cast<char32_t>(key)));
  return platform::Key::Other;
}

// The modifiers of a key event; Backtab is Tab with Shift, whatever Qt reports besides.
inline platform::TShiftState toKeyShift(int key, Qt::KeyboardModifiers modifiers) {
  platform::TShiftState shift = 0;
  if ((modifiers & Qt::ShiftModifier) || key == Qt::Key_Backtab) shift |= platform::ssShift;
  if (modifiers & Qt::AltModifier) shift |= platform::ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= platform::ssCtrl;
  return shift;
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
