// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "board/StoredDescription.h"
#include "platform/Control.h"
#include "platform/Picture.h"

namespace avl::checker {

// What nothing on the board ever changes about a control, and its kind.
struct FixedProperties {
  board::ControlKind kind;
  std::string name;
  int width;
  int height;
  bool visible;
  bool enabled;
  platform::TCursor cursor;
  platform::TCursor dragCursor;
  platform::TDragMode dragMode;
  std::string hint;
  bool showHint;
  bool parentShowHint;
  platform::TPicture picture;  // none for an edge: its picture follows its Tag
};

FixedProperties fixedPropertiesOf(const platform::TControl& control, board::ControlKind kind);

// The name of the first property in which the two differ; nullptr where none does.
const char* changedProperty(const FixedProperties& was, const FixedProperties& now);

}  // namespace avl::checker
