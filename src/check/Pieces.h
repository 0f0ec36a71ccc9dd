// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "board/ControlId.h"
#include "board/StoredDescription.h"

// The pieces as the check reads them: what kind each is and what its lettering says. Copies with
// the same lettering are the same to the check, as they are to the student.

namespace avl::check {

using board::ControlId;
using board::ControlKind;

// Node, subtree, height label or edge; the templates and the divider are no pieces.
ControlKind kindOf(ControlId id);
bool isPiece(ControlId id);

// What the piece shows: "X", "Y", "Z" on a node, "h", "h-1", ... on a label or a triangle; empty
// for an edge.
std::string_view lettering(ControlId id);

// The height that a triangle or a height label stands for, counted from h: "h-3" is -3, "h" is 0.
int heightOf(ControlId id);

// A height counted from h as the lettering writes it: "h", "h-2", "h+1".
std::string heightText(int height);

// A position as the messages give it: "(500, 10)".
std::string positionText(int left, int top);

}  // namespace avl::check
