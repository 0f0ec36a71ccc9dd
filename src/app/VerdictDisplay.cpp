// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/VerdictDisplay.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/CheckCommand.h"
#include "app/TForm1.h"
#include "board/Board.h"
#include "board/BoardGeometry.h"

namespace avl::app {

namespace {

// How far below the piece it names the verdict's panel opens, in board pixels.
constexpr int kVerdictGap = 6;

}  // namespace

// Form and clock are kept as references, so both must outlive this object.
VerdictDisplay::VerdictDisplay(const TForm1& form, const platform::Clock& clock)
    : form_(form), clock_(clock) {}

void VerdictDisplay::show(check::Verdict verdict) {
  // The panel opens below the first piece named, else below all that lies in the work area.
  std::vector<board::ControlId> under(verdict.pieces.begin(), verdict.pieces.empty()
                                                                  ? verdict.pieces.end()
                                                                  : verdict.pieces.begin() + 1);
  if (under.empty()) under = verdict.reading.workArea;
  platform::Point at{board::kDividerColumn + kVerdictGap, kVerdictGap};
  if (!under.empty()) {
    // The start values give way to the first piece's bounds. Two pieces with left edges 300 and
    // 340 and bottoms 120 and 90 put the panel at (300, 126).
    at = {std::numeric_limits<int>::max(), 0};
    for (const board::ControlId id : under) {
      const platform::Rect bounds = board::control(form_, id).BoundsRect();
      at.x = std::min(at.x, bounds.left);
      at.y = std::max(at.y, static_cast<int>(bounds.bottom()) + kVerdictGap);
    }
  }
  // The message and the pieces are moved out of the verdict here, so the position has to be worked
  // out before this.
  verdict_ = VerdictShown{std::move(verdict.message), at, std::move(verdict.pieces),
                          clock_.now() + kVerdictTime};
  judged_ = arrangementOf(form_);
}

void VerdictDisplay::follow(bool dragging) {
  if (!verdict_) return;
  // judged_ is set and cleared together with verdict_, so it holds a value here. A verdict ends at
  // the very moment `until` is reached, not after it.
  if (clock_.now() >= verdict_->until || dragging || arrangementOf(form_) != *judged_) {
    verdict_.reset();
    judged_.reset();
  }
}

std::optional<platform::Clock::Time> VerdictDisplay::deadline() const {
  if (!verdict_) return std::nullopt;
  return verdict_->until;
}

const check::Reading& VerdictDisplay::reading() const {
  const Arrangement now = arrangementOf(form_);
  // Before the first call readArrangement_ is empty, which equals no arrangement, so the first
  // call does read the board.
  if (readArrangement_ != now) {
    reading_ = check::readArrangement(placementsOf(form_));
    readArrangement_ = now;
  }
  return reading_;
}

}  // namespace avl::app
