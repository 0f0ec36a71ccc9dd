// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Image.h"

#include "platform/Form.h"

namespace avl::platform {

void TImage::AssignPicture(const TPicture& source) {
  picture_.Assign(source);
  if (AutoSize && picture_.Width() > 0 && picture_.Height() > 0)
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  // Comes after SetBounds, so that BoundsRect already has any new size.
  if (Parent() && Visible) Parent()->Invalidate(BoundsRect());
}

void TImage::Paint(Canvas& canvas, const DeviceScale& scale) const {
  if (scale.isOne()) {
    canvas.drawPicture({Left(), Top()}, picture_, Transparent);
    return;
  }
  const Rect box = scale.box(BoundsRect());
  // The sprite leaves see-through pixels undrawn, so an opaque control lays their colour down
  // first.
  if (!Transparent) canvas.fillRect(box, picture_.TransparentColor());
  canvas.drawSprite({box.left, box.top}, picture_.spriteAt(scale.factor()));
}

void TShape::Paint(Canvas& canvas, const DeviceScale& scale) const {
  const Rect r = BoundsRect();
  // The brush then covers all but the border: a 10 by 6 shape gets an 8 by 4 filling, one 2 wide
  // stays all pen.
  canvas.fillRect(scale.box(r), PenColor);
  // The pen is one board pixel wide at every scale.
  if (r.width > 2 && r.height > 2)
    canvas.fillRect(scale.box({r.left + 1, r.top + 1, r.width - 2, r.height - 2}), BrushColor);
}

}  // namespace avl::platform
