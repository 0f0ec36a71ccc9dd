// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace avl::host {

// Waits until the window system has done all that the program asked of it so far. On X11 that
// is a round trip to the server, which answers once it has drawn the frames it was sent: the
// window's last frame is then on the screen. Elsewhere the frame is the compositor's from the
// moment it is handed over, and this returns at once.
void waitForTheWindowSystem();

}  // namespace avl::host
