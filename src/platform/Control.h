// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/DeviceScale.h"
#include "platform/Events.h"
#include "platform/FrameBuffer.h"
#include "platform/Geometry.h"

namespace avl::platform {

class TForm;
class TControl;

// A point in form coordinates as the control sees it: the offset from its top-left corner,
// wrapping like the 32-bit integers it is made of.
Point toLocal(Point formPoint, const TControl& control);

// Something the form owns and knows by name: a control or a menu item.
class TComponent : public TObject {
 public:
  std::string Name;
};

// A control on the form: a rectangle at (Left, Top) in form coordinates, drawn and found under
// the pointer in the form's stacking order.
class TControl : public TComponent {
 public:
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect BoundsRect() const { return {left_, top_, width_, height_}; }

  // Moving a control marks its old and its new rectangle for repainting; nothing clamps the
  // values, and writing the value it already has changes nothing.
  void SetLeft(int value);
  void SetTop(int value);
  void SetBounds(int left, int top, int width, int height);

  TForm* Parent() const { return parent_; }

  // Asks the form's drag machinery to start dragging this control.
  void BeginDrag(bool Immediate);

  // Paints the control into a canvas of device pixels, clipped by the caller to the control's
  // device rectangle (scale.box(BoundsRect())).
  virtual void Paint(Canvas& canvas, const DeviceScale& scale) const = 0;

  bool Visible = true;
  bool Enabled = true;
  int Tag = 0;
  TCursor Cursor = TCursor::crDefault;
  TCursor DragCursor = TCursor::crDrag;
  TDragMode DragMode = TDragMode::dmManual;
  std::string Hint;
  bool ShowHint = false;
  bool ParentShowHint = true;

  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseDown;
  TDragOverEvent OnDragOver;

 private:
  friend class TForm;
  void changeBounds(Rect bounds);

  TForm* parent_ = nullptr;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace avl::platform
