// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TForm1.h"

#include <cassert>
#include <functional>
#include <string_view>
#include <utility>

#include "app/Published.h"
#include "board/Board.h"
#include "board/HomeLayout.h"
#include "board/StoredDescription.h"
#include "cases/MenuTree.h"
#include "interaction/DragPlacement.h"
#include "interaction/Flip.h"
#include "text/Translation.h"

namespace avl::app {

namespace {

using platform::TControl;

using published::Field;
using published::Handler;

// Looks up each named component in the form and stores it in the member paired with that name. The
// components must therefore exist before this runs; a missing name or a component of another type
// leaves the member null, since dynamic_cast yields null for both.
template <typename T, std::size_t N>
void bindFields(TForm1& form, const Field<T> (&fields)[N]) {
  for (const auto& [name, member] : fields) {
    form.*member = dynamic_cast<T*>(form.FindComponent(name));
    assert(form.*member && "every field names a component of its type");
  }
}

// The handler of that name bound to the form, or no handler for an empty name.
template <typename Event, typename Method, std::size_t N>
Event handler(TForm1& form, const Handler<Method> (&published)[N], std::string_view name) {
  if (name.empty()) return {};
  for (const auto& [handlerName, method] : published)
    if (handlerName == name) return std::bind_front(method, &form);
  assert(false && "the stored description names only published handlers (BindingAsserts.cpp)");
  return {};
}

}  // namespace

// The order matters: controls and menu are created first because binding finds them by name, and
// the creation event runs last because its handler dereferences bound fields such as holz_links.
TForm1::TForm1() {
  const board::StoredForm& stored = board::storedForm();
  Name = std::string(stored.name);
  Caption = std::string(text::tr(stored.caption));
  Width = stored.width;
  Height = stored.height;
  board::createControls(*this);
  cases::createMenu(*this);
  bindComponents();
  bindHandlers();
  if (OnCreate) OnCreate(this);
}

void TForm1::bindComponents() {
  bindFields(*this, published::kImageFields);
  bindFields(*this, published::kShapeFields);
  bindFields(*this, published::kMainMenuFields);
  bindFields(*this, published::kMenuItemFields);
}

void TForm1::bindHandlers() {
  const board::StoredForm& stored = board::storedForm();
  // The creation event is looked up like a menu command, so the same handler can serve both.
  OnCreate = menuHandler(stored.onCreate);
  assert(OnCreate && "the creation event names a published handler (BindingAsserts.cpp)");
  OnDragOver =
      handler<platform::TDragOverEvent>(*this, published::kDragOverHandlers, stored.onDragOver);
  for (const board::StoredControl& control : board::storedControls()) {
    // The mouse and drag handlers come from the control's kind, so all controls of one kind share
    // them and tell the pieces apart by Sender.
    const board::KindProperties& kind = board::propertiesOf(control.kind);
    TControl& created = board::control(*this, control.id);
    created.OnMouseDown =
        handler<platform::TMouseEvent>(*this, published::kMouseDownHandlers, kind.onMouseDown);
    created.OnMouseMove =
        handler<platform::TMouseMoveEvent>(*this, published::kMouseMoveHandlers, kind.onMouseMove);
    created.OnDragOver =
        handler<platform::TDragOverEvent>(*this, published::kDragOverHandlers, kind.onDragOver);
  }
  for (const cases::MenuEntry& entry : cases::kMainMenu1) {
    auto* item = dynamic_cast<TMenuItem*>(FindComponent(entry.name));
    // An entry with an empty handler name gets an empty event.
    if (item) item->OnClick = menuHandler(entry.onClick);
  }
}

void TForm1::KnotenxDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState,
                             bool& Accept) {
  // Set before the casts, so the drag is accepted even when nothing can be moved.
  Accept = true;
  auto* target = dynamic_cast<TControl*>(Sender);
  auto* dragged = dynamic_cast<TControl*>(Source);
  if (!target || !dragged) return;
  // The target's Left is read before the dragged piece's Left is written (they are usually the
  // same piece), and likewise Top.
  dragged->SetLeft(interaction::dragCorner(target->Left(), X, GrabX));
  dragged->SetTop(interaction::dragCorner(target->Top(), Y, GrabY));
}

void TForm1::FormDragOver(TObject*, TObject* Source, int X, int Y, TDragState, bool& Accept) {
  Accept = true;
  auto* dragged = dynamic_cast<TControl*>(Source);
  if (!dragged) return;
  // Here X and Y are already the form's own coordinates, so the origin is 0 where KnotenxDragOver
  // passes the target's corner.
  dragged->SetLeft(interaction::dragCorner(0, X, GrabX));
  dragged->SetTop(interaction::dragCorner(0, Y, GrabY));
}

// Each move overwrites the last, and both drag handlers use whatever was stored most recently.
void TForm1::KnotenxMouseMove(TObject*, TShiftState, int X, int Y) {
  GrabX = X;
  GrabY = Y;
}

void TForm1::holz8MouseDown(TObject* Sender, TMouseButton Button, TShiftState, int, int) {
  auto* edge = dynamic_cast<TImage*>(Sender);
  if (!edge) return;
  if (Button == TMouseButton::mbLeft) {
    edge->BeginDrag(true);
    return;
  }
  interaction::flipEdge(*edge, *holz_links, *holz_rechts);
}

// Leaves chosenCase_ alone, so each caller sets it afterwards. A step without an orientation only
// moves its piece.
void TForm1::Grundstellung() {
  for (const board::Placement& step : board::kHomeLayout) {
    TImage& piece = board::image(*this, step.piece);
    board::placePiece(piece, step.left, step.top);
    if (step.orientation)
      board::setOrientation(piece, *step.orientation, *holz_links, *holz_rechts);
  }
}

void TForm1::MI_GrundstellungClick(TObject*) {
  Grundstellung();
  chosenCase_ = nullptr;
}

// Going home first makes the result independent of what lay on the board before: pieces missing
// from the case's table end up at home.
void TForm1::caseClick(const cases::Case& chosen, TObject*) {
  Grundstellung();
  for (const board::Placement& step : chosen.table) {
    TImage& piece = board::image(*this, step.piece);
    if (step.orientation)
      board::setOrientation(piece, *step.orientation, *holz_links, *holz_rechts);
    board::placePiece(piece, step.left, step.top);
  }
  // Keeps only the address, so the case must outlive its use here; menuHandler passes catalogue
  // entries.
  chosenCase_ = &chosen;
}

// The catalogue is searched first, so a case wins over a published method of the same name.
platform::TNotifyEvent TForm1::menuHandler(std::string_view name) {
  if (name.empty()) return {};
  // std::cref binds the catalogue entry itself; without it the event would hold a copy, and
  // chosenCase_ would point into that copy instead of the catalogue.
  for (const cases::Case& listed : cases::kCatalogue)
    if (listed.onClick == name) return std::bind_front(&TForm1::caseClick, this, std::cref(listed));
  for (const auto& [handlerName, method] : published::kNotifyHandlers)
    if (handlerName == name) return std::bind_front(method, this);
  // Unlike handler(), an unknown name passes without an assertion here; bindHandlers checks the
  // creation event itself.
  return {};
}

}  // namespace avl::app
