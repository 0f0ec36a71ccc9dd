// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace avl::host {

// While the toolkit connects to the window system, its messages are held back. If it cannot
// connect (no display, or a platform plugin that does not exist), the program says so in one
// line on stderr and ends with exit code 1, instead of aborting with the toolkit's advice to
// reinstall. Once connected, the held messages are passed on as they came.
class DisplayProbe {
 public:
  // `displayArgument`: the display named on the command line, if any.
  explicit DisplayProbe(std::string_view displayArgument);
  ~DisplayProbe();
  DisplayProbe(const DisplayProbe&) = delete;
  DisplayProbe& operator=(const DisplayProbe&) = delete;

  // The connection stands: pass on what was held back and stop watching.
  void connected();
};

}  // namespace avl::host
