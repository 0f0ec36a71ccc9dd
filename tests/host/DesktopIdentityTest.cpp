// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

#include "host/DesktopIdentity.h"
#include "support/DesktopEntry.h"

namespace avl::host {
namespace {

TEST(DesktopIdentityTest, TheProgramCarriesItsIconAtEachSizeADesktopAsksFor) {
  const QList<QSize> sizes = programIcon().availableSizes();
  EXPECT_EQ(sizes.size(), 7);
  for (int side : {16, 24, 32, 48, 64, 128, 256})
    EXPECT_TRUE(sizes.contains(QSize(side, side))) << side << " pixels missing";
}

// Even at 16 pixels the icon shows the board's pieces: the black node box and sticks over the
// blue and the red subtree, on the light face with see-through corners.
TEST(DesktopIdentityTest, TheSmallestIconStillShowsThePiecesInTheBoardsColours) {
  const QImage icon =
      programIcon().pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(icon.size(), QSize(16, 16));
  struct Colour {
    QRgb rgb;
    int atLeast;
    const char* what;
  };
  const Colour colours[] = {
      {qRgb(0, 0, 0), 20, "black frame and sticks"},
      {qRgb(0, 135, 255), 8, "blue subtree"},
      {qRgb(255, 0, 0), 4, "red subtree"},
      {qRgb(255, 255, 255), 3, "inside the node box"},
  };
  for (const Colour& colour : colours) {
    int count = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) count += icon.pixel(x, y) == colour.rgb;
    EXPECT_GE(count, colour.atLeast) << colour.what;
  }
  EXPECT_LT(qAlpha(icon.pixel(0, 0)), 64) << "rounded corner";
  EXPECT_EQ(icon.pixel(8, 8), qRgb(240, 240, 240)) << "the board's face between the subtrees";
}

// The application id is the name of the installed desktop entry, whose icon has the same name:
// so a taskbar finds the entry, its name and its icon for the running window.
TEST(DesktopIdentityTest, TheApplicationIdNamesTheDesktopEntryAndItsIcon) {
  identifyAsDesktopApplication();
  giveWindowsTheProgramIcon();
  const QString entry = QStringLiteral(AVL_DESKTOP_ENTRY);
  EXPECT_EQ(QGuiApplication::desktopFileName() + ".desktop", QFileInfo(entry).fileName());
  EXPECT_EQ(support::desktopEntryValue(entry, "Icon"), QGuiApplication::desktopFileName());
  EXPECT_EQ(QGuiApplication::windowIcon().availableSizes(), programIcon().availableSizes());
}

}  // namespace
}  // namespace avl::host
