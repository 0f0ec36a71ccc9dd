// SPDX-License-Identifier: GPL-3.0-or-later

// The build checks the binding by name: every handler that the stored description or the menu
// tree names is published by TForm1 with the kind of its event, every published handler is
// named somewhere, and every component field names a component of its type, each component
// having one field. A misspelt name stops the build here instead of leaving an event unbound.

#include <string_view>

#include "app/Published.h"
#include "board/StoredDescription.h"
#include "cases/Catalogue.h"

namespace avl::app {
namespace {

using namespace published;

template <typename Table>
constexpr int countNamed(const Table& table, std::string_view name) {
  int count = 0;
  for (const auto& entry : table) count += entry.name == name ? 1 : 0;
  return count;
}

// An event's handler name: empty for no handler, else published once in the table of its kind.
template <typename Table>
constexpr bool boundOrEmpty(const Table& table, std::string_view name) {
  return name.empty() || countNamed(table, name) == 1;
}

// ---------------------------------------------------------------------------------------------
// Handlers

constexpr bool formEventsArePublished() {
  const board::StoredForm& form = board::storedForm();
  return countNamed(kNotifyHandlers, form.onCreate) == 1 &&
         countNamed(kDragOverHandlers, form.onDragOver) == 1;
}
static_assert(formEventsArePublished(),
              "the form's OnCreate and OnDragOver name published handlers of their kind");

constexpr bool controlEventsArePublished() {
  for (const board::KindProperties& kind : board::stored::kKinds)
    if (!boundOrEmpty(kMouseDownHandlers, kind.onMouseDown) ||
        !boundOrEmpty(kMouseMoveHandlers, kind.onMouseMove) ||
        !boundOrEmpty(kDragOverHandlers, kind.onDragOver))
      return false;
  return true;
}
static_assert(controlEventsArePublished(),
              "the controls' OnMouseDown, OnMouseMove and OnDragOver name published handlers of "
              "their kind");

// A case command's handler is its row of the catalogue; any other command names a published
// method, and no published method takes a case's name.
constexpr bool menuCommandsArePublished() {
  for (const cases::MenuEntry& entry : cases::kMainMenu1) {
    const bool command = entry.kind == cases::MenuItemKind::Command;
    const int published = countNamed(kNotifyHandlers, entry.onClick);
    if (!command ? !entry.onClick.empty()
                 : (entry.onClick.empty() || published != (entry.table.empty() ? 1 : 0)))
      return false;
  }
  return true;
}
static_assert(menuCommandsArePublished(),
              "every menu command's OnClick names a published handler or its case's row; a "
              "submenu has none");

// How often the stored description and the menu tree name a handler.
constexpr int timesNamed(std::string_view handler) {
  const board::StoredForm& form = board::storedForm();
  int count = (form.onCreate == handler ? 1 : 0) + (form.onDragOver == handler ? 1 : 0);
  for (const board::KindProperties& kind : board::stored::kKinds)
    count += (kind.onMouseDown == handler ? 1 : 0) + (kind.onMouseMove == handler ? 1 : 0) +
             (kind.onDragOver == handler ? 1 : 0);
  for (const cases::MenuEntry& entry : cases::kMainMenu1) count += entry.onClick == handler ? 1 : 0;
  return count;
}

template <typename Table>
constexpr bool everyoneNamed(const Table& table) {
  for (const auto& entry : table)
    if (timesNamed(entry.name) == 0) return false;
  return true;
}
static_assert(everyoneNamed(kNotifyHandlers) && everyoneNamed(kMouseMoveHandlers) &&
                  everyoneNamed(kMouseDownHandlers) && everyoneNamed(kDragOverHandlers),
              "every published handler is named by the stored description or the menu tree");

// ---------------------------------------------------------------------------------------------
// Component fields

// How many stored controls of that name there are, with a picture or without.
constexpr int storedControlsNamed(std::string_view name, bool withPicture) {
  int count = 0;
  for (const board::StoredControl& control : board::storedControls())
    count += control.name == name && control.picture.has_value() == withPicture ? 1 : 0;
  return count;
}

constexpr bool componentFieldsNameTheirComponents() {
  for (const auto& field : kImageFields)
    if (storedControlsNamed(field.name, true) != 1) return false;
  for (const auto& field : kShapeFields)
    if (storedControlsNamed(field.name, false) != 1) return false;
  for (const auto& field : kMainMenuFields)
    if (field.name != cases::kMainMenuName) return false;
  for (const auto& field : kMenuItemFields)
    if (countNamed(cases::kMainMenu1, field.name) != 1) return false;
  return true;
}
static_assert(componentFieldsNameTheirComponents(),
              "every picture field names a stored picture control, the shape field the divider, "
              "MainMenu1 the menu and every item field an item of the menu tree");

constexpr bool everyComponentHasOneField() {
  for (const board::StoredControl& control : board::storedControls()) {
    const int fields =
        countNamed(kImageFields, control.name) + countNamed(kShapeFields, control.name);
    if (fields != 1) return false;
  }
  for (const auto& field : kMenuItemFields)
    if (countNamed(kMenuItemFields, field.name) != 1) return false;
  return std::size(kMainMenuFields) == 1;
}
static_assert(everyComponentHasOneField(),
              "every stored control has exactly one field of the form, and no menu item two");

}  // namespace
}  // namespace avl::app
