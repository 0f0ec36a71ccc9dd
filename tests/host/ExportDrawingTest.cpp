// SPDX-License-Identifier: GPL-3.0-or-later

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/Snapshot.h"
#include "board/BoardGeometry.h"

namespace avl::host {
namespace {

struct DrawingCase {
  const char* name;
  const char* caption;
  double scale;
  bool workArea;
};

const DrawingCase kDrawings[] = {
    {"homeAtOne", "Grundstellung", 1, false},
    {"fall1AtTwo", "Fall 1", 2, true},
    {"fall431AtOneAndAHalf", "Fall 4.3.1", 1.5, true},
    {"fall533AtThree", "Fall 5.3.3", 3, false},
};

void PrintTo(const DrawingCase& c, std::ostream* os) {
  *os << c.name;
}

class ExportDrawing : public ::testing::TestWithParam<DrawingCase> {};

// The drawing is read by a real SVG renderer and comes out as the picture of the same layout,
// but for the renderers' own smoothing along the outlines.
TEST_P(ExportDrawing, ParsesAndLooksLikeThePicture) {
  const DrawingCase& c = GetParam();
  const platform::Rect area = c.workArea ? board::kWorkArea : board::kLayoutArea;
  const auto drawing = app::layoutDrawing(c.caption, c.scale, area);
  const auto picture = app::layoutPicture(c.caption, c.scale, area);
  ASSERT_TRUE(drawing && picture);
  const QByteArray bytes = QByteArray::fromStdString(*drawing);

  QXmlStreamReader xml(bytes);
  int elements = 0;
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement) ++elements;
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_GT(elements, 10);

  QSvgRenderer renderer(bytes);
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBoxF(), QRectF(area.left, area.top, area.width, area.height));
  QImage rendered(picture->width(), picture->height(), QImage::Format_RGB32);
  rendered.fill(Qt::white);
  QPainter painter(&rendered);
  renderer.render(&painter, QRectF(0, 0, area.width * c.scale, area.height * c.scale));
  painter.end();

  double total = 0;
  int far = 0;
  for (int y = 0; y < picture->height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rendered.constScanLine(y));
    for (int x = 0; x < picture->width(); ++x) {
      const platform::Rgb expected = picture->pixel(x, y);
      const QRgb got = line[x];
      const double difference =
          (std::abs(qRed(got) - expected.r) + std::abs(qGreen(got) - expected.g) +
           std::abs(qBlue(got) - expected.b)) /
          3.0;
      total += difference;
      far += difference > 96 ? 1 : 0;
    }
  }
  const double pixels = static_cast<double>(picture->width()) * picture->height();
  EXPECT_LT(total / pixels, 2.0) << "mean difference per channel";
  // At 1.5 a piece at an odd board position lies half a device pixel off in the picture (on a
  // whole device pixel), but exactly in the drawing: its thin lines differ most there.
  EXPECT_LT(far / pixels, 0.01) << far << " pixels differ by more than 96";
}

INSTANTIATE_TEST_SUITE_P(Export, ExportDrawing, ::testing::ValuesIn(kDrawings),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace avl::host
