// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Unit1.h"

#include <cassert>
#include <functional>
#include <string_view>
#include <utility>

#include "app/Published.h"
#include "board/Board.h"
#include "board/HomeLayout.h"
#include "board/StoredDescription.h"
#include "cases/CaseTables.h"
#include "cases/MenuTree.h"
#include "interaction/DragPlacement.h"
#include "interaction/Flip.h"

namespace avl::app {

namespace {

using platform::TControl;

using published::Field;
using published::Handler;

// Points each listed member of the form at the component FindComponent gives for its name, so the
// controls and the menu must exist before the first call. T is deduced from the table, which is
// why each component class has a table of its own.
template <typename T, std::size_t N>
void bindFields(TForm1& form, const Field<T> (&fields)[N]) {
  for (const auto& [name, member] : fields) {
    // A name that finds nothing and a component of another class both come out null here, so the
    // one assert covers both.
    form.*member = dynamic_cast<T*>(form.FindComponent(name));
    assert(form.*member && "every field names a component of its type");
  }
}

// The handler of that name bound to the form, or no handler for an empty name.
template <typename Event, typename Method, std::size_t N>
Event handler(TForm1& form, const Handler<Method> (&published)[N], std::string_view name) {
  if (name.empty()) return {};
  // The names are compared exactly, case included. bind_front ties the method to the form's
  // address, so the event takes just the handler's own arguments and must not be called after the
  // form is gone.
  for (const auto& [handlerName, method] : published)
    if (handlerName == name) return std::bind_front(method, &form);
  // Reached for a name that is not empty but missing from the table. With asserts compiled out,
  // the event is simply left without a handler.
  assert(false && "the stored description names only published handlers (BindingChecks.cpp)");
  return {};
}

}  // namespace

// The order matters: the controls and the menu are created first, because the two bind steps look
// them up, and OnCreate runs last, when the members and events it may use are set.
TForm1::TForm1() {
  const board::StoredForm& stored = board::storedForm();
  Name = std::string(stored.name);
  Caption = std::string(stored.caption);
  Width = stored.width;
  Height = stored.height;
  board::createControls(*this);
  cases::createMenu(*this);
  bindComponents();
  bindHandlers();
  // An empty name in the stored form leaves OnCreate without a handler, hence the test before the
  // call.
  if (OnCreate) OnCreate(this);
}

void TForm1::bindComponents() {
  bindFields(*this, published::kImageFields);
  bindFields(*this, published::kShapeFields);
  bindFields(*this, published::kMainMenuFields);
  bindFields(*this, published::kMenuItemFields);
}

// Turns the handler names of the stored description into callable events: first the form's own,
// then those of the controls, then those of the menu items.
void TForm1::bindHandlers() {
  const board::StoredForm& stored = board::storedForm();
  OnCreate = handler<platform::TNotifyEvent>(*this, published::kNotifyHandlers, stored.onCreate);
  OnDragOver =
      handler<platform::TDragOverEvent>(*this, published::kDragOverHandlers, stored.onDragOver);
  // The mouse and drag handlers belong to a control's kind, not to the single control, so two
  // controls of one kind react alike. An empty name in the kind gives the control no handler for
  // that event.
  for (const board::StoredControl& control : board::storedControls()) {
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
    // An entry whose name finds no TMenuItem is passed over.
    auto* item = dynamic_cast<TMenuItem*>(FindComponent(entry.name));
    if (item)
      item->OnClick =
          handler<platform::TNotifyEvent>(*this, published::kNotifyHandlers, entry.onClick);
  }
}

// Moves the dragged piece while the pointer is over a control. X and Y count from that control's
// corner, so its Left and Top go in as the origin, where FormDragOver passes 0.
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
  dragged->SetLeft(interaction::dragCorner(0, X, GrabX));
  dragged->SetTop(interaction::dragCorner(0, Y, GrabY));
}

// Remembers where in a piece the pointer stands. The drag handlers use this to keep the piece
// under the same point of the pointer; one pair serves all pieces, so it holds the last move
// reported.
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
  // Any button but the left gets here. holz_links and holz_rechts are handed over as the two
  // pictures to choose from.
  interaction::flipEdge(*edge, *holz_links, *holz_rechts);
}

// Puts each piece of kHomeLayout in its place. A step without an orientation leaves the piece's
// picture as it was.
void TForm1::Grundstellung() {
  for (const board::Placement& step : board::kHomeLayout) {
    TImage& piece = board::image(*this, step.piece);
    board::placePiece(piece, step.left, step.top);
    if (step.orientation)
      board::setOrientation(piece, *step.orientation, *holz_links, *holz_rechts);
  }
}

// Goes through the home position first, so the result does not depend on what was on the board,
// and a piece the table leaves out stands at home.
void TForm1::RunCase(std::span<const board::Placement> table) {
  Grundstellung();
  // Steps run in table order: if a piece is listed twice, its last position holds.
  for (const board::Placement& step : table) {
    TImage& piece = board::image(*this, step.piece);
    if (step.orientation)
      board::setOrientation(piece, *step.orientation, *holz_links, *holz_rechts);
    board::placePiece(piece, step.left, step.top);
  }
}

void TForm1::MI_GrundstellungClick(TObject*) {
  Grundstellung();
}
// The case handlers differ in their table alone. A new case needs its table, a handler here, and
// an entry in the published handlers so that bindHandlers finds it by name.
void TForm1::Balance01Click(TObject*) {
  RunCase(cases::tables::kBalance01);
}
void TForm1::Balance11Click(TObject*) {
  RunCase(cases::tables::kBalance11);
}
void TForm1::Balance12Click(TObject*) {
  RunCase(cases::tables::kBalance12);
}
void TForm1::Fall41Click(TObject*) {
  RunCase(cases::tables::kFall41);
}
void TForm1::Fall411Click(TObject*) {
  RunCase(cases::tables::kFall411);
}
void TForm1::Fall421Click(TObject*) {
  RunCase(cases::tables::kFall421);
}
void TForm1::Fall432Click(TObject*) {
  RunCase(cases::tables::kFall432);
}
void TForm1::Fall4311Click(TObject*) {
  RunCase(cases::tables::kFall4311);
}
void TForm1::Fall4321Click(TObject*) {
  RunCase(cases::tables::kFall4321);
}
void TForm1::Fall4331Click(TObject*) {
  RunCase(cases::tables::kFall4331);
}
void TForm1::FAll51Click(TObject*) {
  RunCase(cases::tables::kFAll51);
}
void TForm1::Fall511Click(TObject*) {
  RunCase(cases::tables::kFall511);
}
void TForm1::Fall521Click(TObject*) {
  RunCase(cases::tables::kFall521);
}
void TForm1::Fall532Click(TObject*) {
  RunCase(cases::tables::kFall532);
}
void TForm1::Fall5311Click(TObject*) {
  RunCase(cases::tables::kFall5311);
}
void TForm1::Fall5321Click(TObject*) {
  RunCase(cases::tables::kFall5321);
}
void TForm1::Fall5331Click(TObject*) {
  RunCase(cases::tables::kFall5331);
}

}  // namespace avl::app
