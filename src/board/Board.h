// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/ControlId.h"
#include "board/Placement.h"
#include "platform/Form.h"
#include "platform/Image.h"

namespace avl::board {

// Creates the 29 controls of the stored description on the form, in stacking order, each with
// its properties and picture. Handlers are bound afterwards by the form that publishes them.
void createControls(platform::TForm& form);

// The control that the stored description created for `id` (valid after createControls).
platform::TControl& control(const platform::TForm& form, ControlId id);
platform::TImage& image(const platform::TForm& form, ControlId id);

// Place a piece: its Left, then its Top.
void placePiece(platform::TControl& piece, int left, int top);

// Set an edge's orientation: its Tag, then a copy of the template picture that leans that way.
void setOrientation(platform::TImage& edge, Orientation orientation,
                    const platform::TImage& holz_links, const platform::TImage& holz_rechts);

// Any Tag but -1 counts as leaning right.
inline Orientation orientationOf(const platform::TControl& edge) {
  return edge.Tag == -1 ? Orientation::LeaningLeft : Orientation::LeaningRight;
}

}  // namespace avl::board
