// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Arrangement.h"
#include "board/Placement.h"

// The report on a saved progress, for a lecturer: its summary, and every claim it makes checked
// again. Each layout code it holds is judged afresh against its task's case (a case task's own
// case, a layout-code task's code's case), so a task recorded as solved must hold a code that is
// correct, and no task may hold more credit than the rule gives for its tries.

namespace avl::lesson {

// Exit codes, as --check gives them.
enum class ReportOutcome { AllHold = 0, ClaimFails = 1, Unreadable = 2 };

struct LessonReport {
  ReportOutcome outcome = ReportOutcome::Unreadable;
  // The summary, what each last code is judged, the claims that do not hold, and a last line
  // that says whether all hold; or why the progress cannot be read.
  std::string text;
  // The same as one line of JSON.
  std::string json;
};

LessonReport reportOn(std::string_view progressText);

// The 26 pieces of an arrangement as the check takes them: where each lies and, for an edge,
// which way it leans.
std::vector<board::Placement> piecesOf(const app::Arrangement& arrangement);

}  // namespace avl::lesson
