// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StepRecorder.h"

#include "app/TForm1.h"

namespace avl::app {

StepRecorder::StepRecorder(TForm1& form, const platform::InputRouter& input)
    : form_(form), input_(input), history_(arrangementOf(form)) {}

bool StepRecorder::atRest() const {
  return !input_.dragging() && !(runOpen_ && runOpen_());
}

void StepRecorder::takeStep() {
  if (!held_ && atRest()) history_.record(arrangementOf(form_));
}

void StepRecorder::record() {
  history_.record(arrangementOf(form_));
}

bool StepRecorder::undo() {
  if (input_.dragging()) return false;
  takeStep();
  const Arrangement* back = history_.undo();
  if (!back) return false;
  layOut(form_, *back);
  return true;
}

bool StepRecorder::redo() {
  if (input_.dragging()) return false;
  takeStep();
  const Arrangement* forth = history_.redo();
  if (!forth) return false;
  layOut(form_, *forth);
  return true;
}

// A run of arrow presses still open is a step of its own that undo closes first: it can be
// undone once it moved something, and it drops what could be redone.
bool StepRecorder::canUndo() const {
  return !input_.dragging() &&
         (history_.undoSteps() > 0 || arrangementOf(form_) != history_.current());
}

bool StepRecorder::canRedo() const {
  return !input_.dragging() && history_.redoSteps() > 0 &&
         arrangementOf(form_) == history_.current();
}

void StepRecorder::restart() {
  history_.restart(arrangementOf(form_));
}

}  // namespace avl::app
