// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Arrangement.h"
#include "board/ControlId.h"
#include "check/Judging.h"
#include "check/Reading.h"
#include "platform/Clock.h"
#include "platform/Geometry.h"

namespace avl::app {

class TForm1;

// A verdict of the check as the board shows it: its text in a small panel, and a mark on each
// piece it names, until `until` or until the student changes the board.
struct VerdictShown {
  std::string text;
  // Where the panel's top-left corner goes, in form coordinates: below the first piece named,
  // else below what lies in the work area.
  platform::Point at;
  std::vector<board::ControlId> pieces;
  platform::Clock::Time until{};
};

// The check's verdict on the board, and the reading of the arrangement that the pieces'
// descriptions tell.
class VerdictDisplay {
 public:
  static constexpr platform::Clock::Time kVerdictTime{6000};

  VerdictDisplay(const TForm1& form, const platform::Clock& clock);

  // Shows the verdict on the arrangement as it is now, for kVerdictTime.
  void show(check::Verdict verdict);
  // Ends a verdict whose time is up, or whose board changed: a drag runs or the arrangement is
  // another.
  void follow(bool dragging);
  const std::optional<VerdictShown>& shown() const { return verdict_; }
  std::optional<platform::Clock::Time> deadline() const;

  // The arrangement read as the check reads it, read again only when it changed.
  const check::Reading& reading() const;

 private:
  const TForm1& form_;
  const platform::Clock& clock_;
  std::optional<VerdictShown> verdict_;
  // The arrangement the verdict shown was given for.
  std::optional<Arrangement> judged_;
  mutable std::optional<Arrangement> readArrangement_;
  mutable check::Reading reading_;
};

}  // namespace avl::app
