// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/PageSession.h"

#include <memory>

namespace avl::web {

namespace {

std::unique_ptr<PageSession> running;

}  // namespace

PageSession& page() {
  // Valid only after startPage; before that the pointer is null.
  return *running;
}

void startPage() {
  // Replaces any earlier session, whose references then dangle.
  running = std::make_unique<PageSession>();
}

}  // namespace avl::web
