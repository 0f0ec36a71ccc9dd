// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "check/Reading.h"

// How the check's messages name pieces and places, in the board's language.

namespace avl::check {

// "Knoten X", "Teilbaum h-3", "Höhe h-2": as the board names the pieces, without a triangle's
// colour. An edge by what its upper end touches ("die Kante links unter X"), else by what its
// lower end touches ("die Kante über Teilbaum h-1"), else by where it lies ("die Kante bei
// (400, 60)").
std::string pieceName(const Reading& reading, ControlId id);

// Where a node or triangle stands in the tree: "links unter Y", "rechts unter X", "an der
// Wurzel".
std::string placeInTree(const Reading& reading, ControlId id);

// "A", "A und B", "A, B und C".
std::string listed(const std::vector<std::string>& items);
// "A", "A oder B", "A, B oder C".
std::string alternatives(const std::vector<std::string>& items);

// A case's caption in quotation marks: „Fall 4.1“.
std::string quoted(std::string_view caption);

// The message as a sentence: its first letter a capital.
std::string sentence(std::string message);

}  // namespace avl::check
