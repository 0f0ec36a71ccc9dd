// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/Image.h"

namespace avl::testing {

// What a user can see of one control: where it lies, its Tag and its pixels.
struct ControlState {
  std::string name;
  platform::Rect bounds;
  int tag;
  platform::Bitmap pixels;

  friend bool operator==(const ControlState&, const ControlState&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ControlState& s) {
    return out << s.name << " at (" << s.bounds.left << "," << s.bounds.top << ") "
               << s.bounds.width << "x" << s.bounds.height << " tag " << s.tag;
  }
};

inline std::vector<ControlState> boardState(const platform::TForm& form) {
  std::vector<ControlState> state;
  for (const platform::TControl* control : form.Controls()) {
    const auto* image = dynamic_cast<const platform::TImage*>(control);
    state.push_back({control->Name, control->BoundsRect(), control->Tag,
                     image ? image->Picture().bitmap() : platform::Bitmap()});
  }
  return state;
}

}  // namespace avl::testing
