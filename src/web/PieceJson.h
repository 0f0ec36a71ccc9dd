// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/Session.h"
#include "board/ControlId.h"

namespace avl::web {

// The board's pieces for the page's elements over the canvas, as one JSON object:
//   {"focused": "<id>" or "", "order": ["<id>", ...],
//    "pieces": [{"id", "role": "graphic"|"button", "roleDescription", "name", "place",
//                "description", "rect": [left, top, width, height]}, ...]}
// where "description" is what assistive technology reads as the piece's description (its place,
// and its reading in the work area), the same text the desktop gives,
// an id is the piece's component name ("Knotenx"), "order" the order Tab visits them,
// "pieces" in stacking order, and the rectangles in board pixels from the client area's corner.
std::string piecesJson(const app::Session& board);

// The piece with this component name, if it is one.
std::optional<board::ControlId> pieceNamed(std::string_view name);

}  // namespace avl::web
