// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "art/PictureId.h"
#include "board/ControlId.h"
#include "platform/Events.h"
#include "platform/Geometry.h"

namespace avl::board {

// What a control is on the board. Copies of one kind and lettering look and behave alike.
enum class ControlKind { Template, Divider, Subtree, HeightLabel, Node, Edge };

// The properties that every control of a kind carries in the stored description.
struct KindProperties {
  ControlKind kind;
  bool visible;
  bool transparent;
  platform::TDragMode dragMode;
  platform::TCursor cursor;
  std::string_view hint;
  bool showHint;
  bool parentShowHint;
  int tag;
  // Names of the form's handlers bound to the control's events; empty for none.
  std::string_view onMouseDown;
  std::string_view onMouseMove;
  std::string_view onDragOver;
};

// One control of the stored description, in stacking order.
struct StoredControl {
  ControlId id;
  std::string_view name;
  ControlKind kind;
  std::optional<art::PictureId> picture;  // none for the divider
  platform::Rect bounds;  // stored bounds; a picture control takes its picture's size
};

inline constexpr std::string_view kEdgeHint = "Rechtsklick dreht Kante um.";

const KindProperties& propertiesOf(ControlKind kind);
const std::array<StoredControl, kControlCount>& storedControls();
const StoredControl& storedControl(ControlId id);

// The form's own stored properties.
struct StoredForm {
  std::string_view name;
  std::string_view caption;
  int width;  // outer size, frame, title bar and menu bar included
  int height;
  std::string_view onCreate;
  std::string_view onDragOver;
};
const StoredForm& storedForm();

}  // namespace avl::board
