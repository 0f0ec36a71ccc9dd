// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <vector>

#include "platform/Picture.h"
#include "platform/Sprite.h"

namespace avl::platform {

class TForm;

// The pictures of a form's visible picture controls drawn at a device scale before they are
// first painted. Drawing them takes longer than painting them, the more so the larger the scale; a
// window can have it done on another thread while it is being shown.
//
// The form is read when this is made, and the pictures get their drawings in handOver(), both
// on the thread that paints. draw() reads only the pictures' pixels and outlines, which nobody
// changes, so it may run on any thread in between.
class DrawingAhead {
 public:
  DrawingAhead(const TForm& form, double scale);

  // Draws every picture once, however many controls show it.
  void draw();
  // The pictures keep what draw() drew: painting them at the scale draws nothing more.
  void handOver() const;

  // What draw() drew for a picture; nullptr before, and for pictures of no control of the form.
  const Sprite* drawingOf(const TPicture& picture) const;

 private:
  struct Drawing {
    TPicture picture;
    std::shared_ptr<const Sprite> sprite;
  };
  double scale_;
  std::vector<Drawing> drawings_;
};

}  // namespace avl::platform
