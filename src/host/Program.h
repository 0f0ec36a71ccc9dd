// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <span>
#include <string>

namespace avl::host {

// The program as it starts: chooses the languages from the locale and --lang, reads the
// command line and shows help, the version, an export or the window; returns the exit code.
// `afterFirstFrame`, if given, is called once the window has shown its first frame.
int runProgram(std::span<const std::string> arguments,
               const std::function<void()>& afterFirstFrame = {});

}  // namespace avl::host
