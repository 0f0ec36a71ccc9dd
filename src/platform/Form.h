// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Control.h"
#include "platform/DirtyRegion.h"
#include "platform/Menu.h"

namespace avl::platform {

// A mark drawn over the board around a control, after every control: a ring in its colour
// with a thin white line inside, so that it shows on light and dark pixels alike. It follows
// the control wherever it moves.
struct Mark {
  const TControl* control = nullptr;
  Rgb colour;

  friend bool operator==(const Mark&, const Mark&) = default;
};

// The board pixels a mark around a control with these bounds can touch, at any scale.
Rect markedArea(const Rect& bounds);

// A form: owns its components, holds its controls in stacking order (creation order, the first
// lies lowest), finds the control under the pointer, collects what needs repainting and paints.
class TForm : public TComponent {
 public:
  std::string Caption;
  int Width = 0;  // outer size of the window, frame, title bar and menu bar included
  int Height = 0;
  Rgb Color = clBtnFace;
  bool ShowHint = false;
  TMainMenu* Menu = nullptr;
  TNotifyEvent OnCreate;
  TDragOverEvent OnDragOver;

  // Adds a control on top of the stacking order; the form owns it from then on.
  template <typename T>
  T& InsertControl(std::unique_ptr<T> control) {
    T& added = *control;
    adopt(std::move(control));
    return added;
  }
  // Adds a component that is not a control (the menu and its items).
  template <typename T>
  T& InsertComponent(std::unique_ptr<T> component) {
    T& added = *component;
    components_.push_back(std::move(component));
    return added;
  }

  const std::vector<TControl*>& Controls() const { return controls_; }
  TComponent* FindComponent(std::string_view name) const;

  // The topmost visible control whose rectangle holds the point (form coordinates), its
  // see-through pixels included; nullptr where none does, that is over the bare form.
  TControl* ControlAtPos(Point p, bool AllowDisabled) const;

  void Invalidate(const Rect& r);
  bool HasInvalidated() const { return !dirty_.empty(); }
  std::vector<Rect> TakeInvalidated() { return dirty_.take(); }

  // Paints an area of the client: the form's colour, then every visible control in stacking
  // order, each clipped to its own rectangle. The area is in device pixels of the scale; the
  // frame's first pixel shows the device pixel `origin` (the client's corner unless the frame
  // holds only a part of the client).
  void PaintArea(FrameBuffer& frame, const Rect& area, const DeviceScale& scale = {},
                 Point origin = {}) const;

  // The marks drawn over the controls, in order. Setting other marks marks the areas of the old
  // and the new ones for repainting; with no marks the form paints exactly as without them.
  void SetMarks(std::vector<Mark> marks);
  const std::vector<Mark>& Marks() const { return marks_; }

  // The drag machinery that starts a drag when a control asks for one.
  void SetDragStarter(std::function<void(TControl&)> starter) { dragStarter_ = std::move(starter); }

 private:
  friend class TControl;
  void adopt(std::unique_ptr<TControl> control);
  // A control moved or changed its size: its old and new rectangles need repainting, and its
  // marks' areas with them.
  void boundsChanged(const TControl& control, const Rect& old);
  void paintMark(FrameBuffer& frame, const Rect& area, const DeviceScale& scale, Point origin,
                 const Mark& mark) const;
  void beginDragOf(TControl& control) {
    if (dragStarter_) dragStarter_(control);
  }

  std::vector<std::unique_ptr<TComponent>> components_;
  std::vector<TControl*> controls_;
  DirtyRegion dirty_;
  std::vector<Mark> marks_;
  std::function<void(TControl&)> dragStarter_;
};

}  // namespace avl::platform
