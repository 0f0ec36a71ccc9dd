// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/WindowSystem.h"

#include <cstdlib>

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace avl::host {

void waitForTheWindowSystem() {
#if QT_CONFIG(xcb)
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  // Any request with a reply will do: the server answers requests in the order they came.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

}  // namespace avl::host
