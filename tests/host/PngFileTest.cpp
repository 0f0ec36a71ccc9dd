// SPDX-License-Identifier: GPL-3.0-or-later

#include <QImage>

#include <gtest/gtest.h>

#include "app/Snapshot.h"
#include "board/BoardGeometry.h"
#include "host/PngFile.h"

namespace avl::host {
namespace {

// Qt's own PNG reader does the decoding, independently of encodePng. If it fails, the image is
// null and the size check in expectSamePixels reports it.
QImage decoded(const std::vector<std::uint8_t>& file) {
  return QImage::fromData(file.data(), static_cast<int>(file.size()), "PNG")
      .convertToFormat(QImage::Format_RGB32);
}

void expectSamePixels(const platform::FrameBuffer& frame, const QImage& image) {
  ASSERT_EQ(image.size(), QSize(frame.width(), frame.height()));
  for (int y = 0; y < frame.height(); ++y) {
    // The cast relies on the RGB32 format, which stores each pixel as one 32-bit QRgb. The alpha
    // byte is forced to ff on both sides, so only the colours count.
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < frame.width(); ++x)
      ASSERT_EQ(line[x] | 0xff000000u, frame.row(y)[x] | 0xff000000u) << x << "," << y;
  }
}

TEST(PngFile, AReaderGetsBackEveryPixelOfALayout) {
  for (const double scale : {1.0, 2.5}) {
    const auto picture = app::layoutPicture("Fall 5.3.2", scale, board::kLayoutArea);
    ASSERT_TRUE(picture);
    expectSamePixels(*picture, decoded(encodePng(*picture)));
  }
}

TEST(PngFile, EveryChannelValueSurvivesTheFilter) {
  // Rows that differ from the row above in every channel by every amount, below and above.
  platform::FrameBuffer frame(256, 3);
  for (int x = 0; x < 256; ++x) {
    // Red and green run in opposite directions. At x = 0 red goes from 0 to 255 and back while
    // green goes from 255 to 0 and back. Blue at x = 100 goes from 188 (700 % 256) to 20 (1300 %
    // 256).
    const auto v = static_cast<std::uint32_t>(x);
    frame.row(0)[x] = 0xff000000u | (v << 16) | ((255 - v) << 8) | (v * 7 % 256);
    frame.row(1)[x] = 0xff000000u | ((255 - v) << 16) | (v << 8) | (v * 13 % 256);
    frame.row(2)[x] = frame.row(0)[x];
  }
  expectSamePixels(frame, decoded(encodePng(frame)));
}

}  // namespace
}  // namespace avl::host
