// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Geometry.h"

namespace avl::platform {

// Where the pointer is, as the window system tells it.
enum class PointerArea {
  Client,       // over the form's client area
  WindowFrame,  // over the main window's menu bar, caption or borders
  Outside,      // anywhere else: another window, the desktop
};

struct PointerPosition {
  Point at;  // form coordinates, negative above and left of the client area
  PointerArea area = PointerArea::Client;
};

enum class Button { Left, Right, Middle, Other };
// The keys the board looks at. Letters are the keys that carry them, whatever the keyboard's
// layout puts there; modifiers come in the event's shift state. Shift pressed or released by
// itself is a key of its own, so that it can be held down between two arrow presses.
enum class Key {
  Escape,
  Control,
  Tab,
  Left,
  Right,
  Up,
  Down,
  Space,
  Enter,
  Z,
  Y,
  C,
  V,
  M,
  Shift,
  Other
};

}  // namespace avl::platform
