// SPDX-License-Identifier: GPL-3.0-or-later

// What the board shows beside its frame: the hint, the check's verdict and its panel, and the
// status area that the page's live region reads out.

#include <emscripten/emscripten.h>

#include "web/PageSession.h"

using avl::web::board;

extern "C" {

// The open hint's text, or an empty string when none is open.
EMSCRIPTEN_KEEPALIVE const char* avl_hint_text() {
  const auto& shown = board().input().hints().shown();
  return shown ? shown->text.c_str() : "";
}

// Where the pointer was when the hint opened, in board pixels.
EMSCRIPTEN_KEEPALIVE int avl_hint_x() {
  const auto& shown = board().input().hints().shown();
  return shown ? shown->at.x : 0;
}

EMSCRIPTEN_KEEPALIVE int avl_hint_y() {
  const auto& shown = board().input().hints().shown();
  return shown ? shown->at.y : 0;
}

// The one status area: the last message announced, and how many were announced so far (the same
// text twice is two announcements), for the page's live region.
EMSCRIPTEN_KEEPALIVE const char* avl_status_text() {
  return board().status().text.c_str();
}

EMSCRIPTEN_KEEPALIVE int avl_status_count() {
  return static_cast<int>(board().status().count);
}

// A message of the page's own (the browser refused the clipboard, say) into the status area.
EMSCRIPTEN_KEEPALIVE void avl_announce(const char* message) {
  board().announce(message);
}

// The check, for the page's button (Ctrl+Enter comes through avl_key_pressed): the verdict is
// announced, and shown until avl_verdict_text is empty again.
EMSCRIPTEN_KEEPALIVE void avl_check() {
  board().check();
}

// The verdict shown, or an empty string when none is.
EMSCRIPTEN_KEEPALIVE const char* avl_verdict_text() {
  const auto& shown = board().verdictShown();
  return shown ? shown->text.c_str() : "";
}

// Where the verdict's panel goes: its top-left corner, in board pixels.
EMSCRIPTEN_KEEPALIVE int avl_verdict_x() {
  const auto& shown = board().verdictShown();
  return shown ? shown->at.x : 0;
}

EMSCRIPTEN_KEEPALIVE int avl_verdict_y() {
  const auto& shown = board().verdictShown();
  return shown ? shown->at.y : 0;
}

}  // extern "C"
