// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "platform/DeviceScale.h"
#include "platform/Form.h"
#include "platform/FrameBuffer.h"
#include "platform/Geometry.h"

namespace avl::app {

// How the board is shown: the client area's size in board pixels, the device scale, and the
// frame of device pixels painted from the form. Handlers change the form at once; the frame
// catches up only when the window asks for a repaint after the handler has returned, so no
// half-done layout is ever painted.
//
// A window can show the board in one of two ways. It keeps the board's frame: repaint() paints
// what changed into it, and the window copies those areas. Or it keeps the pixels itself, as a
// window system's own buffer does: takeChangedAreas() tells what to show again, and paintArea()
// paints any area on demand, into a buffer as small as the window likes.
class BoardView {
 public:
  explicit BoardView(platform::TForm& form) : form_(form) {}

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

 private:
  platform::TForm& form_;
  platform::FrameBuffer frame_;
  platform::DeviceScale scale_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
};

}  // namespace avl::app
