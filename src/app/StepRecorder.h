// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include "app/Arrangement.h"
#include "app/History.h"
#include "platform/InputRouter.h"

namespace avl::app {

class TForm1;

// Undo and redo of the board's steps. A step is taken whenever the board comes to rest in an
// arrangement other than the last one recorded: a drag that moved its piece (also one that Esc or
// a lost capture ended), a turned edge, a case, "Grundstellung", a pasted code, a run of arrow
// presses on one piece. This is the one place that says when the board may take a step.
class StepRecorder {
 public:
  StepRecorder(TForm1& form, const platform::InputRouter& input);

  // Input that gathers several presses into one step (a run of arrow presses) keeps the board
  // from rest until it ends: it says here whether it is open.
  void setOpenRun(std::function<bool()> runOpen) { runOpen_ = std::move(runOpen); }

  // Whether the board is at rest, so that what it shows can be a step: no drag runs (or piece is
  // carried) and no run of arrow presses is open.
  bool atRest() const;

  // While a key is handled, its steps wait until it is done: an arrow press continues a run that
  // the router alone would see ended.
  void holdSteps(bool held) { held_ = held; }
  bool stepsHeld() const { return held_; }

  // Records the arrangement as a step if the board is at rest and it changed.
  void takeStep();
  // Records the arrangement as it is, rest or not (a run of arrow presses closing).
  void record();

  // Goes back (or forth) one step, laying out the arrangement it recorded: whether it did. Never
  // while a drag runs.
  bool undo();
  bool redo();
  // Whether undo() or redo() would do something now, for a host's controls.
  bool canUndo() const;
  bool canRedo() const;

  // Forgets every step: the board starts again from the arrangement it shows now.
  void restart();

  const History& history() const { return history_; }

 private:
  TForm1& form_;
  const platform::InputRouter& input_;
  History history_;
  std::function<bool()> runOpen_;
  bool held_ = false;
};

}  // namespace avl::app
