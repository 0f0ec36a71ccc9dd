// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/CommandLine.h"

namespace avl::host {

// --export: writes the picture of a layout that the options ask for, with no window and no
// display. Returns the exit code: 0 when written, 1 when the file cannot be written (a message
// on stderr names the path and the reason; nothing is left behind).
int exportLayout(const app::Options& options);

}  // namespace avl::host
