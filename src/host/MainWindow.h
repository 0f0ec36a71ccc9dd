// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <QTimer>

#include "app/Application.h"
#include "host/BoardWidget.h"

namespace avl::host {

// The one window: caption, menu bar and board, centred at its first showing.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(app::Application& board, const platform::Clock& clock, QWidget* parent = nullptr);

  // The first showing: centred on the primary screen with the outer size of the stored
  // description, the home layout already in place.
  void showCentred();

  BoardWidget& board() { return *boardWidget_; }

 protected:
  bool event(QEvent* event) override;

 private:
  // The frame is known only once the window manager has framed the window; then the size
  // inside it is set so that the outer size comes out right. This happens once.
  void fitOuterSize();

  app::Application& board_;
  BoardWidget* boardWidget_ = nullptr;
  bool outerSizeSettled_ = false;
  QTimer settleTimeout_;
};

}  // namespace avl::host
