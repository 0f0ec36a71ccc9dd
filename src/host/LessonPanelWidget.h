// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include "app/LessonOnBoard.h"

namespace avl::host {

// A lesson's panel, below the board: what the task asks (or, once the lesson is done, its
// summary), the status area's last message (the verdict with what the check counted, a step of
// the solution), and the lesson's controls as real buttons. Its texts are labels that screen
// readers read; nothing of it is drawn into the board. It shows what the session says and tells
// which button was pressed; it decides nothing.
class LessonPanelWidget : public QWidget {
  Q_OBJECT

 public:
  explicit LessonPanelWidget(QWidget* parent = nullptr);

  // What the session's panel and status area say now.
  void showPanel(const app::LessonPanel& panel, std::string_view status);

  const QLabel& heading() const { return *heading_; }
  const QLabel& details() const { return *details_; }
  const QLabel& status() const { return *status_; }
  QPushButton& checkButton() const { return *check_; }
  QPushButton& showSolutionButton() const { return *showSolution_; }
  QPushButton& nextTaskButton() const { return *nextTask_; }
  QPushButton& startAgainButton() const { return *startAgain_; }
  QPushButton& leaveButton() const { return *leave_; }

 signals:
  void checkClicked();
  void showSolutionClicked();
  void nextTaskClicked();
  void startAgainClicked();
  void leaveClicked();

 private:
  QScrollArea* texts_ = nullptr;
  // The task's text, or the summary's first line.
  QLabel* heading_ = nullptr;
  // The summary's lines, one a task; hidden during a task.
  QLabel* details_ = nullptr;
  // The status area's last message, where it says more than the panel does.
  QLabel* status_ = nullptr;
  QPushButton* check_ = nullptr;
  QPushButton* showSolution_ = nullptr;
  QPushButton* nextTask_ = nullptr;
  QPushButton* startAgain_ = nullptr;
  QPushButton* leave_ = nullptr;
};

}  // namespace avl::host
