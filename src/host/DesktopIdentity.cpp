// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/DesktopIdentity.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QString>

namespace avl::host {

// Gathers each PNG in the program's icon resource directory into one QIcon, leaving Qt to choose
// by size, and sets the application-wide desktop file name and window icon.
QIcon programIcon() {
  QIcon icon;
  QDirIterator sizes(QStringLiteral(":/avl-board/icons"), {QStringLiteral("*.png")}, QDir::Files);
  while (sizes.hasNext()) icon.addFile(sizes.next());
  return icon;
}

void identifyAsDesktopApplication() {
  QGuiApplication::setDesktopFileName(QStringLiteral(AVL_APP_ID));
}

void giveWindowsTheProgramIcon() {
  QGuiApplication::setWindowIcon(programIcon());
}

}  // namespace avl::host
