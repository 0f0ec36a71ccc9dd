// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/BoardState.h"

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/Image.h"

namespace avl::testing {

// Takes a snapshot of a form's controls as plain values, so that a test can compare the board
// before and after a step. boardState() copies the controls in the form's order, and both
// comparisons pair them by that position, not by name.
std::ostream& operator<<(std::ostream& out, const ControlState& state) {
  return out << state.name << " at (" << state.bounds.left << "," << state.bounds.top << ") "
             << state.bounds.width << "x" << state.bounds.height << " Tag " << state.tag
             << (state.visible ? "" : " hidden");
}

BoardState boardState(const platform::TForm& form) {
  BoardState state;
  for (const platform::TControl* control : form.Controls()) {
    // The pixels start out empty and stay so for a control that is not a TImage.
    ControlState shown{control->Name, control->BoundsRect(), control->Tag, control->Visible, {}};
    if (const auto* image = dynamic_cast<const platform::TImage*>(control))
      shown.pixels = image->Picture().bitmap();
    state.push_back(std::move(shown));
  }
  return state;
}

std::set<std::string> changedControls(const BoardState& before, const BoardState& after) {
  std::set<std::string> changed;
  // A differing count fails the test but does not stop it; the loop then compares only the
  // positions both states have.
  EXPECT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i)
    if (!(before[i] == after[i])) changed.insert(after[i].name);
  return changed;
}

std::string differences(const BoardState& actual, const BoardState& expected) {
  std::ostringstream out;
  if (actual.size() != expected.size())
    out << actual.size() << " controls, not " << expected.size();
  for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
    if (actual[i] == expected[i]) continue;
    out << "\n  " << actual[i] << ", expected " << expected[i];
    // The printed state leaves out the pixels, so a changed picture needs its own note.
    if (actual[i].pixels != expected[i].pixels) out << " (picture differs)";
  }
  return out.str();
}

}  // namespace avl::testing
