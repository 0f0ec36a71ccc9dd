// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Geometry.h"
#include "platform/Key.h"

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
}  // namespace avl::platform
