// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>

#include "platform/Key.h"

namespace avl::platform {

// A key in a test's messages: its name's number, or its character.
inline std::ostream& operator<<(std::ostream& out, const Key& key) {
  if (key.named == NamedKey::None) return out << "key '" << static_cast<char>(key.character) << "'";
  return out << "named key " << static_cast<int>(key.named);
}

}  // namespace avl::platform
