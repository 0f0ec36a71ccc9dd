// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

namespace avl::support {

// The value of `key` in the [Desktop Entry] group of a desktop entry file, as written (no
// locale variants); empty where the file or the key is missing.
inline QString desktopEntryValue(const QString& path, const QString& key) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  bool inMainGroup = false;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith('[')) {
      inMainGroup = line == QStringLiteral("[Desktop Entry]");
      continue;
    }
    if (inMainGroup && line.startsWith(key + '=')) return line.mid(key.size() + 1);
  }
  return {};
}

// The command of an Exec line, split into its words, without field codes such as %U (the
// entry's own Exec lines quote nothing).
inline QStringList execCommand(const QString& execLine) {
  QStringList words = execLine.split(' ', Qt::SkipEmptyParts);
  words.removeIf([](const QString& word) { return word.size() == 2 && word.startsWith('%'); });
  return words;
}

}  // namespace avl::support
