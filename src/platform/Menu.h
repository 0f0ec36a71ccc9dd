// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "platform/Control.h"

namespace avl::platform {

// An entry of the menu bar or of a drop-down: a command runs its OnClick, an item with items of
// its own is a submenu and only opens.
class TMenuItem : public TComponent {
 public:
  std::string Caption;
  bool Enabled = true;
  bool Visible = true;
  TNotifyEvent OnClick;

  const std::vector<TMenuItem*>& Items() const { return items_; }
  void Add(TMenuItem* item) { items_.push_back(item); }
  bool IsSubmenu() const { return !items_.empty(); }

  // Choosing the item: a command calls its handler once with the item as Sender.
  void Click() {
    if (OnClick) OnClick(this);
  }

 private:
  std::vector<TMenuItem*> items_;
};

// The window's menu bar: the items standing on the bar, left to right.
class TMainMenu : public TComponent {
 public:
  const std::vector<TMenuItem*>& Items() const { return items_; }
  void Add(TMenuItem* item) { items_.push_back(item); }

 private:
  std::vector<TMenuItem*> items_;
};

}  // namespace avl::platform
