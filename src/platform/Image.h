// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Control.h"
#include "platform/Picture.h"

namespace avl::platform {

// A picture control: shows its picture unscaled at its top-left corner.
class TImage : public TControl {
 public:
  const TPicture& Picture() const { return picture_; }

  // Gives the control a copy of a picture. With AutoSize on, a picture of width and height
  // above 0 makes the control exactly its size; the top-left corner stays.
  void AssignPicture(const TPicture& source);

  // At scale 1 the picture's own pixels; at other scales its outlines drawn at that scale.
  void Paint(Canvas& canvas, const DeviceScale& scale) const override;

  bool AutoSize = false;
  // Leaves the picture's see-through colour undrawn, so what lies beneath shows through.
  bool Transparent = false;

 private:
  TPicture picture_;
};

// A shape control, drawn as a rectangle: the pen's 1-pixel outline around the brush's filling.
class TShape : public TControl {
 public:
  void Paint(Canvas& canvas, const DeviceScale& scale) const override;

  Rgb PenColor = kBlack;
  Rgb BrushColor = kWhite;
};

}  // namespace avl::platform
