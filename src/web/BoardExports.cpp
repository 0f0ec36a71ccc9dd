// SPDX-License-Identifier: GPL-3.0-or-later

// The board's C interface for the page: one running board, events in, and after each event what
// the page shows (the changed areas of the frame, the pointer shape, the hint and when to look
// again). Plain functions over numbers keep the module small and every call cheap.

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Application.h"
#include "app/ClientArea.h"
#include "app/LayoutCode.h"
#include "text/LanguageChoice.h"
#include "text/Translation.h"
#include "web/AbiCodes.h"
#include "web/CanvasBytes.h"
#include "web/MenuJson.h"
#include "web/PageClock.h"
#include "web/PageTexts.h"
#include "web/PieceJson.h"

namespace {

using avl::platform::Button;
using avl::platform::Key;
using avl::platform::PointerArea;
using avl::platform::PointerPosition;
using avl::platform::TCursor;

struct Session {
  avl::web::PageClock clock;
  avl::app::Application board{clock};
  avl::platform::Rect canvas;         // the size of the page's canvas
  std::vector<std::int32_t> changed;  // x, y, width, height of each area changed by the repaint
  // The canvas was made anew at another size: it holds nothing until all of it is shown again
  // (the board itself paints only what comes into view when the window grows).
  bool canvasBlank = true;
  std::string menu = avl::web::menuJson(*board.form().Menu);
  std::string pageTexts = avl::web::pageTextsJson();
  // What the calls that hand out text last made, kept until the next such call.
  std::string code;
  std::string message;
  std::string drawing;
  avl::platform::FrameBuffer picture;
  std::string pieces;
};

std::unique_ptr<Session> session;

avl::app::Application& board() {
  return session->board;
}

namespace abi = avl::web::abi;

// The codes come from the page as plain numbers; one it does not know reads as the last choice.
PointerArea areaOf(int code) {
  switch (static_cast<abi::Area>(code)) {
    case abi::Area::client:
      return PointerArea::Client;
    case abi::Area::windowFrame:
      return PointerArea::WindowFrame;
    case abi::Area::outside:
      return PointerArea::Outside;
  }
  return PointerArea::Outside;
}

Button buttonOf(int code) {
  switch (static_cast<abi::CoreButton>(code)) {
    case abi::CoreButton::left:
      return Button::Left;
    case abi::CoreButton::right:
      return Button::Right;
    case abi::CoreButton::middle:
      return Button::Middle;
    case abi::CoreButton::other:
      return Button::Other;
  }
  return Button::Other;
}

Key keyOf(int code) {
  switch (static_cast<abi::CoreKey>(code)) {
    case abi::CoreKey::escape:
      return Key::Escape;
    case abi::CoreKey::control:
      return Key::Control;
    case abi::CoreKey::tab:
      return Key::Tab;
    case abi::CoreKey::left:
      return Key::Left;
    case abi::CoreKey::right:
      return Key::Right;
    case abi::CoreKey::up:
      return Key::Up;
    case abi::CoreKey::down:
      return Key::Down;
    case abi::CoreKey::space:
      return Key::Space;
    case abi::CoreKey::enter:
      return Key::Enter;
    case abi::CoreKey::z:
      return Key::Z;
    case abi::CoreKey::y:
      return Key::Y;
    case abi::CoreKey::c:
      return Key::C;
    case abi::CoreKey::v:
      return Key::V;
    case abi::CoreKey::m:
      return Key::M;
    case abi::CoreKey::shift:
      return Key::Shift;
    case abi::CoreKey::other:
      return Key::Other;
  }
  return Key::Other;
}

abi::CoreCursor cursorCode(TCursor cursor) {
  switch (cursor) {
    case TCursor::crDefault:
      return abi::CoreCursor::standard;
    case TCursor::crDrag:
      return abi::CoreCursor::drag;
    case TCursor::crNoDrop:
      return abi::CoreCursor::noDrop;
  }
  return abi::CoreCursor::standard;
}

abi::ClipboardRequest requestCode(avl::app::ClipboardRequest request) {
  switch (request) {
    case avl::app::ClipboardRequest::None:
      return abi::ClipboardRequest::none;
    case avl::app::ClipboardRequest::Copy:
      return abi::ClipboardRequest::copy;
    case avl::app::ClipboardRequest::Paste:
      return abi::ClipboardRequest::paste;
  }
  return abi::ClipboardRequest::none;
}

abi::Pasted pastedCode(avl::app::Pasted pasted) {
  switch (pasted) {
    case avl::app::Pasted::Nothing:
      return abi::Pasted::nothing;
    case avl::app::Pasted::LaidOut:
      return abi::Pasted::laidOut;
    case avl::app::Pasted::Refused:
      return abi::Pasted::refused;
  }
  return abi::Pasted::nothing;
}

// The page's shift bits are the board's own.
constexpr bool sameBit(abi::Shift code, avl::platform::TShiftFlag flag) {
  return static_cast<unsigned>(code) == static_cast<unsigned>(flag);
}
static_assert(sameBit(abi::Shift::shift, avl::platform::ssShift) &&
                  sameBit(abi::Shift::alt, avl::platform::ssAlt) &&
                  sameBit(abi::Shift::ctrl, avl::platform::ssCtrl) &&
                  sameBit(abi::Shift::left, avl::platform::ssLeft) &&
                  sameBit(abi::Shift::right, avl::platform::ssRight) &&
                  sameBit(abi::Shift::middle, avl::platform::ssMiddle),
              "the page passes the board's shift state as it is");

// A device position (device pixels from the board's origin) on the board pixel that holds it.
PointerPosition pointerAt(double x, double y, int area) {
  return {board().scale().boardPixel(x, y), areaOf(area)};
}

// The canvas takes the frame's size: the client area in device pixels.
void fitCanvas() {
  const avl::platform::Rect frame = board().deviceBounds();
  if (frame.width != session->canvas.width || frame.height != session->canvas.height) {
    session->canvas = frame;
    session->canvasBlank = true;
  }
}

}  // namespace

extern "C" {

// Starts the board in the language that the browser's preferred languages (navigator.languages,
// parted by ',') ask for, or that `chosen` (?lang= in the page's address) names; a `chosen` that
// names no language of the board counts for nothing.
EMSCRIPTEN_KEEPALIVE void avl_start(const char* preferred, const char* chosen) {
  avl::text::LanguageSources sources = avl::text::sourcesFromBrowser(preferred);
  sources.chosen = avl::text::languageNamed(chosen);
  avl::text::setLanguage(avl::text::chooseLanguage(sources).board);
  session = std::make_unique<Session>();
}

// The code of the board's language ("de", "en"), for the page's lang attribute.
EMSCRIPTEN_KEEPALIVE const char* avl_language() {
  return avl::text::language().code().data();
}

// A message of the page in the board's language, from its German text; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* avl_tr(const char* german) {
  static std::string shown;
  shown = avl::text::tr(german);
  return shown.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* avl_caption() {
  return board().form().Caption.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* avl_menu() {
  return session->menu.c_str();
}

// The messages of the page's own controls (its toolbar), as a JSON object.
EMSCRIPTEN_KEEPALIVE const char* avl_page_texts() {
  return session->pageTexts.c_str();
}

// The smallest client area that shows the whole board, in board pixels.
EMSCRIPTEN_KEEPALIVE int avl_minimum_client_width() {
  return avl::app::kMinimumClientWidth;
}

EMSCRIPTEN_KEEPALIVE int avl_minimum_client_height() {
  return avl::app::kMinimumClientHeight;
}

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

// Pointer positions come in device pixels from the board's origin, the area as the page sees it.
EMSCRIPTEN_KEEPALIVE void avl_pointer_moved(double x, double y, int area, unsigned shift) {
  board().input().pointerMoved(pointerAt(x, y, area), shift);
}

EMSCRIPTEN_KEEPALIVE void avl_pointer_left() {
  board().input().pointerLeft();
}

EMSCRIPTEN_KEEPALIVE void avl_button_pressed(int button, double x, double y, int area,
                                             unsigned shift) {
  board().input().buttonPressed(buttonOf(button), pointerAt(x, y, area), shift);
}

EMSCRIPTEN_KEEPALIVE void avl_button_released(int button, double x, double y, int area) {
  board().input().buttonReleased(buttonOf(button), pointerAt(x, y, area));
}

// A key and the modifiers held (Shift codes); 1 when the board took the key, which then belongs
// to nobody else.
EMSCRIPTEN_KEEPALIVE int avl_key_pressed(int key, unsigned shift) {
  return board().keyPressed(keyOf(key), shift) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int avl_key_released(int key, unsigned shift) {
  return board().keyReleased(keyOf(key), shift) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void avl_other_input() {
  board().input().otherInput();
}

EMSCRIPTEN_KEEPALIVE void avl_capture_lost() {
  board().input().captureLost();
}

EMSCRIPTEN_KEEPALIVE void avl_tick() {
  board().tick();
}

// Runs the command of the menu item with this name; 0 when there is no such item.
EMSCRIPTEN_KEEPALIVE int avl_choose(const char* name) {
  auto* item = dynamic_cast<avl::platform::TMenuItem*>(board().form().FindComponent(name));
  if (!item) return 0;
  board().choose(*item);
  return 1;
}

// Paints what changed since the last repaint, which the canvas shows as it is; returns how many
// areas changed (their rectangles, in device pixels, at avl_changed_areas).
EMSCRIPTEN_KEEPALIVE int avl_repaint() {
  session->changed.clear();
  std::vector<avl::platform::Rect> areas = board().repaint();
  if (session->canvasBlank) {
    areas = {board().frame().bounds()};
    session->canvasBlank = false;
  }
  for (const avl::platform::Rect& area : areas) {
    session->changed.insert(session->changed.end(), {area.left, area.top, area.width, area.height});
  }
  return static_cast<int>(session->changed.size() / 4);
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* avl_changed_areas() {
  return session->changed.data();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* avl_canvas_bytes() {
  return avl::web::canvasBytes(board().frame());
}

EMSCRIPTEN_KEEPALIVE int avl_canvas_width() {
  return session->canvas.width;
}

EMSCRIPTEN_KEEPALIVE int avl_canvas_height() {
  return session->canvas.height;
}

// The pointer shape the board asks for, as a CoreCursor code.
EMSCRIPTEN_KEEPALIVE int avl_cursor() {
  return static_cast<int>(cursorCode(board().input().cursor()));
}

EMSCRIPTEN_KEEPALIVE int avl_dragging() {
  return board().input().dragging() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int avl_holds_pointer() {
  return board().input().holdsPointer() ? 1 : 0;
}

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

// Undo and redo, for the page's own controls (the keys come through avl_key_pressed): 1 when the
// board went back (or forth); never during a drag.
EMSCRIPTEN_KEEPALIVE int avl_undo() {
  return board().undo() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int avl_redo() {
  return board().redo() ? 1 : 0;
}

// How many steps can be undone and redone, to show the controls as they are.
EMSCRIPTEN_KEEPALIVE int avl_undo_steps() {
  return static_cast<int>(board().history().undoSteps());
}

EMSCRIPTEN_KEEPALIVE int avl_redo_steps() {
  return static_cast<int>(board().history().redoSteps());
}

// The board's layout code now, for the address's fragment; empty when a piece lies beyond what a
// code holds (avl_message says so).
EMSCRIPTEN_KEEPALIVE const char* avl_layout_code() {
  avl::app::CodeWriting written = board().layoutCode();
  session->code = std::move(written.code);
  session->message = std::move(written.message);
  return session->code.c_str();
}

// A link's code: 1 when the board took its arrangement (the history starts there), 0 when it
// cannot be read (avl_message says why; the board is as it was).
EMSCRIPTEN_KEEPALIVE int avl_open_code(const char* code) {
  session->message = board().openWith(code);
  return session->message.empty() ? 1 : 0;
}

// Text from the clipboard's paste: a Pasted code; avl_message says why a code was refused.
EMSCRIPTEN_KEEPALIVE int avl_paste(const char* text) {
  avl::app::PasteOutcome outcome = board().paste(text);
  session->message = std::move(outcome.message);
  return static_cast<int>(pastedCode(outcome.what));
}

// The last message for the user, in the board's language; empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* avl_message() {
  return session->message.c_str();
}

// What the keys asked of the clipboard since the last call: a ClipboardRequest code.
EMSCRIPTEN_KEEPALIVE int avl_clipboard_request() {
  return static_cast<int>(requestCode(board().takeClipboardRequest()));
}

// The board for the clipboard, at the current scale: the picture of the layout area (RGBA at
// avl_copy_bytes, avl_copy_width x avl_copy_height), the SVG drawing (avl_copy_drawing) and the
// code (avl_copy_code; empty, with avl_message saying why, when there is none).
EMSCRIPTEN_KEEPALIVE void avl_copy() {
  avl::app::BoardCopy copied = board().copy();
  session->picture = std::move(copied.picture);
  session->drawing = std::move(copied.drawing);
  session->code = std::move(copied.code);
  session->message = std::move(copied.message);
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* avl_copy_bytes() {
  return avl::web::canvasBytes(session->picture);
}

EMSCRIPTEN_KEEPALIVE int avl_copy_width() {
  return session->picture.width();
}

EMSCRIPTEN_KEEPALIVE int avl_copy_height() {
  return session->picture.height();
}

EMSCRIPTEN_KEEPALIVE const char* avl_copy_drawing() {
  return session->drawing.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* avl_copy_code() {
  return session->code.c_str();
}

// Milliseconds until avl_tick has something to do (the hint, the verdict), or -1 when nothing is
// due.
EMSCRIPTEN_KEEPALIVE int avl_tick_wait_ms() {
  const auto deadline = board().nextDeadline();
  if (!deadline) return -1;
  const auto wait = (*deadline - session->clock.now()).count();
  return wait > 0 ? static_cast<int>(wait) : 0;
}

// The pieces for the page's elements over the canvas (see piecesJson): what assistive technology
// is told of each, where it lies, the order Tab visits them and which has the focus. Written
// afresh on every call: 1 when the text differs from the one given last, which it then replaces
// (read it with avl_pieces_given), and 0 when it is the same (as on every move of a drag), so
// the page reads and parses it only when something changed.
EMSCRIPTEN_KEEPALIVE int avl_pieces_changed() {
  std::string now = avl::web::piecesJson(board());
  if (now == session->pieces) return 0;
  session->pieces = std::move(now);
  return 1;
}

// The pieces' text as avl_pieces_changed wrote it last; valid until its next change.
EMSCRIPTEN_KEEPALIVE const char* avl_pieces_given() {
  return session->pieces.c_str();
}

// The page's element of this piece (its component name) took the keyboard focus; 0 when no
// piece has that name.
EMSCRIPTEN_KEEPALIVE int avl_focus_piece(const char* id) {
  const std::optional<avl::board::ControlId> piece = avl::web::pieceNamed(id);
  if (!piece) return 0;
  board().focusPiece(*piece);
  return 1;
}

// Whether the board has the keyboard: the keyboard focus entered or left the board's area.
EMSCRIPTEN_KEEPALIVE void avl_set_board_focused(int focused) {
  board().setBoardFocused(focused != 0);
}

EMSCRIPTEN_KEEPALIVE int avl_board_focused() {
  return board().boardFocused() ? 1 : 0;
}

// Clicking instead of dragging, for the page's switch (the M key comes through avl_key_pressed).
EMSCRIPTEN_KEEPALIVE int avl_click_to_move() {
  return board().clickToMove() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void avl_set_click_to_move(int on) {
  board().setClickToMove(on != 0);
}

}  // extern "C"

extern "C" {

// Why a text is no layout code that the board can read (a fragment the user typed into the
// address), in the board's language; empty when it is one.
EMSCRIPTEN_KEEPALIVE const char* avl_code_problem(const char* code) {
  session->message = avl::app::readCode(code).message;
  return session->message.c_str();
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
