// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/Events.h"
#include "platform/Geometry.h"

namespace avl::checker {

// The rules checked after every step.
enum class Rule {
  Stacking,         // the 29 controls keep their stacking order
  FixedProperty,    // sizes, visibility, pictures other than the edges', pointer shapes, hints
  EdgeOrientation,  // an edge's Tag is -1 or 1 and it shows that Tag's template picture
  Position,         // every control lies where the rules put it
  Orientation,      // every edge leans the way the presses and layouts left it
  GrabPoint,        // GrabX and GrabY hold the last move over a piece
  PointerHold,      // a drag or a press holds the pointer exactly when the rules say so
  PointerShape,     // the pointer shape follows the drag and the control under the pointer
  Hint,             // the hint shows only on an edge under the resting pointer, on time
  Frame,            // the frame repainted after the step equals a fresh paint of the board
  HomeFrame,        // after "Grundstellung" the frame is a fresh board's home frame
  Focus,            // the keyboard focus, its mark and the clicking mode follow the keys
  History,          // the case last chosen, and the steps that can be undone and redone
  HistoryFrame,     // every step undone gives the start frame, all redone again the end frame
  Verdict,          // Ctrl+Enter's verdict shows and marks its pieces until its time or a change
  Credit,        // a task's credit is the credit rule's, and never rises once its solution showed
  ProgressText,  // the progress string reads back as written, within its lesson's bound, and a
                 // new number tells each change
  LessonPanel,   // the panel shows the task the lesson is at, or the summary; nothing without one
  Progress,      // the lesson's progress follows its checks, tasks and shows as the rules count
  SolutionShow,  // a solution's show runs exactly until its time is up, input or a lesson command
};

const char* ruleName(Rule rule);

// A piece, where it should lie, whether a drag should run and the pointer shape: a row of the
// drag scripts, for a broken position, drag or pointer shape.
struct PieceExpectation {
  std::string piece;
  platform::Point expected;
  bool dragging;
  platform::TCursor cursor;
};

struct Violation {
  Rule rule;
  std::string detail;  // what the board did against what the rules say
  double scale = 1;
  std::size_t step = 0;  // the index of the step after which the rule was found broken, from 0
  std::optional<PieceExpectation> piece;
};

// "position broken after step 2 at scale 1.5: holz1 lies at ..." (steps counted from 1)
std::string describe(const Violation& violation);

}  // namespace avl::checker
