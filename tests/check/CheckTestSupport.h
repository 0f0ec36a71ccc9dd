// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for the check's tests: arrangements written out as lists of placements, moved and
// shifted, and the tree read written as one line of piece names.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "board/Placement.h"
#include "cases/Catalogue.h"
#include "check/Judging.h"
#include "check/Reading.h"

namespace avl::check::test {

using board::ControlId;
using board::Placement;
using Arrangement = std::vector<Placement>;

ControlId idNamed(std::string_view name);
std::string_view nameOf(ControlId id);

const cases::Case& caseCaptioned(std::string_view caption);

// The pieces that a case lays out, as its table places them; every other piece is at home.
Arrangement arrangementOf(const cases::Case& chosen);

// The arrangement with one piece moved by (dx, dy).
Arrangement moved(Arrangement pieces, ControlId id, int dx, int dy);

// The arrangement with every piece in the work area moved by (dx, dy).
Arrangement shifted(const Arrangement& pieces, int dx, int dy);

// The arrangement with two pieces' places swapped.
Arrangement swapped(Arrangement pieces, ControlId a, ControlId b);

// The forest read, one tree after the other: "Knotenx[Schrifth](holz1<baumh_1_1,
// holz2>baumh_2_1)": a node with its labels in brackets and its children in parentheses, each
// after its edge, "<" for a left child and ">" for a right one. Loose edges and labels follow
// after " loose:".
std::string treeText(const Reading& reading);

// The reading's structure, without the positions: the same for an arrangement and for it
// shifted as a whole. Without the distances, also for a piece moved within the tolerance.
enum class Distances { Compared, Ignored };
bool sameReading(const Reading& a, const Reading& b, Distances distances = Distances::Compared);

std::vector<std::string> namesOf(const std::vector<ControlId>& pieces);

}  // namespace avl::check::test
