// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QVBoxLayout>

#include "app/Session.h"
#include "host/BoardWidget.h"
#include "host/LessonPanelWidget.h"
#include "host/SavedProgress.h"

namespace avl::host {

// The one window: caption, menu bar and board, centred at its first showing. In a lesson the
// lesson's panel shows below the board, and the window is taller by the panel's height: the
// board keeps its place and its size.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(app::Session& board, const platform::Clock& clock, QWidget* parent = nullptr);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // The first showing, the home layout already in place: the outer corner where the stored
  // description's outer size comes out centred on the primary screen. Until the window manager
  // tells its frame, the frame counts as nothing, so the size inside it starts as the whole outer
  // size; fitOuterSize() takes the frame off once it is known.
  void showCentred();

  BoardWidget& board() { return *boardWidget_; }
  // The lesson's panel: none until the board first shows a lesson.
  LessonPanelWidget* lessonPanel() { return lessonPanel_; }

  // Has the lesson's progress kept on disk, after every change from now on.
  void keepProgressWith(ProgressKeeper& keeper);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The frame is known only once the window manager has framed the window; then the size
  // inside it is set so that the outer size comes out right. This happens at most once, within
  // a short wait after the first showing, and never to a maximised, full-screen or minimised
  // window; after that the user owns the window's size.
  void fitOuterSize();
  // After every change of the board: the panel shows what the lesson says, or goes with the
  // lesson, the window growing or shrinking by its height; the progress is kept.
  void followLesson();
  // The lesson's panel, made when the board first shows a lesson.
  LessonPanelWidget& madeLessonPanel();
  // The height of the panel below the board: none without a lesson.
  int panelHeight() const;

  app::Session& board_;
  BoardWidget* boardWidget_ = nullptr;
  QVBoxLayout* column_ = nullptr;
  LessonPanelWidget* lessonPanel_ = nullptr;
  ProgressKeeper* keeper_ = nullptr;
  bool outerSizeSettled_ = false;
  QTimer settleTimeout_;
};

}  // namespace avl::host
