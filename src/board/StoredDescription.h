// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cassert>
#include <optional>
#include <string_view>

#include "art/PictureId.h"
#include "board/ControlId.h"
#include "platform/Events.h"
#include "platform/Geometry.h"
#include "text/Translation.h"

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

inline constexpr std::string_view kEdgeHint = text::message("Rechtsklick dreht Kante um.");

// The form's own stored properties.
struct StoredForm {
  std::string_view name;
  std::string_view caption;
  int width;  // outer size, frame, title bar and menu bar included
  int height;
  std::string_view onCreate;
  std::string_view onDragOver;
};

// The stored description itself, as constant tables that the build can check.
namespace stored {

using art::PictureId;
using platform::TCursor;
using platform::TDragMode;
using enum ControlKind;

inline constexpr std::array<KindProperties, 6> kKinds{{
    // kind       visible transparent dragMode               cursor             hint
    //            showHint parentShowHint tag onMouseDown onMouseMove onDragOver
    {Template, false, false, TDragMode::dmManual, TCursor::crDefault, "", false, true, 0, "", "",
     ""},
    {Divider, true, false, TDragMode::dmManual, TCursor::crDefault, "", false, true, 0, "", "", ""},
    {Subtree, true, true, TDragMode::dmAutomatic, TCursor::crDrag, "", false, true, 0, "",
     "KnotenxMouseMove", "KnotenxDragOver"},
    {HeightLabel, true, true, TDragMode::dmAutomatic, TCursor::crDrag, "", false, true, 0, "",
     "KnotenxMouseMove", "KnotenxDragOver"},
    {Node, true, true, TDragMode::dmAutomatic, TCursor::crDrag, "", false, true, 0, "",
     "KnotenxMouseMove", "KnotenxDragOver"},
    {Edge, true, true, TDragMode::dmManual, TCursor::crDrag, kEdgeHint, true, false, -1,
     "holz8MouseDown", "KnotenxMouseMove", "KnotenxDragOver"},
}};

// Pieces are stored at the origin: the home layout places every one of them before the window
// is first shown, so no stored piece position is ever seen.
inline constexpr platform::Rect kPieceOrigin{0, 0, 0, 0};

inline constexpr std::array<StoredControl, kControlCount> kControls{{
    {ControlId::holz_links, "holz_links", Template, PictureId::edge_left, {600, 16, 0, 0}},
    {ControlId::holz_rechts, "holz_rechts", Template, PictureId::edge_right, {592, 120, 0, 0}},
    {ControlId::Shape1, "Shape1", Divider, std::nullopt, {184, 8, 1, 625}},
    {ControlId::baumh_1_2, "baumh_1_2", Subtree, PictureId::tree_h1, kPieceOrigin},
    {ControlId::baumh_1_1, "baumh_1_1", Subtree, PictureId::tree_h1, kPieceOrigin},
    {ControlId::baumh_2_2, "baumh_2_2", Subtree, PictureId::tree_h2, kPieceOrigin},
    {ControlId::baumh_2_1, "baumh_2_1", Subtree, PictureId::tree_h2, kPieceOrigin},
    {ControlId::baumh_3_4, "baumh_3_4", Subtree, PictureId::tree_h3, kPieceOrigin},
    {ControlId::baumh_3_3, "baumh_3_3", Subtree, PictureId::tree_h3, kPieceOrigin},
    {ControlId::baumh_3_2, "baumh_3_2", Subtree, PictureId::tree_h3, kPieceOrigin},
    {ControlId::baumh_3_1, "baumh_3_1", Subtree, PictureId::tree_h3, kPieceOrigin},
    {ControlId::baumh_4_1, "baumh_4_1", Subtree, PictureId::tree_h4, kPieceOrigin},
    {ControlId::baumh_4_2, "baumh_4_2", Subtree, PictureId::tree_h4, kPieceOrigin},
    {ControlId::Schrifth_2_3, "Schrifth_2_3", HeightLabel, PictureId::label_h2, kPieceOrigin},
    {ControlId::Schrifth_2_2, "Schrifth_2_2", HeightLabel, PictureId::label_h2, kPieceOrigin},
    {ControlId::Schrifth_2_1, "Schrifth_2_1", HeightLabel, PictureId::label_h2, kPieceOrigin},
    {ControlId::Schrifth_1_2, "Schrifth_1_2", HeightLabel, PictureId::label_h1, kPieceOrigin},
    {ControlId::Schrifth_1_1, "Schrifth_1_1", HeightLabel, PictureId::label_h1, kPieceOrigin},
    {ControlId::Knotenx, "Knotenx", Node, PictureId::node_x, kPieceOrigin},
    {ControlId::Knoteny, "Knoteny", Node, PictureId::node_y, kPieceOrigin},
    {ControlId::Knotenz, "Knotenz", Node, PictureId::node_z, kPieceOrigin},
    {ControlId::Schrifth, "Schrifth", HeightLabel, PictureId::label_h, kPieceOrigin},
    {ControlId::Schrifth_2_4, "Schrifth_2_4", HeightLabel, PictureId::label_h2, kPieceOrigin},
    {ControlId::holz6, "holz6", Edge, PictureId::edge_left, kPieceOrigin},
    {ControlId::holz5, "holz5", Edge, PictureId::edge_left, kPieceOrigin},
    {ControlId::holz4, "holz4", Edge, PictureId::edge_left, kPieceOrigin},
    {ControlId::holz3, "holz3", Edge, PictureId::edge_left, kPieceOrigin},
    {ControlId::holz2, "holz2", Edge, PictureId::edge_left, kPieceOrigin},
    {ControlId::holz1, "holz1", Edge, PictureId::edge_left, kPieceOrigin},
}};

constexpr bool inStackingOrder() {
  for (std::size_t i = 0; i < kControls.size(); ++i)
    if (stackingIndex(kControls[i].id) != i) return false;
  return true;
}
static_assert(inStackingOrder(), "the stored controls are listed in stacking order");

inline constexpr StoredForm kForm{
    "Form1",
    text::message("AVL-Bäume - lokale Betrachtung bei Korrekturoperationen"),
    900,
    700,
    "MI_GrundstellungClick",
    "FormDragOver",
};

}  // namespace stored

constexpr const KindProperties& propertiesOf(ControlKind kind) {
  for (const KindProperties& properties : stored::kKinds)
    if (properties.kind == kind) return properties;
  assert(false && "every kind has its properties");
  return stored::kKinds.front();
}

constexpr const std::array<StoredControl, kControlCount>& storedControls() {
  return stored::kControls;
}

constexpr const StoredControl& storedControl(ControlId id) {
  return stored::kControls[stackingIndex(id)];
}

constexpr const StoredForm& storedForm() {
  return stored::kForm;
}

}  // namespace avl::board
