// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/ToolkitOptions.h"

#include <QByteArray>
#include <QtGlobal>

namespace avl::host {

// Finds the display named among the toolkit's options and turns a chosen scale into Qt's
// environment variables, which have to be set before the QApplication is built.
std::string_view displayArgument(std::span<const std::string> toolkitArguments) {
  for (std::size_t i = 0; i < toolkitArguments.size(); ++i) {
    const std::string_view argument = toolkitArguments[i];
    for (std::string_view name : {"-display", "--display"}) {
      if (argument == name && i + 1 < toolkitArguments.size()) return toolkitArguments[i + 1];
      // The joined form: "-display=:1" gives ":1", while "-display=" gives an empty view, just as
      // no display option does. The view points into the caller's strings, which have to outlive
      // it.
      if (argument.size() > name.size() && argument.substr(0, name.size()) == name &&
          argument[name.size()] == '=')
        return argument.substr(name.size() + 1);
    }
  }
  return {};
}

void useScale(std::optional<double> scale) {
  if (!scale) return;
  // The screen's own factors would multiply with ours.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
  qputenv("QT_SCALE_FACTOR", QByteArray::number(*scale, 'g', 10));
}

}  // namespace avl::host
