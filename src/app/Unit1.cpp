// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Unit1.h"

#include <cassert>
#include <functional>
#include <string_view>
#include <utility>

#include "board/Board.h"
#include "board/HomeLayout.h"
#include "board/StoredDescription.h"
#include "cases/CaseTables.h"
#include "cases/MenuTree.h"
#include "interaction/DragPlacement.h"
#include "interaction/Flip.h"

namespace avl::app {

namespace {

using platform::TComponent;
using platform::TControl;

// The component fields, bound by name to what the stored description created.
template <typename T>
using Field = std::pair<std::string_view, T * TForm1::*>;

constexpr Field<TImage> kImageFields[] = {
    {"Knotenx", &TForm1::Knotenx},
    {"Knoteny", &TForm1::Knoteny},
    {"Knotenz", &TForm1::Knotenz},
    {"holz_links", &TForm1::holz_links},
    {"holz_rechts", &TForm1::holz_rechts},
    {"holz6", &TForm1::holz6},
    {"holz5", &TForm1::holz5},
    {"holz4", &TForm1::holz4},
    {"holz3", &TForm1::holz3},
    {"holz2", &TForm1::holz2},
    {"holz1", &TForm1::holz1},
    {"baumh_1_2", &TForm1::baumh_1_2},
    {"baumh_3_4", &TForm1::baumh_3_4},
    {"baumh_1_1", &TForm1::baumh_1_1},
    {"baumh_3_3", &TForm1::baumh_3_3},
    {"baumh_2_2", &TForm1::baumh_2_2},
    {"baumh_3_2", &TForm1::baumh_3_2},
    {"baumh_2_1", &TForm1::baumh_2_1},
    {"baumh_3_1", &TForm1::baumh_3_1},
    {"Schrifth", &TForm1::Schrifth},
    {"Schrifth_1_2", &TForm1::Schrifth_1_2},
    {"Schrifth_1_1", &TForm1::Schrifth_1_1},
    {"Schrifth_2_4", &TForm1::Schrifth_2_4},
    {"Schrifth_2_3", &TForm1::Schrifth_2_3},
    {"Schrifth_2_2", &TForm1::Schrifth_2_2},
    {"Schrifth_2_1", &TForm1::Schrifth_2_1},
    {"baumh_4_1", &TForm1::baumh_4_1},
    {"baumh_4_2", &TForm1::baumh_4_2},
};

constexpr Field<TMenuItem> kMenuItemFields[] = {
    {"Balance01", &TForm1::Balance01}, {"Balance11", &TForm1::Balance11},
    {"Balance12", &TForm1::Balance12}, {"Balance21", &TForm1::Balance21},
    {"Balance22", &TForm1::Balance22}, {"Fall411", &TForm1::Fall411},
    {"Fall421", &TForm1::Fall421},     {"FAll431", &TForm1::FAll431},
    {"Fall511", &TForm1::Fall511},     {"Fall41", &TForm1::Fall41},
    {"FAll51", &TForm1::FAll51},       {"Fall521", &TForm1::Fall521},
    {"Fall531", &TForm1::Fall531},     {"Fall432", &TForm1::Fall432},
    {"Fall4311", &TForm1::Fall4311},   {"Fall4321", &TForm1::Fall4321},
    {"Fall4331", &TForm1::Fall4331},   {"MI_Grundstellung", &TForm1::MI_Grundstellung},
    {"Fall5311", &TForm1::Fall5311},   {"Fall5321", &TForm1::Fall5321},
    {"Fall5331", &TForm1::Fall5331},   {"Fall532", &TForm1::Fall532},
};

// The published handlers, found by the names that the stored description gives.
template <typename Method>
using Handler = std::pair<std::string_view, Method>;

using NotifyMethod = void (TForm1::*)(TObject*);
using MouseMoveMethod = void (TForm1::*)(TObject*, TShiftState, int, int);
using MouseDownMethod = void (TForm1::*)(TObject*, TMouseButton, TShiftState, int, int);
using DragOverMethod = void (TForm1::*)(TObject*, TObject*, int, int, TDragState, bool&);

constexpr Handler<NotifyMethod> kNotifyHandlers[] = {
    {"Balance01Click", &TForm1::Balance01Click},
    {"Balance11Click", &TForm1::Balance11Click},
    {"Balance12Click", &TForm1::Balance12Click},
    {"Fall41Click", &TForm1::Fall41Click},
    {"Fall411Click", &TForm1::Fall411Click},
    {"Fall421Click", &TForm1::Fall421Click},
    {"Fall432Click", &TForm1::Fall432Click},
    {"Fall4311Click", &TForm1::Fall4311Click},
    {"Fall4321Click", &TForm1::Fall4321Click},
    {"Fall4331Click", &TForm1::Fall4331Click},
    {"MI_GrundstellungClick", &TForm1::MI_GrundstellungClick},
    {"FAll51Click", &TForm1::FAll51Click},
    {"Fall511Click", &TForm1::Fall511Click},
    {"Fall521Click", &TForm1::Fall521Click},
    {"Fall532Click", &TForm1::Fall532Click},
    {"Fall5311Click", &TForm1::Fall5311Click},
    {"Fall5321Click", &TForm1::Fall5321Click},
    {"Fall5331Click", &TForm1::Fall5331Click},
};
constexpr Handler<MouseMoveMethod> kMouseMoveHandlers[] = {
    {"KnotenxMouseMove", &TForm1::KnotenxMouseMove}};
constexpr Handler<MouseDownMethod> kMouseDownHandlers[] = {
    {"holz8MouseDown", &TForm1::holz8MouseDown}};
constexpr Handler<DragOverMethod> kDragOverHandlers[] = {
    {"KnotenxDragOver", &TForm1::KnotenxDragOver}, {"FormDragOver", &TForm1::FormDragOver}};

template <typename T>
void bindFields(TForm1& form, std::span<const Field<T>> fields) {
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
  assert(false && "the stored description names only published handlers");
  return {};
}

}  // namespace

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
  if (OnCreate) OnCreate(this);
}

void TForm1::bindComponents() {
  bindFields<TImage>(*this, kImageFields);
  bindFields<TMenuItem>(*this, kMenuItemFields);
  MainMenu1 = dynamic_cast<TMainMenu*>(FindComponent(cases::kMainMenuName));
  Shape1 = dynamic_cast<TShape*>(FindComponent("Shape1"));
  assert(MainMenu1 && Shape1);
}

void TForm1::bindHandlers() {
  const board::StoredForm& stored = board::storedForm();
  OnCreate = handler<platform::TNotifyEvent>(*this, kNotifyHandlers, stored.onCreate);
  OnDragOver = handler<platform::TDragOverEvent>(*this, kDragOverHandlers, stored.onDragOver);
  for (const board::StoredControl& control : board::storedControls()) {
    const board::KindProperties& kind = board::propertiesOf(control.kind);
    TControl& created = board::control(*this, control.id);
    created.OnMouseDown =
        handler<platform::TMouseEvent>(*this, kMouseDownHandlers, kind.onMouseDown);
    created.OnMouseMove =
        handler<platform::TMouseMoveEvent>(*this, kMouseMoveHandlers, kind.onMouseMove);
    created.OnDragOver =
        handler<platform::TDragOverEvent>(*this, kDragOverHandlers, kind.onDragOver);
  }
  for (const cases::MenuEntry& entry : cases::kMainMenu1) {
    auto* item = dynamic_cast<TMenuItem*>(FindComponent(entry.name));
    if (item)
      item->OnClick = handler<platform::TNotifyEvent>(*this, kNotifyHandlers, entry.onClick);
  }
}

void TForm1::KnotenxDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState,
                             bool& Accept) {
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

void TForm1::Grundstellung() {
  for (const board::Placement& step : board::kHomeLayout) {
    TImage& piece = board::image(*this, step.piece);
    board::placePiece(piece, step.left, step.top);
    if (step.orientation)
      board::setOrientation(piece, *step.orientation, *holz_links, *holz_rechts);
  }
}

void TForm1::RunCase(std::span<const board::Placement> table) {
  Grundstellung();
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
