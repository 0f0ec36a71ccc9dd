// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace avl::web {

// The messages of the page's own controls beside the board (its toolbar), in the board's
// language, as one JSON object: {"tools", "fit", "fitDescription", "clickToMove",
// "clickToMoveDescription"}.
std::string pageTextsJson();

}  // namespace avl::web
