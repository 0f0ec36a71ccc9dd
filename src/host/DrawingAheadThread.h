// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <future>

#include "platform/DrawingAhead.h"

namespace avl::host {

// The board's pictures drawn at the screen's scale on a second thread while the window is
// being shown, so that its first paint at a scale above 1 finds them drawn. At scale 1 the
// pictures' own pixels are painted, and nothing is drawn ahead.
class DrawingAheadThread {
 public:
  DrawingAheadThread(const platform::TForm& form, double scale);
  // Waits for the thread, if the drawings were never handed over.
  ~DrawingAheadThread();
  DrawingAheadThread(const DrawingAheadThread&) = delete;
  DrawingAheadThread& operator=(const DrawingAheadThread&) = delete;

  // On the thread that paints: waits until everything is drawn and gives the pictures their
  // drawings. Later calls do nothing.
  void handOver();
  bool handedOver() const { return handedOver_; }
  // What was drawn; to be read once handed over.
  const platform::DrawingAhead& drawing() const { return drawing_; }

 private:
  platform::DrawingAhead drawing_;
  std::future<void> drawn_;
  bool handedOver_ = false;
};

}  // namespace avl::host
