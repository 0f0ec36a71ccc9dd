// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/MainWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include "host/MenuBar.h"
#include "host/WindowPlacement.h"

namespace avl::host {

namespace {
// A window manager that frames the window does so right after it is mapped; past this, the
// user owns the window's size.
constexpr int kFramingWaitMs = 3000;
}  // namespace

MainWindow::MainWindow(app::Session& board, const platform::Clock& clock, QWidget* parent)
    : QMainWindow(parent), board_(board) {
  setWindowTitle(QString::fromStdString(board_.form().Caption));
  // The board fills the area below the menu bar, its origin at the area's top-left corner; a
  // lesson's panel comes below it.
  auto* area = new QWidget(this);
  boardWidget_ = new BoardWidget(board_, clock, area);
  column_ = new QVBoxLayout(area);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
  column_->addWidget(boardWidget_, 1);
  setCentralWidget(area);
  connect(boardWidget_, &BoardWidget::changesShown, this, &MainWindow::followLesson);
  // F10 (the board's key, refused during a drag) gives the menu bar the keyboard, its first
  // entry highlighted, and arrows then walk it; Esc there gives the keyboard back to the board.
  connect(boardWidget_, &BoardWidget::menuBarAsked, this, [this] {
    if (menuBar()->actions().isEmpty()) return;
    menuBar()->setFocus(Qt::MenuBarFocusReason);
    menuBar()->setActiveAction(menuBar()->actions().first());
  });

  // The menu stays inside the window on every platform: its height is part of the outer size.
  menuBar()->setNativeMenuBar(false);
  if (board_.form().Menu) {
    buildMenuBar(*menuBar(), *board_.form().Menu, [this](platform::TMenuItem& item) {
      board_.choose(item);
      // Where the keyboard goes after a command the board says.
      boardWidget_->serveRequest();
      boardWidget_->showChanges();
    });
  }
  boardWidget_->setFocus(Qt::OtherFocusReason);
  menuBar()->installEventFilter(this);

  settleTimeout_.setSingleShot(true);
  settleTimeout_.setInterval(kFramingWaitMs);
  connect(&settleTimeout_, &QTimer::timeout, this, [this] { outerSizeSettled_ = true; });
  // A lesson started before the window was built.
  followLesson();
}

MainWindow::~MainWindow() {
  // The board widget still shows its last changes (losing the focus) while the window's children
  // are taken down, after this window has gone.
  boardWidget_->disconnect(this);
}

void MainWindow::keepProgressWith(ProgressKeeper& keeper) {
  keeper_ = &keeper;
  followLesson();
}

LessonPanelWidget& MainWindow::madeLessonPanel() {
  if (lessonPanel_) return *lessonPanel_;
  lessonPanel_ = new LessonPanelWidget(centralWidget());
  lessonPanel_->hide();
  column_->addWidget(lessonPanel_);
  // The panel's buttons do what the command rows say, then the board shows what changed.
  const auto pressed = [this](void (app::Session::*command)()) {
    return [this, command] {
      (board_.*command)();
      boardWidget_->showChanges();
    };
  };
  connect(lessonPanel_, &LessonPanelWidget::checkClicked, this, pressed(&app::Session::check));
  connect(lessonPanel_, &LessonPanelWidget::showSolutionClicked, this,
          pressed(&app::Session::showSolution));
  connect(lessonPanel_, &LessonPanelWidget::nextTaskClicked, this,
          pressed(&app::Session::nextTask));
  connect(lessonPanel_, &LessonPanelWidget::startAgainClicked, this, [this] {
    if (keeper_) keeper_->startedAgain();
    board_.startAgain();
    boardWidget_->showChanges();
  });
  connect(lessonPanel_, &LessonPanelWidget::leaveClicked, this,
          pressed(&app::Session::leaveLesson));
  return *lessonPanel_;
}

int MainWindow::panelHeight() const {
  return lessonPanel_ && !lessonPanel_->isHidden() ? lessonPanel_->height() : 0;
}

void MainWindow::followLesson() {
  if (keeper_) keeper_->follow(board_);
  const bool inLesson = board_.inLesson();
  // The free board never makes the panel.
  if (!inLesson && !lessonPanel_) return;
  LessonPanelWidget& panel = madeLessonPanel();
  if (inLesson) panel.showPanel(board_.lessonPanel(), board_.status().text);
  if (inLesson != panel.isHidden()) return;
  // The keyboard leaves the panel before it goes.
  if (!inLesson && panel.isAncestorOf(QApplication::focusWidget()))
    boardWidget_->setFocus(Qt::OtherFocusReason);
  panel.setVisible(inLesson);
  boardWidget_->setTabLeavesBoard(inLesson);
  // Before the first showing showCentred() makes room for the panel, and fitOuterSize() keeps it.
  if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
  resize(width(), height() + (inLesson ? 1 : -1) * panel.height());
}

void MainWindow::showCentred() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 0, 0);
  // Until the window manager tells its frame, the window counts as unframed.
  resize(clientSizeFor(QMargins(), menuBar()->sizeHint().height(), panelHeight()));
  move(centredCorner(screenRect, kOuterSize + QSize(0, panelHeight())));
  show();
  settleTimeout_.start();
  fitOuterSize();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The menu bar lets go of its entry on Esc but keeps the keyboard: the board takes it back.
  if (watched == menuBar() && event->type() == QEvent::KeyPress) {
    QTimer::singleShot(0, this, [this] {
      if (menuBar()->hasFocus() && !menuBar()->activeAction())
        boardWidget_->setFocus(Qt::OtherFocusReason);
    });
  }
  return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::event(QEvent* event) {
  const bool handled = QMainWindow::event(event);
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
      if (!outerSizeSettled_) fitOuterSize();
      break;
    default:
      break;
  }
  return handled;
}

void MainWindow::fitOuterSize() {
  if (outerSizeSettled_ || !isVisible()) return;
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
    outerSizeSettled_ = true;
    return;
  }
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  if (frame.isNull()) return;  // not framed yet, or no window manager frames it at all
  outerSizeSettled_ = true;
  resize(clientSizeFor(frame, menuBar()->height(), panelHeight()));
}

}  // namespace avl::host
