// SPDX-License-Identifier: GPL-3.0-or-later

// The board's frame for the page's canvas: the client area's size and scale, what a repaint
// changed, the canvas's bytes, and the pointer shape.

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "web/AbiCodes.h"
#include "web/CanvasBytes.h"
#include "web/PageSession.h"

namespace {

using avl::web::board;
using avl::web::page;

// The canvas takes the frame's size: the client area in device pixels.
void fitCanvas() {
  const avl::platform::Rect frame = board().deviceBounds();
  avl::platform::Rect& canvas = page().canvas;
  if (frame.width != canvas.width || frame.height != canvas.height) {
    canvas = frame;
    page().canvasBlank = true;
  }
}

}  // namespace

extern "C" {

// The client area's size in board pixels.
EMSCRIPTEN_KEEPALIVE void avl_resize(int width, int height) {
  board().resizeClient(width, height);
  fitCanvas();
}

// Device pixels per board pixel: the screen's pixel ratio, with the browser's zoom.
EMSCRIPTEN_KEEPALIVE void avl_set_scale(double scale) {
  if (!(scale > 0) || !std::isfinite(scale)) return;
  board().setScale(scale);
  fitCanvas();
}

// Paints what changed since the last repaint, which the canvas shows as it is; returns how many
// areas changed (their rectangles, in device pixels, at avl_changed_areas).
EMSCRIPTEN_KEEPALIVE int avl_repaint() {
  avl::web::PageSession& shown = page();
  shown.changed.clear();
  std::vector<avl::platform::Rect> areas = board().repaint();
  if (shown.canvasBlank) {
    areas = {board().frame().bounds()};
    shown.canvasBlank = false;
  }
  for (const avl::platform::Rect& area : areas) {
    shown.changed.insert(shown.changed.end(), {area.left, area.top, area.width, area.height});
  }
  return static_cast<int>(shown.changed.size() / 4);
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* avl_changed_areas() {
  return page().changed.data();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* avl_canvas_bytes() {
  return avl::web::canvasBytes(board().frame());
}

EMSCRIPTEN_KEEPALIVE int avl_canvas_width() {
  return page().canvas.width;
}

EMSCRIPTEN_KEEPALIVE int avl_canvas_height() {
  return page().canvas.height;
}

// The pointer shape the board asks for, as a CoreCursor code.
EMSCRIPTEN_KEEPALIVE int avl_cursor() {
  return avl::web::abi::toPage(board().input().cursor());
}

EMSCRIPTEN_KEEPALIVE int avl_dragging() {
  return board().input().dragging() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int avl_holds_pointer() {
  return board().input().holdsPointer() ? 1 : 0;
}

}  // extern "C"
