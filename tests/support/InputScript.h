// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <optional>
#include <variant>

#include "platform/InputRouter.h"

namespace avl::testing {

// Input as a list of what the user does, in form coordinates.
namespace input {

using platform::Button;
using platform::Key;
using platform::PointerArea;

// A move reports the buttons that the board saw pressed and not released, unless it says
// otherwise: a release that went elsewhere shows as a move without that button.
struct Move {
  int x, y;
  PointerArea area = PointerArea::Client;
  std::optional<platform::TShiftState> buttons = std::nullopt;
};
struct Press {
  Button button;
  int x, y;
  bool doubleClick = false;
};
struct Release {
  Button button;
  int x, y;
  PointerArea area = PointerArea::Client;
};
struct KeyDown {
  Key key;
  platform::TShiftState shift = 0;  // the modifiers held
};
struct KeyUp {
  Key key;
  platform::TShiftState shift = 0;
};
struct CaptureLost {};
struct Leave {};

using Event = std::variant<Move, Press, Release, KeyDown, KeyUp, CaptureLost, Leave>;

inline void send(platform::InputRouter& router, const Event& event) {
  struct Sender {
    platform::InputRouter& router;
    void operator()(const Move& e) const {
      router.pointerMoved({{e.x, e.y}, e.area}, e.buttons.value_or(router.buttonsHeld()));
    }
    void operator()(const Press& e) const {
      router.buttonPressed(e.button, {{e.x, e.y}, PointerArea::Client},
                           e.doubleClick ? platform::ssDouble : 0u);
    }
    void operator()(const Release& e) const {
      router.buttonReleased(e.button, {{e.x, e.y}, e.area});
    }
    void operator()(const KeyDown& e) const { router.keyPressed(e.key, e.shift); }
    void operator()(const KeyUp& e) const { router.keyReleased(e.key, e.shift); }
    void operator()(const CaptureLost&) const { router.captureLost(); }
    void operator()(const Leave&) const { router.pointerLeft(); }
  };
  std::visit(Sender{router}, event);
}

inline void play(platform::InputRouter& router, std::initializer_list<Event> events) {
  for (const Event& event : events) send(router, event);
}

}  // namespace input
}  // namespace avl::testing
