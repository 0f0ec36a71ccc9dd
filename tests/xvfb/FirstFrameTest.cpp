// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "XSession.h"

// Run on a screen of 3200 x 2400 pixels, where the window at scale 3 (2700 x 2100) fits.

namespace avl::xvfb {
namespace {

constexpr QRgb kButtonFace = qRgb(240, 240, 240);

// The board's pixels as the program's first paint leaves them, at a display scale.
QImage firstFrame(int scale) {
  QTemporaryDir folder;
  const QString picture = folder.filePath("first-frame.png");
  QProcessEnvironment environment = languagePinned();
  environment.insert("QT_SCALE_FACTOR", QString::number(scale));
  QProcess probe;
  probe.setProcessEnvironment(environment);
  probe.start(QStringLiteral(AVL_FIRST_FRAME_PROBE), {picture});
  const bool ended = probe.waitForFinished(30000);
  EXPECT_TRUE(ended) << "the probe did not end";
  if (!ended) probe.kill();
  EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
  return QImage(picture).convertToFormat(QImage::Format_RGB32);
}

class FirstFrame : public ::testing::TestWithParam<int> {};

// Whatever the start-up leaves until after it, the first frame is the board's own and whole: the
// home layout exactly as --export draws it at the scale, and the board's grey beyond it.
TEST_P(FirstFrame, IsTheWholeHomeLayoutAtTheScale) {
  const int scale = GetParam();
  const QImage expected = exportedLayout("Grundstellung", scale);
  ASSERT_EQ(expected.size(), QSize(844, 633) * scale);
  const QImage first = firstFrame(scale);
  ASSERT_GE(first.width(), expected.width());
  ASSERT_GE(first.height(), expected.height());
  EXPECT_TRUE(first.copy(QRect(QPoint(0, 0), expected.size())) == expected)
      << "the home layout, pixel for pixel";
  int otherThanGrey = 0;
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x)
      if ((x >= expected.width() || y >= expected.height()) && first.pixel(x, y) != kButtonFace)
        ++otherThanGrey;
  EXPECT_EQ(otherThanGrey, 0) << "beyond the layout area";
}

INSTANTIATE_TEST_SUITE_P(AtDisplayScales, FirstFrame, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace avl::xvfb
