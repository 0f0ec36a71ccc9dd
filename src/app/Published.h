// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "app/TForm1.h"

// TForm1's published part: the component fields and the handlers that the stored description
// and the menu tree bind by name. Each entry's name is its member's identifier, written once, so
// a name and its member cannot disagree; BindingAsserts.cpp checks at build time that every name
// the stored description and the menu tree use is published here with the right kind.
namespace avl::app::published {

template <typename T>
struct Field {
  std::string_view name;
  T* TForm1::*member;
};

template <typename Method>
struct Handler {
  std::string_view name;
  Method method;
};

using NotifyMethod = void (TForm1::*)(TObject*);
using MouseMoveMethod = void (TForm1::*)(TObject*, TShiftState, int, int);
using MouseDownMethod = void (TForm1::*)(TObject*, TMouseButton, TShiftState, int, int);
using DragOverMethod = void (TForm1::*)(TObject*, TObject*, int, int, TDragState, bool&);

// The member's name and the member, from one identifier.
#define AVL_PUBLISHED(member) \
  { #member, &TForm1::member }

inline constexpr Field<TImage> kImageFields[] = {
    AVL_PUBLISHED(Knotenx),      AVL_PUBLISHED(Knoteny),      AVL_PUBLISHED(Knotenz),
    AVL_PUBLISHED(holz_links),   AVL_PUBLISHED(holz_rechts),  AVL_PUBLISHED(holz6),
    AVL_PUBLISHED(holz5),        AVL_PUBLISHED(holz4),        AVL_PUBLISHED(holz3),
    AVL_PUBLISHED(holz2),        AVL_PUBLISHED(holz1),        AVL_PUBLISHED(baumh_1_2),
    AVL_PUBLISHED(baumh_3_4),    AVL_PUBLISHED(baumh_1_1),    AVL_PUBLISHED(baumh_3_3),
    AVL_PUBLISHED(baumh_2_2),    AVL_PUBLISHED(baumh_3_2),    AVL_PUBLISHED(baumh_2_1),
    AVL_PUBLISHED(baumh_3_1),    AVL_PUBLISHED(Schrifth),     AVL_PUBLISHED(Schrifth_1_2),
    AVL_PUBLISHED(Schrifth_1_1), AVL_PUBLISHED(Schrifth_2_4), AVL_PUBLISHED(Schrifth_2_3),
    AVL_PUBLISHED(Schrifth_2_2), AVL_PUBLISHED(Schrifth_2_1), AVL_PUBLISHED(baumh_4_1),
    AVL_PUBLISHED(baumh_4_2),
};
inline constexpr Field<TShape> kShapeFields[] = {AVL_PUBLISHED(Shape1)};
inline constexpr Field<TMainMenu> kMainMenuFields[] = {AVL_PUBLISHED(MainMenu1)};
// The one menu item with a field: "Grundstellung", which is no case. The case commands and
// their submenus are reached by name through the catalogue.
inline constexpr Field<TMenuItem> kMenuItemFields[] = {AVL_PUBLISHED(MI_Grundstellung)};

// The case commands are not listed here: each is a row of the case catalogue
// (cases/Catalogue.h), bound under the handler name of its row to TForm1::caseClick.
inline constexpr Handler<NotifyMethod> kNotifyHandlers[] = {AVL_PUBLISHED(MI_GrundstellungClick)};
inline constexpr Handler<MouseMoveMethod> kMouseMoveHandlers[] = {AVL_PUBLISHED(KnotenxMouseMove)};
inline constexpr Handler<MouseDownMethod> kMouseDownHandlers[] = {AVL_PUBLISHED(holz8MouseDown)};
inline constexpr Handler<DragOverMethod> kDragOverHandlers[] = {AVL_PUBLISHED(KnotenxDragOver),
                                                                AVL_PUBLISHED(FormDragOver)};

#undef AVL_PUBLISHED

}  // namespace avl::app::published
