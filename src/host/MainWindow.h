// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <QTimer>

#include "app/Session.h"
#include "host/BoardWidget.h"

namespace avl::host {

// The one window: caption, menu bar and board, centred at its first showing.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(app::Session& board, const platform::Clock& clock, QWidget* parent = nullptr);

  // The first showing, the home layout already in place: the outer corner where the stored
  // description's outer size comes out centred on the primary screen. Until the window manager
  // tells its frame, the frame counts as nothing, so the size inside it starts as the whole outer
  // size; fitOuterSize() takes the frame off once it is known.
  void showCentred();

  BoardWidget& board() { return *boardWidget_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The frame is known only once the window manager has framed the window; then the size
  // inside it is set so that the outer size comes out right. This happens at most once, within
  // a short wait after the first showing, and never to a maximised, full-screen or minimised
  // window; after that the user owns the window's size.
  void fitOuterSize();

  app::Session& board_;
  BoardWidget* boardWidget_ = nullptr;
  bool outerSizeSettled_ = false;
  QTimer settleTimeout_;
};

}  // namespace avl::host
