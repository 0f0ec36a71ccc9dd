// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "app/Unit1.h"
#include "platform/Clock.h"
#include "platform/FrameBuffer.h"
#include "platform/InputRouter.h"

namespace avl::app {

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
  // held. Whether the board took it: then the host gives it to nobody else.
  bool keyPressed(platform::Key key, platform::TShiftState Shift);
  bool keyReleased(platform::Key key, platform::TShiftState Shift);

  // A menu command chosen by the user: its handler runs once, with the item as Sender.
  void choose(platform::TMenuItem& item) { item.Click(); }

 private:
  TForm1 form_;
  platform::InputRouter input_;
  platform::FrameBuffer frame_;
  platform::DeviceScale scale_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
};

}  // namespace avl::app
