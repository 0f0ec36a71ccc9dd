// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace avl::host {

// The small window that shows a control's hint just below the pointer, in the platform's
// tooltip look.
class HintWindow : public QLabel {
  Q_OBJECT

 public:
  HintWindow();

  // Shows the text with its top-left corner just below the pointer at `pointerOnScreen`.
  void showBelow(const QString& text, QPoint pointerOnScreen);
};

}  // namespace avl::host
