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

  // The client area's size; a new size repaints all of it on the next repaint.
  void resizeClient(int width, int height);

  // Paints every area that was marked since the last repaint into the frame and returns those
  // areas, for the window to show.
  std::vector<platform::Rect> repaint();

  const platform::FrameBuffer& frame() const { return frame_; }

  // A menu command chosen by the user: its handler runs once, with the item as Sender.
  void choose(platform::TMenuItem& item) { item.Click(); }

 private:
  TForm1 form_;
  platform::InputRouter input_;
  platform::FrameBuffer frame_;
};

}  // namespace avl::app
