// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QTimer>
#include <QWidget>

#include "app/Session.h"
#include "host/BoardAccessible.h"
#include "host/DrawingAheadThread.h"
#include "host/HintWindow.h"

namespace avl::host {

// The form's client area: shows the frames the core paints, pixel for pixel at the screen's
// device pixel ratio, with the form's origin at the widget's top-left corner, and hands the
// pointer, buttons and keys to the core.
// After every core call it shows what changed, the pointer shape, and the hint and the verdict
// the core asks for.
class BoardWidget : public QWidget {
  Q_OBJECT

 public:
  BoardWidget(app::Session& board, const platform::Clock& clock, QWidget* parent = nullptr);
  ~BoardWidget() override;

  // Does what the board asked of its host: Ctrl+C puts the board on the clipboard as a PNG
  // picture, an SVG drawing and its layout code; Ctrl+V hands the clipboard's text to the board;
  // F10 has the window give the menu bar the keyboard; after a menu command the board takes it.
  void serveRequest();

  // Called once a core handler has returned: asks Qt to show again just the areas it changed
  // (painted when Qt paints); then shows the core's pointer shape and hint.
  void showChanges();

  // Has the board's pictures drawn at a scale on a second thread, for the first paint to take
  // instead of drawing them itself.
  void drawPicturesAhead(double scale);
  // Those drawings; nullptr unless asked for.
  const DrawingAheadThread* picturesDrawnAhead() const { return drawingsAhead_.get(); }

  app::Session& core() const { return board_; }

  // The whole board painted afresh, as the widget must show it.
  QImage frameImage() const;
  // The hint's and the verdict's windows, made when first shown or asked for: most sessions
  // never show one, and making them readies the tooltips' look, which the first frame does
  // without.
  const HintWindow& hintWindow() const { return hint(); }
  // The check's verdict while the board shows one.
  const HintWindow& verdictWindow() const { return verdict(); }

 signals:
  // A frame has been painted on the screen.
  void framePainted();
  // The board asks for the menu bar (F10): the window gives it the keyboard.
  void menuBarAsked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // Tab and Shift+Tab are the board's: Qt's own focus never moves on from it.
  bool focusNextPrevChild(bool next) override;
  // Keys, presses elsewhere, wheel turns and the window losing the pointer reach the core
  // whatever widget has the focus.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  platform::PointerPosition pointerOf(const QMouseEvent& event) const;
  // Draws the board at the device pixel ratio of the screen the widget is on now.
  void followDevicePixelRatio();
  void press(QMouseEvent* event, bool doubleClick);
  void showPointerShape();
  void showHint();
  void showVerdict();
  // Wakes the board when its next deadline (the hint's, the verdict's) is due.
  void scheduleTick();

  app::Session& board_;
  const platform::Clock& clock_;
  HintWindow& hint() const {
    if (!hint_) hint_ = std::make_unique<HintWindow>(QStringLiteral("hint"));
    return *hint_;
  }
  HintWindow& verdict() const {
    if (!verdict_) verdict_ = std::make_unique<HintWindow>(QStringLiteral("verdict"));
    return *verdict_;
  }

  mutable std::unique_ptr<HintWindow> hint_;
  QPoint hintAnchor_;
  mutable std::unique_ptr<HintWindow> verdict_;
  QPoint verdictCorner_;
  QTimer tickTimer_;
  bool dragShapeShown_ = false;
  std::unique_ptr<DrawingAheadThread> drawingsAhead_;
  AccessibleEvents accessibleEvents_;
  bool firstFrameShown_ = false;
  // Where a piece of the board is painted before it goes to the window's buffer.
  platform::FrameBuffer tile_;
};

}  // namespace avl::host
