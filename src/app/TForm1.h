// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "cases/Catalogue.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Menu.h"

namespace avl::app {

using platform::TDragState;
using platform::TImage;
using platform::TMainMenu;
using platform::TMenuItem;
using platform::TMouseButton;
using platform::TObject;
using platform::TShape;
using platform::TShiftState;

// The board's one form: its components, the grab point, and the handlers that the stored
// description binds to the controls, the menu items and the form itself.
class TForm1 : public platform::TForm {
 public:
  // Creates the form from its stored description (properties, the 29 controls in stacking
  // order, the menu), binds every handler by name and runs the creation event, which puts every
  // piece home.
  TForm1();

  TImage* Knotenx = nullptr;
  TImage* Knoteny = nullptr;
  TImage* Knotenz = nullptr;
  TImage* holz_links = nullptr;
  TImage* holz_rechts = nullptr;
  TImage* holz6 = nullptr;
  TImage* holz5 = nullptr;
  TImage* holz4 = nullptr;
  TImage* holz3 = nullptr;
  TImage* holz2 = nullptr;
  TImage* holz1 = nullptr;
  TImage* baumh_1_2 = nullptr;
  TImage* baumh_3_4 = nullptr;
  TImage* baumh_1_1 = nullptr;
  TImage* baumh_3_3 = nullptr;
  TImage* baumh_2_2 = nullptr;
  TImage* baumh_3_2 = nullptr;
  TImage* baumh_2_1 = nullptr;
  TImage* baumh_3_1 = nullptr;
  TImage* Schrifth = nullptr;
  TImage* Schrifth_1_2 = nullptr;
  TImage* Schrifth_1_1 = nullptr;
  TImage* Schrifth_2_4 = nullptr;
  TImage* Schrifth_2_3 = nullptr;
  TImage* Schrifth_2_2 = nullptr;
  TImage* Schrifth_2_1 = nullptr;
  TMainMenu* MainMenu1 = nullptr;
  // The case commands and their submenus have no field: they are reached by name through the
  // catalogue (cases::menuItemNamed), so that a new case needs nothing here.
  TImage* baumh_4_1 = nullptr;
  TImage* baumh_4_2 = nullptr;
  TShape* Shape1 = nullptr;
  TMenuItem* MI_Grundstellung = nullptr;

  // Dragging: the dragged piece (Source) follows the pointer by the grab point.
  void KnotenxDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State,
                       bool& Accept);
  void FormDragOver(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept);
  // Records where the pointer is inside the piece it moves over: the grab point.
  void KnotenxMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  // A left press drags the edge, any other button turns it over.
  void holz8MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

  // "Grundstellung", and the creation event: every piece home.
  void MI_GrundstellungClick(TObject* Sender);
  // The seventeen case commands take one path: the home layout, then the case's placements in
  // order. Each command's handler is the catalogue's row for it, bound under the name that the
  // row gives (Balance01Click, Fall4311Click, ...).
  void caseClick(const cases::Case& chosen, TObject* Sender);

  // The handler that a menu command or the form's creation event names: a published method, or
  // a case command's row of the catalogue. None for a name that is neither.
  platform::TNotifyEvent menuHandler(std::string_view name);

  // The grab point, for those who watch the board (it is written only by KnotenxMouseMove).
  int grabX() const { return GrabX; }
  int grabY() const { return GrabY; }

  // The case last chosen: a case command records it, "Grundstellung" clears it (nullptr). It
  // changes nothing on the board; a layout code and the history carry it, and reading the
  // arrangement as a tree compares against it.
  const cases::Case* chosenCase() const { return chosenCase_; }
  // Undo and a layout code bring it back with the rest of an arrangement.
  void setChosenCase(const cases::Case* chosen) { chosenCase_ = chosen; }

 private:
  // Puts every piece at its home on the palette and every edge leaning left.
  void Grundstellung();
  void bindComponents();
  void bindHandlers();

  int GrabX = 0;
  int GrabY = 0;
  const cases::Case* chosenCase_ = nullptr;
};

}  // namespace avl::app
