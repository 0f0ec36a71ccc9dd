// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Arrangement.h"
#include "app/BoardKeys.h"
#include "app/History.h"
#include "app/LayoutCode.h"
#include "app/PieceAccess.h"
#include "app/Unit1.h"
#include "check/Reading.h"
#include "platform/Clock.h"
#include "platform/FrameBuffer.h"
#include "platform/InputRouter.h"

namespace avl::app {

// What the board asks of the host's clipboard after a key.
enum class ClipboardRequest { None, Copy, Paste };

// The board as Ctrl+C puts it on the clipboard: the layout area as a picture at the screen's
// scale and as a drawing, and its layout code.
struct BoardCopy {
  platform::FrameBuffer picture;
  std::string drawing;  // SVG
  std::string code;     // empty when the board has none; then the message says why
  std::string message;
};

// What a paste did.
enum class Pasted {
  Nothing,  // the text holds no layout code, or a drag runs: nothing happens
  LaidOut,  // the code's arrangement is on the board, as one step
  Refused,  // the text means to be a code but is none: the board stays as it was
};

// A verdict of the check as the board shows it: its text in a small panel, and a mark on each
// piece it names, until `until` or until the student changes the board.
struct VerdictShown {
  std::string text;
  // Where the panel's top-left corner goes, in form coordinates: below the first piece named,
  // else below what lies in the work area.
  platform::Point at;
  std::vector<board::ControlId> pieces;
  platform::Clock::Time until{};
};

struct PasteOutcome {
  Pasted what = Pasted::Nothing;
  std::string message;  // why it was refused, in the board's language
};

// The running board as a window system sees it: the form Form1, created with the home layout
// in place, the input that reaches its controls, and the frame of its client area. Handlers change
// the form at once; the frame catches up only when the window asks for a repaint after the handler
// has returned, so no half-done layout is ever painted.
class Application {
 public:
  // The hint's timing reads the clock.
  explicit Application(const platform::Clock& clock);

  TForm1& form() { return form_; }
  const TForm1& form() const { return form_; }
  platform::InputRouter& input() { return input_; }
  const platform::InputRouter& input() const { return input_; }

  // The client area's size in board pixels. What was in view stays painted; what comes into
  // view is painted on the next repaint.
  void resizeClient(int width, int height);
  int clientWidth() const { return clientWidth_; }
  int clientHeight() const { return clientHeight_; }

  // The device scale the frame is drawn at: device pixels per board pixel, finite and above 0.
  // A new scale repaints the whole frame on the next repaint. At 1 the frame holds the
  // pictures' own pixels; at other scales the pieces are drawn from their outlines.
  void setScale(double scale);
  const platform::DeviceScale& scale() const { return scale_; }

  // The client area in device pixels: ceil(width * scale) x ceil(height * scale).
  platform::Rect deviceBounds() const;

  // A window can show the board in one of two ways. It keeps the board's frame: repaint() paints
  // what changed into it, and the window copies those areas. Or it keeps the pixels itself, as a
  // window system's own buffer does: takeChangedAreas() tells what to show again, and
  // paintArea() paints any area on demand, into a buffer as small as the window likes.

  // Paints every area that was marked since the last repaint into the frame and returns those
  // areas (device pixels), for the window to show.
  std::vector<platform::Rect> repaint();
  // The client area as of the last repaint.
  const platform::FrameBuffer& frame() const { return frame_; }

  // The areas (device pixels, inside the client area) marked since the last call or repaint.
  std::vector<platform::Rect> takeChangedAreas();
  // Paints a device area afresh into `target`, whose first pixel shows the device pixel
  // `origin`; what it paints equals the same area of a whole fresh frame.
  void paintArea(platform::FrameBuffer& target, platform::Point origin,
                 const platform::Rect& area) const;

  // The client area painted afresh, whole, at the current scale.
  platform::FrameBuffer freshFrame() const;

  // Every key pressed or released anywhere in the program, with the modifiers held. Whether the
  // board took it: then the host gives it to nobody else. A running drag takes Esc and Ctrl
  // whatever has the keyboard; the board's own keys work only while the board has it:
  //
  // | key                   | what it does                                                  |
  // |-----------------------|---------------------------------------------------------------|
  // | Tab, Shift+Tab        | focus to the next or previous piece in focusOrder(); past the |
  // |                       | last (first) the focus leaves the board and the key is not    |
  // |                       | taken, so that the host moves its own focus on                |
  // | arrows, Shift+arrows  | the focused piece moves by 1 or 10 board pixels, refused only |
  // |                       | where it would lie wholly outside the client area             |
  // | Space, Enter          | the focused edge turns over                                   |
  // | M                     | clicking instead of dragging, on or off                       |
  //
  // While the pointer is held (a drag, a press) or a piece is carried, these do nothing. Keys
  // with Ctrl or Alt are never the board's own. The board's commands (kBoardKeys: undo, redo,
  // the clipboard, the check) work whatever has the keyboard, but not while a drag runs; Ctrl+C
  // and Ctrl+V leave a request for the host's clipboard (takeClipboardRequest).
  bool keyPressed(platform::Key key, platform::TShiftState Shift);
  bool keyReleased(platform::Key key, platform::TShiftState Shift);

  // A menu command chosen by the user: its handler runs once, with the item as Sender. A piece
  // carried by clicks goes back first.
  void choose(platform::TMenuItem& item);

  // Whether the board has the keyboard: the host's board (the widget, the page's pieces) has
  // the keyboard focus. Only then do the board's keys work and the focus mark show.
  void setBoardFocused(bool focused);
  bool boardFocused() const { return boardFocused_; }

  // The piece with the keyboard focus, if any.
  std::optional<board::ControlId> focusedPiece() const { return focused_; }
  // The focus put on a piece, or taken off, from outside: assistive technology, or the page's
  // element of the piece taking the focus. The focus mark then shows.
  void focusPiece(board::ControlId piece);
  void clearFocus();
  // Whether the focus mark is drawn: the board has the keyboard, a piece has the focus, and
  // the keyboard was used since the last button press (as a browser's :focus-visible).
  bool focusMarkShown() const;
  // The pieces in the order Tab visits them, as they lie now.
  std::vector<board::ControlId> focusOrder() const;
  // What assistive technology is told of a piece, as it is now.
  PieceAccess pieceAccess(board::ControlId piece) const;

  // A run of arrow presses on one piece: open from the first press until the focus moves or
  // any other input comes (pointer, button, another key, a command). Shift pressed or released
  // by itself, and the arrows' own releases, leave it open.
  struct KeyboardRun {
    board::ControlId piece;
    platform::Point from;  // the piece's corner before the run's first press
  };
  std::optional<KeyboardRun> keyboardRun() const;

  // The one status area: the last message announced, and how many were announced so far (the
  // same text twice is two announcements).
  struct Announcement {
    std::string text;
    std::uint64_t count = 0;
  };
  void announce(std::string message);
  const Announcement& status() const { return status_; }

  // Clicking instead of dragging: see InputRouter. Switching it announces the new state.
  void setClickToMove(bool on);
  bool clickToMove() const { return input_.clickToMove(); }

  // Undo and redo of the board's steps. A step is taken whenever the board comes to rest (no
  // drag runs) in an arrangement other than the last one recorded: a drag that moved its piece
  // (also one that Esc or a lost capture ended), a turned edge, a case, "Grundstellung", a pasted
  // code, a run of arrow presses on one piece. Whether the board went back (or forth); never
  // while a drag runs.
  bool undo();
  bool redo();
  const History& history() const { return history_; }

  // The case last chosen: nullptr after "Grundstellung" or when none was.
  const cases::Case* chosenCase() const { return form_.chosenCase(); }

  // The board's arrangement now and its layout code (or why it has none).
  Arrangement arrangement() const { return arrangementOf(form_); }
  CodeWriting layoutCode() const { return writeCode(arrangement()); }

  // Starts from a layout code (given on the command line or in a link): the board takes its
  // arrangement, and the history starts there. The message when the code cannot be read; the
  // board is then unchanged.
  std::string openWith(std::string_view code);

  // Text from the clipboard: a layout code in it is laid out, as one step. Other text does
  // nothing.
  PasteOutcome paste(std::string_view text);

  // What Ctrl+C or Ctrl+V asked of the host since the last call; the host then puts copy() on
  // its clipboard, or hands the clipboard's text to paste().
  ClipboardRequest takeClipboardRequest();
  // The board for the clipboard, at the current scale.
  BoardCopy copy() const;

  // Ctrl+Enter: judges the board against the case last chosen, announces the verdict, and shows
  // it (verdictShown) for kVerdictTime, with a mark on each piece it names. The verdict ends early
  // when the board changes: a drag starts (or a piece is picked up), or the arrangement becomes
  // another (a drop, a turned edge, an arrow, a case, "Grundstellung", undo, redo, a paste). A
  // check during a drag does nothing.
  static constexpr platform::Clock::Time kVerdictTime{6000};
  void check();
  const std::optional<VerdictShown>& verdictShown() const { return verdict_; }

  // Time has passed: the hint opens or closes, and a verdict ends, when due. The host calls it at
  // nextDeadline(), then shows what changed.
  void tick();
  std::optional<platform::Clock::Time> nextDeadline() const;

 private:
  // Ends a keyboard run as other input does.
  void endRun() { run_.reset(); }
  // Ends a keyboard run before the input that ends it is handled: the run is a step of its own,
  // whatever that input then changes.
  void closeRun();
  void moveFocus(bool backwards);
  void setFocus(std::optional<board::ControlId> piece);
  void moveFocused(int dx, int dy);
  void turnFocused();
  bool boardKey(platform::Key key, platform::TShiftState Shift);
  // The focus mark where it must be: set on the form, which repaints what changed.
  void showMarks();
  // Whether the board is at rest, so that what it shows can be a step: no drag runs and no
  // keyboard run is open.
  bool atRest() const;
  // Records the arrangement as a step if the board is at rest and it changed.
  void takeStep();
  class KeyHandling;
  void run(BoardCommand command);
  // Ends a verdict whose time is up or whose board has changed.
  void followVerdict();
  // The arrangement read as the check reads it, read again only when it changed.
  const check::Reading& reading() const;

  const platform::Clock& clock_;
  TForm1 form_;
  History history_{arrangementOf(form_)};
  ClipboardRequest clipboardRequest_ = ClipboardRequest::None;
  platform::InputRouter input_;
  bool boardFocused_ = false;
  std::optional<board::ControlId> focused_;
  bool keyboardUsed_ = false;
  std::uint64_t pressesAtKeyboardUse_ = 0;
  std::optional<KeyboardRun> run_;
  // Inside keyPressed or keyReleased: the key's steps wait until it is done.
  bool handlingKey_ = false;
  std::uint64_t inputsAtRun_ = 0;
  Announcement status_;
  std::optional<VerdictShown> verdict_;
  // The arrangement the verdict shown was given for.
  std::optional<Arrangement> judged_;
  mutable std::optional<Arrangement> readArrangement_;
  mutable check::Reading reading_;
  platform::FrameBuffer frame_;
  platform::DeviceScale scale_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
};

}  // namespace avl::app
