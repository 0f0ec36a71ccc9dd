#include "platform/Image.h"

#include "platform/Form.h"

namespace avl::platform {

void TImage::AssignPicture(const TPicture& source) {
  picture_.Assign(source);
  if (AutoSize && picture_.Width() > 0 && picture_.Height() > 0)
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  if (Parent() && Visible) Parent()->Invalidate(BoundsRect());
}

void TImage::Paint(Canvas& canvas) const {
  canvas.drawPicture({Left(), Top()}, picture_, Transparent);
}

void TShape::Paint(Canvas& canvas) const {
  const Rect r = BoundsRect();
  canvas.fillRect(r, PenColor);
  if (r.width > 2 && r.height > 2)
    canvas.fillRect({r.left + 1, r.top + 1, r.width - 2, r.height - 2}, BrushColor);
}

}  // namespace avl::platform
