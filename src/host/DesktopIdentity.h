// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace avl::host {

// The program's icon at every size it is drawn in, carried inside the program.
QIcon programIcon();

// Ties the running program to its installed desktop entry, so that a taskbar groups its window
// under the menu entry. Call once the application object exists and before the first window is
// shown.
void identifyAsDesktopApplication();

// Gives the program's windows its icon. Reading the icon at every size and handing it to the
// window system takes longer than the rest of the window's making, and the first frame needs none
// of it: the window gets it once its first frame is on the screen.
void giveWindowsTheProgramIcon();

}  // namespace avl::host
