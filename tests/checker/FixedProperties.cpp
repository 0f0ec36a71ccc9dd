// SPDX-License-Identifier: GPL-3.0-or-later

#include "checker/FixedProperties.h"

#include "platform/Image.h"

namespace avl::checker {

// Copies a control's lasting properties and names the first one in which two such copies differ,
// so that a change can be reported by property name. The kind comes from the caller and is not
// compared.
FixedProperties fixedPropertiesOf(const platform::TControl& control, board::ControlKind kind) {
  const auto* image = dynamic_cast<const platform::TImage*>(&control);
  // The cast gives null for a control that is no TImage. Such controls and edges both store a
  // default picture, so turning an edge does not count as a change.
  const bool hasOwnPicture = image && kind != board::ControlKind::Edge;
  return {kind,
          control.Name,
          control.Width(),
          control.Height(),
          control.Visible,
          control.Enabled,
          control.Cursor,
          control.DragCursor,
          control.DragMode,
          control.Hint,
          control.ShowHint,
          control.ParentShowHint,
          hasOwnPicture ? image->Picture() : platform::TPicture()};
}

// The order of the tests decides the answer when several properties differ: with Width and Hint
// both changed, the result is "Width".
const char* changedProperty(const FixedProperties& was, const FixedProperties& now) {
  if (now.name != was.name) return "Name";
  if (now.width != was.width) return "Width";
  if (now.height != was.height) return "Height";
  if (now.visible != was.visible) return "Visible";
  if (now.enabled != was.enabled) return "Enabled";
  if (now.cursor != was.cursor) return "Cursor";
  if (now.dragCursor != was.dragCursor) return "DragCursor";
  if (now.dragMode != was.dragMode) return "DragMode";
  if (now.hint != was.hint) return "Hint";
  if (now.showHint != was.showHint) return "ShowHint";
  if (now.parentShowHint != was.parentShowHint) return "ParentShowHint";
  if (!(now.picture == was.picture)) return "Picture";
  return nullptr;
}

}  // namespace avl::checker
