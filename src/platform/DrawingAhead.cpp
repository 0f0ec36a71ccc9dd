// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DrawingAhead.h"

#include <algorithm>

#include "platform/Form.h"
#include "platform/Image.h"

namespace avl::platform {

// Gathers the pictures of a form's visible image controls, draws each at one fixed scale and gives
// the results back to the pictures. The constructor makes an entry with a null sprite per distinct
// picture, draw() fills the sprites in, and handOver() passes them on, so the calls belong in that
// order.
DrawingAhead::DrawingAhead(const TForm& form, double scale) : scale_(scale) {
  for (const TControl* control : form.Controls()) {
    const auto* image = dynamic_cast<const TImage*>(control);
    // A picture that no control shows is drawn when one first does.
    if (!image || !image->Visible || image->Picture().Empty()) continue;
    const TPicture& picture = image->Picture();
    // Two controls whose pictures share data get one entry, so one drawing.
    const bool seen = std::any_of(drawings_.begin(), drawings_.end(), [&](const Drawing& d) {
      return d.picture.sharesDataWith(picture);
    });
    if (!seen) drawings_.push_back({picture, nullptr});
  }
}

void DrawingAhead::draw() {
  for (Drawing& drawing : drawings_) drawing.sprite = drawing.picture.drawnAt(scale_);
}

void DrawingAhead::handOver() const {
  for (const Drawing& drawing : drawings_) drawing.picture.keep(scale_, drawing.sprite);
}

const Sprite* DrawingAhead::drawingOf(const TPicture& picture) const {
  for (const Drawing& drawing : drawings_)
    if (drawing.picture.sharesDataWith(picture)) return drawing.sprite.get();
  return nullptr;
}

}  // namespace avl::platform
