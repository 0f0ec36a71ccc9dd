// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/DrawingAheadThread.h"

namespace avl::host {

// The constructor starts the drawing; handOver() waits with get(), which rethrows what the task
// threw. The destructor waits too, because the task uses drawing_ through `this`.
DrawingAheadThread::DrawingAheadThread(const platform::TForm& form, double scale)
    : drawing_(form, scale) {
  if (scale != 1) drawn_ = std::async(std::launch::async, [this] { drawing_.draw(); });
}

DrawingAheadThread::~DrawingAheadThread() {
  if (drawn_.valid()) drawn_.wait();
}

void DrawingAheadThread::handOver() {
  if (handedOver_) return;
  handedOver_ = true;
  if (!drawn_.valid()) return;
  drawn_.get();
  drawing_.handOver();
}

}  // namespace avl::host
