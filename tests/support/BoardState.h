// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Form.h"

namespace avl::testing {

// What a user can see of one control: where it lies, its Tag, whether it shows, and the pixels of
// its picture (none for a control that is no picture control, the divider).
struct ControlState {
  std::string name;
  platform::Rect bounds;
  int tag = 0;
  bool visible = true;
  std::optional<platform::Bitmap> pixels;

  friend bool operator==(const ControlState&, const ControlState&) = default;
};

std::ostream& operator<<(std::ostream& out, const ControlState& state);

// The whole board: every control in stacking order.
using BoardState = std::vector<ControlState>;

BoardState boardState(const platform::TForm& form);

// The names of the controls that look different in the two states.
std::set<std::string> changedControls(const BoardState& before, const BoardState& after);

// A readable list of what differs, empty when the two boards look alike.
std::string differences(const BoardState& actual, const BoardState& expected);

}  // namespace avl::testing
