// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/MenuBar.h"

#include <QMenu>

namespace avl::host {

namespace {

// Qt would take the character after an ampersand as an access key; doubling it shows it.
QString shownAsWritten(const std::string& caption) {
  return QString::fromStdString(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// One walk serves both the QMenuBar at the top and the QMenu of each nested level, so entries keep
// the order of the items at every depth.
template <typename Container>
void addItems(Container& container, const std::vector<platform::TMenuItem*>& items,
              const std::function<void(platform::TMenuItem&)>& onCommand) {
  for (platform::TMenuItem* item : items) {
    if (item->IsSubmenu()) {
      QMenu* submenu = container.addMenu(shownAsWritten(item->Caption));
      submenu->setObjectName(QString::fromStdString(item->Name));
      submenu->menuAction()->setObjectName(QString::fromStdString(item->Name));
      addItems(*submenu, item->Items(), onCommand);
      continue;
    }
    QAction* command = container.addAction(shownAsWritten(item->Caption));
    command->setObjectName(QString::fromStdString(item->Name));
    // The lambda copies onCommand, since the caller's function may be gone by the time of a click,
    // but holds the item by its pointer: the menu tree has to outlive these actions.
    QObject::connect(command, &QAction::triggered, [item, onCommand] { onCommand(*item); });
  }
}

}  // namespace

void buildMenuBar(QMenuBar& bar, const platform::TMainMenu& menu,
                  const std::function<void(platform::TMenuItem&)>& onCommand) {
  addItems(bar, menu.Items(), onCommand);
}

}  // namespace avl::host
