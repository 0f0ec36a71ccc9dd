// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/BoardAccessible.h"

#include <algorithm>

#include <QWidget>
#include <QWindow>

#include "app/PieceAccess.h"
#include "board/Board.h"
#include "host/BoardWidget.h"
#include "text/Translation.h"

namespace avl::host {

namespace {

// Shows the painted board to assistive technology through Qt's accessibility interfaces.
// installBoardAccessibility registers boardFactory, through which Qt gets a BoardAccessible for
// the widget; that one makes its children on first demand. The children keep no copy of what they
// show but ask the widget's core at each query. AccessibleEvents does keep a copy, and its update
// compares the core with it and sends an event for what differs. Both sides rely on one order: the
// pieces as app::pieceIds lists them, then the status area.
QString qt(const std::string& text) {
  return QString::fromStdString(text);
}

// The piece's rectangle on the screen: board pixels are the widget's logical pixels.
QRect onScreen(const BoardWidget& widget, board::ControlId piece) {
  const platform::Rect r = board::control(widget.core().form(), piece).BoundsRect();
  return {widget.mapToGlobal(QPoint(r.left, r.top)), QSize(r.width, r.height)};
}

// A child of the board with no children of its own and no object of its own: a piece or the
// status area, alive as long as the board's widget.
class BoardChildAccessible : public QAccessibleInterface {
 public:
  explicit BoardChildAccessible(BoardWidget* widget) : widget_(widget) {}

  bool isValid() const override { return !widget_.isNull(); }
  QObject* object() const override { return nullptr; }
  // The handle belongs to the top-level window and is null until that window has been created
  // natively.
  QWindow* window() const override { return widget_ ? widget_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

 protected:
  // Turns null by itself when the widget is destroyed. The children can still be queried then, so
  // they test it before they use the core.
  QPointer<BoardWidget> widget_;
};

// A piece of the board, for assistive technology: a child with no object of its own.
class PieceAccessible : public BoardChildAccessible {
 public:
  PieceAccessible(BoardWidget* widget, board::ControlId piece)
      : BoardChildAccessible(widget), piece_(piece) {}

  QString text(QAccessible::Text t) const override {
    if (!widget_) return {};
    const app::PieceAccess access = widget_->core().pieceAccess(piece_);
    switch (t) {
      case QAccessible::Name:
        return qt(access.name);
      case QAccessible::Description:
        return qt(access.description());
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return widget_ ? onScreen(*widget_, piece_) : QRect(); }
  QAccessible::Role role() const override {
    if (!widget_) return QAccessible::NoRole;
    switch (widget_->core().pieceAccess(piece_).role) {
      case app::PieceRole::Graphic:
        return QAccessible::Graphic;
      case app::PieceRole::Button:
        return QAccessible::Button;
    }
    return QAccessible::Graphic;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.movable = true;
    if (widget_) {
      const app::Session& core = widget_->core();
      // Both must hold: a piece counts as focused only while the board itself has the keyboard.
      state.focused = core.boardFocused() && core.focusedPiece() == piece_;
      // A piece is invisible only when it lies wholly outside the widget. If the widget covers x
      // 100 to 399 on the screen, a piece starting at 400 is invisible and one starting at 390 is
      // not, given that their heights overlap.
      const QRect shown(widget_->mapToGlobal(QPoint(0, 0)), widget_->size());
      state.invisible = !shown.intersects(rect());
    }
    return state;
  }

 private:
  board::ControlId piece_;
};

// The one status area: its name is the last message announced.
class StatusAccessible : public BoardChildAccessible {
 public:
  explicit StatusAccessible(BoardWidget* widget) : BoardChildAccessible(widget) {}

  QString text(QAccessible::Text t) const override {
    if (!widget_ || t != QAccessible::Name) return {};
    return qt(widget_->core().status().text);
  }
  void setText(QAccessible::Text, const QString&) override {}
  // It shows nothing of its own: it lies along the board's bottom edge, with no height.
  QRect rect() const override {
    if (!widget_) return {};
    return {widget_->mapToGlobal(QPoint(0, widget_->height())), QSize(widget_->width(), 0)};
  }
  QAccessible::Role role() const override { return QAccessible::StatusBar; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }
};

QAccessibleInterface* boardFactory(const QString& className, QObject* object) {
  // Qt offers the names of an object's class and its base classes in turn, so a class derived from
  // BoardWidget matches too. The name is what makes the cast valid; null leaves the object to
  // other factories.
  if (className == QLatin1String("avl::host::BoardWidget") && object && object->isWidgetType())
    return new BoardAccessible(static_cast<BoardWidget*>(object));
  return nullptr;
}

QAccessibleInterface* byId(QAccessible::Id id) {
  return QAccessible::accessibleInterface(id);
}

}  // namespace

BoardAccessible::BoardAccessible(BoardWidget* board)
    : QAccessibleWidget(board, QAccessible::Canvas) {}

// Fills the list once, in the order that child and indexOfPiece count on. Registering hands each
// child to Qt's cache and yields an id, which is kept in place of a pointer.
void BoardAccessible::makeChildren() const {
  if (!children_.empty()) return;
  auto* board = static_cast<BoardWidget*>(widget());
  for (const board::ControlId piece : app::pieceIds())
    children_.push_back(
        QAccessible::registerAccessibleInterface(new PieceAccessible(board, piece)));
  children_.push_back(QAccessible::registerAccessibleInterface(new StatusAccessible(board)));
}

// Removes the children from Qt's cache, which deletes them. If none was ever asked for, the list
// is empty.
BoardAccessible::~BoardAccessible() {
  for (const QAccessible::Id id : children_) QAccessible::deleteAccessibleInterface(id);
}

QString BoardAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Name) {
    const std::string_view name = text::tr("Pinnwand");
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  }
  return QAccessibleWidget::text(t);
}

// Answers without making the children, so counting them costs nothing.
int BoardAccessible::childCount() const {
  return kStatusIndex + 1;
}

QAccessibleInterface* BoardAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  makeChildren();
  return byId(children_[static_cast<std::size_t>(index)]);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Children not yet made are nobody's.
  for (int i = 0; i < static_cast<int>(children_.size()); ++i)
    if (byId(children_[static_cast<std::size_t>(i)]) == child) return i;
  return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
  auto* board = static_cast<BoardWidget*>(widget());
  const QPoint local = board->mapFromGlobal(QPoint(x, y));
  platform::TControl* found = board->core().form().ControlAtPos({local.x(), local.y()}, false);
  // Matches the control under the point by address. Where there is no control, or one that is not
  // a piece, nothing matches and the result is null; the status area is not found this way.
  for (const board::ControlId piece : app::pieceIds())
    if (&board::control(board->core().form(), piece) == found) return child(indexOfPiece(piece));
  return nullptr;
}

QAccessibleInterface* BoardAccessible::focusChild() const {
  const auto* board = static_cast<const BoardWidget*>(widget());
  const std::optional<board::ControlId> focused = board->core().focusedPiece();
  return focused ? child(indexOfPiece(*focused)) : nullptr;
}

// The piece must be in the list: the search has no result of its own for one that is not.
int BoardAccessible::indexOfPiece(board::ControlId piece) {
  const auto& pieces = app::pieceIds();
  return static_cast<int>(std::find(pieces.begin(), pieces.end(), piece) - pieces.begin());
}

void installBoardAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(boardFactory);
}

void AccessibleEvents::tell(QAccessibleInterface* iface, QAccessible::Event type) {
  if (!iface) return;
  // The event lives on the stack, so a sink must use it during the call and not keep a reference.
  QAccessibleEvent event(iface, type);
  if (sink_)
    sink_(event);
  else
    QAccessible::updateAccessibility(&event);
}

// Call it after the core has changed. The early returns leave the stored copy as it was, so a
// later pass compares with the last one that ran in full.
void AccessibleEvents::update(BoardWidget& board) {
  // Nobody listens: nothing to work out.
  if (!sink_ && !QAccessible::isActive()) return;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&board);
  if (!iface) return;
  const app::Session& core = board.core();
  const auto& pieces = app::pieceIds();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const app::PieceAccess access = core.pieceAccess(pieces[i]);
    const QRect rect = onScreen(board, pieces[i]);
    Seen& seen = seen_[i];
    QAccessibleInterface* child = iface->child(static_cast<int>(i));
    // The first pass has nothing to compare with, so it only records the pieces. The focus and the
    // status message below are not held back by this.
    if (started_) {
      if (seen.name != access.name) tell(child, QAccessible::NameChanged);
      if (seen.description != access.description()) tell(child, QAccessible::DescriptionChanged);
      if (seen.rect != rect) tell(child, QAccessible::LocationChanged);
    }
    seen = {access.name, access.description(), rect};
  }
  const std::optional<board::ControlId> focused =
      core.boardFocused() ? core.focusedPiece() : std::nullopt;
  // Tells of the focus when it moves to another piece and also when the board regains the
  // keyboard: while it was away, focused_ was empty, so the same piece is told again.
  if (focused && (focused != focused_ || !boardFocused_))
    tell(iface->child(BoardAccessible::indexOfPiece(*focused)), QAccessible::Focus);
  focused_ = focused;
  boardFocused_ = core.boardFocused();
  // Compares the count and not the text, so that the same message announced twice in a row is told
  // twice.
  if (core.status().count != announced_) {
    announced_ = core.status().count;
    tell(iface->child(BoardAccessible::kStatusIndex), QAccessible::NameChanged);
  }
  started_ = true;
}

}  // namespace avl::host
