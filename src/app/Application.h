// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Arrangement.h"
#include "app/BoardKeys.h"
#include "app/History.h"
#include "app/LayoutCode.h"
#include "app/Unit1.h"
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

  // A key pressed or released while the board's window has the keyboard, with the modifiers
  // held. Whether the board took it: then the host gives it to nobody else. Besides what a drag
  // takes, the board's keys (kBoardKeys) give its commands, but not while a drag runs. Ctrl+C
  // and Ctrl+V leave a request for the host's clipboard (takeClipboardRequest).
  bool keyPressed(platform::Key key, platform::TShiftState Shift);
  bool keyReleased(platform::Key key, platform::TShiftState Shift);

  // A menu command chosen by the user: its handler runs once, with the item as Sender.
  void choose(platform::TMenuItem& item);

  // Undo and redo of the board's steps. A step is taken whenever the board comes to rest (no
  // drag runs) in an arrangement other than the last one recorded: a drag that moved its piece
  // (also one that Esc or a lost capture ended), a turned edge, a case, "Grundstellung", a pasted
  // code. Whether the board went back (or forth); never while a drag runs.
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

 private:
  // Whether the board is at rest, so that what it shows can be a step: no drag runs.
  bool atRest() const;
  // Records the arrangement as a step if the board is at rest and it changed.
  void takeStep();
  void run(BoardCommand command);

  TForm1 form_;
  History history_{arrangementOf(form_)};
  ClipboardRequest clipboardRequest_ = ClipboardRequest::None;
  platform::InputRouter input_;
  platform::FrameBuffer frame_;
  platform::DeviceScale scale_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
};

}  // namespace avl::app
