// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QAccessibleWidget>
#include <QPointer>

#include "app/Session.h"

namespace avl::host {

class BoardWidget;

// What assistive technology sees of the board widget: the board, with one child for each of
// the 26 pieces (in stacking order, which never changes) and, last, the status area. Qt makes the
// board's interface whenever the widget is shown, whether anyone listens or not; its children are
// made when they are first asked for. Each child
// says what the core says of its piece: its role, its name as the name, its place (and what it
// is in the arrangement, once something reads it) as the description. The status area's name is
// the last message announced; a new message changes the name, and tells so.
class BoardAccessible : public QAccessibleWidget {
 public:
  explicit BoardAccessible(BoardWidget* board);
  ~BoardAccessible() override;

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  // The index of a piece's child.
  static int indexOfPiece(board::ControlId piece);
  static constexpr int kStatusIndex = 26;

 private:
  void makeChildren() const;

  mutable std::vector<QAccessible::Id> children_;
};

// Registers the factory that gives the board widget its accessible interface; once per
// program.
void installBoardAccessibility();

// What the children showed when last told: a host compares it after every event and tells
// assistive technology what changed (names, descriptions, places on the screen, the focus, a new
// message).
class AccessibleEvents {
 public:
  // Where the events go: assistive technology, while it listens, unless given another sink.
  using Sink = std::function<void(QAccessibleEvent&)>;
  explicit AccessibleEvents(Sink sink = {}) : sink_(std::move(sink)) {}

  void update(BoardWidget& board);

 private:
  struct Seen {
    std::string name;
    std::string description;
    QRect rect;
  };
  void tell(QAccessibleInterface* iface, QAccessible::Event type);

  Sink sink_;
  bool started_ = false;
  std::array<Seen, 26> seen_;
  std::optional<board::ControlId> focused_;
  bool boardFocused_ = false;
  std::uint64_t announced_ = 0;
};

}  // namespace avl::host
