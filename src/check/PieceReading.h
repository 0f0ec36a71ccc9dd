// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "check/Reading.h"

namespace avl::check {

// What the arrangement makes of one piece, in the board's language, for its accessible
// description: "linkes Kind von X", "Wurzel", "Höhenangabe von Y", "linke Kante von X zu
// Teilbaum h-1", "lose", "in der Ablage". A blind student follows the tree by these.
std::string pieceReading(const Reading& reading, ControlId id);

}  // namespace avl::check
