// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/Arrangement.h"
#include "board/Placement.h"
#include "cases/Catalogue.h"
#include "platform/Clock.h"

// A case's solution shown on the board: the pieces glide from wherever they lie to the solved
// arrangement, one single rotation a step, each step kStepTime long with an ease in and out; an
// edge turns over half-way through the step that turns it. A case balanced as it stands has one
// step that brings its own arrangement back. Each step has a caption, in the board's language,
// that names the node that turns and which way.
//
// The show decides nothing about the board: for any time it gives the arrangement to lay out
// (app::layOut touches only what differs), and the host repaints. It reads the time from the
// clock it is given.

namespace avl::lesson {

// Gliding, or, where the user asked for reduced motion, jumping: each step's arrangement at once
// when the step begins, held for the step's time so that its caption can be read.
enum class Motion { Glide, Jump };

// The arrangement after each single rotation of the case's solution, the last one solved; for a
// case balanced as it stands, its own arrangement alone. Each is chosen for the case. None for a
// case its own pieces cannot finish.
std::vector<app::Arrangement> solutionArrangements(const cases::Case& solved);

class SolutionShow {
 public:
  static constexpr platform::Clock::Time kStepTime{600};
  // How often a gliding show asks for a frame.
  static constexpr platform::Clock::Time kFrameTime{16};

  // Starts now, from the arrangement `from`. A case its own pieces cannot finish has no step: its
  // show is over at once and leaves the pieces where they lie, with no caption.
  SolutionShow(const cases::Case& solved, const app::Arrangement& from,
               const platform::Clock& clock, Motion motion);

  std::size_t stepCount() const { return stops_.size() - 1; }
  // The step under way, counted from 0; the last one once the show is over.
  std::size_t stepNow() const;
  // The caption of the step under way: "Schritt 1 von 2: Linksrotation an y".
  std::string caption() const;

  // What to lay out now, or at any time; before the start that is `from`, after the end the
  // solution.
  app::Arrangement arrangementNow() const { return arrangementAt(clock_.now()); }
  app::Arrangement arrangementAt(platform::Clock::Time time) const;
  // The solved arrangement, where the show ends.
  const app::Arrangement& last() const { return stops_.back(); }

  bool finished() const;
  // Ends the show at its last arrangement at once: a click or a key.
  void finish() { cutShort_ = true; }
  // When the host should lay out and paint next; none once the show is over.
  std::optional<platform::Clock::Time> nextDeadline() const;

 private:
  platform::Clock::Time end() const;

  const cases::Case* solved_;
  // Where the pieces lie when the show starts, then after each step.
  std::vector<app::Arrangement> stops_;
  const platform::Clock& clock_;
  platform::Clock::Time start_;
  Motion motion_;
  bool cutShort_ = false;
};

}  // namespace avl::lesson
