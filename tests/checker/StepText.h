// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "checker/Step.h"
#include "checker/Violation.h"

namespace avl::checker {

// A step as it is written in a table of scripts: "Move{15, -10, PointerArea::WindowFrame}",
// "Press{L, 30, 35}", "Choose{\"Fall5331\"}".
std::string stepText(const Step& step);

// A pointer shape as the tables write it: "TCursor::crDrag".
const char* cursorText(platform::TCursor cursor);

// A row {name, steps} for a table of regression scripts, each replayed from fresh boards with
// checkScript at every scale and expected to keep every rule.
std::string regressionRow(std::string_view name, const Script& script);

// Whether the script uses only what the drag scripts (tests/interaction/DragTest.cpp) know:
// moves, presses in the client area, releases, keys, capture loss and leaving.
bool fitsDragScripts(const Script& script);

// A row of the drag scripts: the script, the piece, where it must lie, whether a drag still
// runs and the pointer shape.
std::string dragScriptRow(std::string_view name, const Script& script,
                          const PieceExpectation& piece);

}  // namespace avl::checker
