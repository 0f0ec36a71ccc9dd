// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/Session.h"
#include "platform/Geometry.h"
#include "web/PageClock.h"

// The board's C interface for the page is plain functions over numbers and strings, kept small
// and cheap per call, in one file per concern: starting (StartExports.cpp), input
// (InputExports.cpp), the frame (FrameExports.cpp), what the board shows beside its frame
// (ShownExports.cpp), undo, links and the clipboard (TravelExports.cpp), what assistive
// technology is told (AccessExports.cpp), and a lesson (LessonExports.cpp). They share the one
// running session here.

namespace avl::web {

// The page's one running board, and what the C interface keeps for the page between calls.
struct PageSession {
  PageClock clock;
  app::Session board{clock};
  // The size of the page's canvas, and the areas of the board's frame the last repaint changed
  // (x, y, width and height of each, in device pixels). The canvas shows the frame itself, which
  // the board draws in the canvas's byte order here.
  platform::Rect canvas;
  std::vector<std::int32_t> changed;
  // The canvas was made anew at another size: it holds nothing until all of it is shown again
  // (the board itself paints only what comes into view when the window grows).
  bool canvasBlank = true;
};

// The running session; there is one from avl_start on.
PageSession& page();
inline app::Session& board() {
  return page().board;
}
// Starts a new session (the language is chosen first).
void startPage();

// A text handed to the page stays valid until the same call hands out the next: each call that
// returns text has a slot of its own, so that no call's text is overwritten by another's.
class TextSlot {
 public:
  const char* hold(std::string text) {
    text_ = std::move(text);
    return text_.c_str();
  }

 private:
  std::string text_;
};

}  // namespace avl::web
