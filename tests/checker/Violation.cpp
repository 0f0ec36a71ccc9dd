// SPDX-License-Identifier: GPL-3.0-or-later

#include "checker/Violation.h"

#include <sstream>

namespace avl::checker {

// Puts a broken rule into words for the checker's output. describe builds one line from a
// violation and takes the rule's name from ruleName, which main.cpp also uses to name the
// generated table rows, so a changed wording changes those names too. A value without a case gives
// "?".
const char* ruleName(Rule rule) {
  switch (rule) {
    case Rule::Stacking:
      return "stacking order";
    case Rule::FixedProperty:
      return "fixed property";
    case Rule::EdgeOrientation:
      return "edge Tag and picture";
    case Rule::Position:
      return "position";
    case Rule::Orientation:
      return "edge orientation";
    case Rule::GrabPoint:
      return "grab point";
    case Rule::PointerHold:
      return "what holds the pointer";
    case Rule::PointerShape:
      return "pointer shape";
    case Rule::Hint:
      return "hint";
    case Rule::Frame:
      return "incremental frame equals a fresh paint";
    case Rule::HomeFrame:
      return "home frame after Grundstellung";
    case Rule::Focus:
      return "focus";
    case Rule::History:
      return "history";
    case Rule::HistoryFrame:
      return "frames of the history's ends";
    case Rule::Verdict:
      return "verdict";
    case Rule::Credit:
      return "credit";
    case Rule::ProgressText:
      return "progress string";
    case Rule::LessonPanel:
      return "lesson panel";
    case Rule::Progress:
      return "lesson progress";
    case Rule::SolutionShow:
      return "solution shown";
  }
  return "?";
}

// The stored step is an index from 0 and is printed counted from 1, so index 1 reads "after step
// 2". The detail goes in unchanged.
std::string describe(const Violation& violation) {
  std::ostringstream text;
  text << ruleName(violation.rule) << " broken after step " << violation.step + 1 << " at scale "
       << violation.scale << ": " << violation.detail;
  return text.str();
}

}  // namespace avl::checker
