// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Layouts a student makes by hand, each otherwise a right tree, where the check once gave a
// verdict that a person would not: a stick's end inside a triangle, a label beside the lower
// half of its node, two sticks from one node to one triangle, a copy put where another
// lettering belongs. Each comes as the pieces placed and as the layout code of that board, which
// --check reads; a grader's file holds such codes.

#include <string>
#include <string_view>
#include <vector>

#include "CheckTestSupport.h"
#include "cases/Catalogue.h"

namespace avl::check::test {

struct StudentLayout {
  const char* name;
  const char* caption;  // the case chosen last
  Arrangement placed;   // the pieces placed by hand; every other piece is at home
  const char* code;     // the code of that board, as codeOfPlacements writes it
};

const std::vector<StudentLayout>& studentLayouts();
const StudentLayout& studentLayout(std::string_view name);

// The layout code of a fresh board on which `chosen` was the case chosen last and the pieces
// were then placed (and their edges turned) one by one; every other piece stays at home.
std::string codeOfPlacements(const cases::Case* chosen, const Arrangement& pieces);

}  // namespace avl::check::test
