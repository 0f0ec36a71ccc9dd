// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "XSession.h"
#include "support/DesktopEntry.h"

namespace avl::xvfb {
namespace {

// The installed program, started the way a desktop's menu starts it: with the command of the
// Exec line of its installed desktop entry, which AVL_INSTALLED_DESKTOP_ENTRY names. Its icons
// are those installed in the hicolor theme of the same prefix.
TEST(InstalledProgram, StartsFromItsMenuEntryShowsTheBoardCarriesItsIconAndClosesWithZero) {
  const QString entry = qEnvironmentVariable("AVL_INSTALLED_DESKTOP_ENTRY");
  ASSERT_TRUE(QFileInfo(entry).isFile())
      << "AVL_INSTALLED_DESKTOP_ENTRY names no desktop entry: '" << entry.toStdString() << "'";
  const QStringList command = support::execCommand(support::desktopEntryValue(entry, "Exec"));
  ASSERT_FALSE(command.isEmpty()) << "the entry has no Exec line";
  const QString icon = support::desktopEntryValue(entry, "Icon");
  ASSERT_FALSE(icon.isEmpty()) << "the entry names no icon";
  QDir share = QFileInfo(entry).dir();
  ASSERT_TRUE(share.cdUp());

  BoardProgram board(command.first(), command.mid(1));
  ASSERT_TRUE(board.started()) << "no window appeared for: " << command.join(' ').toStdString();
  EXPECT_GE(board.boardOrigin(screenshot()).x(), 0) << "the window does not show the board";

  const QList<QImage> offered = board.icons();
  for (int side : {16, 32, 48}) {
    const QString path = share.filePath(
        QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(QString::number(side), icon));
    const QImage installed(path);
    ASSERT_EQ(installed.size(), QSize(side, side)) << path.toStdString();
    EXPECT_TRUE(carriesPicture(offered, installed)) << side << " pixels";
  }
  EXPECT_TRUE(board.windowClass().contains(support::desktopEntryValue(entry, "StartupWMClass")))
      << "the taskbar could not match the window to its entry";

  EXPECT_EQ(board.close(), 0);
}

}  // namespace
}  // namespace avl::xvfb

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
