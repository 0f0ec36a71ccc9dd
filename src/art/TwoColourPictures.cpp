// SPDX-License-Identifier: GPL-3.0-or-later

// The two-colour pictures: node boxes, height labels and edges, black on white without smoothing.

#include <array>

#include "art/Glyphs.h"
#include "art/PictureParts.h"

namespace avl::art::detail {

namespace {

using platform::Bitmap;
using platform::kBlack;

// Black over columns x0..x1 of rows y0..y1 (inclusive).
void fillBlack(Bitmap& picture, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) picture.set(x, y, kBlack);
  }
}

void stamp(Bitmap& picture, const PixelGlyph& glyph, int left, int top) {
  for (int row = 0; row < glyph.height(); ++row) {
    const std::string_view line = glyph.rows[static_cast<std::size_t>(row)];
    for (int col = 0; col < static_cast<int>(line.size()); ++col) {
      if (line[static_cast<std::size_t>(col)] == '#') picture.set(left + col, top + row, kBlack);
    }
  }
}

// Node boxes: 50 x 51, one frame shared by the three letters. The frame has a shadowed look: two
// pixels thick at the top and on the right, one at the left and at the foot, with the outer
// corners at top left and bottom right left open.
Bitmap drawNodeBox(const PixelGlyph& letter, int left, int top) {
  Bitmap picture(50, 51);
  fillBlack(picture, 3, 1, 48, 1);     // top, outer row
  fillBlack(picture, 1, 2, 48, 2);     // top, inner row
  fillBlack(picture, 1, 2, 1, 49);     // left
  fillBlack(picture, 47, 1, 48, 47);   // right, two columns
  fillBlack(picture, 47, 48, 47, 49);  // right, one column at the foot
  fillBlack(picture, 1, 49, 47, 49);   // foot
  stamp(picture, letter, left, top);
  return picture;
}

// Height labels: 55 x 28, glyphs 20 rows tall; the hyphen is an 8 x 4 bar 11 rows below the top
// of the text. "h-1" stands one row lower than the other two labels.
constexpr int kLabelWidth = 55;
constexpr int kLabelHeight = 28;

Bitmap drawLabelText(int top, bool hyphenated, const PixelGlyph* digit, int digitLeft) {
  Bitmap picture(kLabelWidth, kLabelHeight);
  if (!hyphenated) {
    stamp(picture, labelLetterH(), 22, top);
    return picture;
  }
  stamp(picture, labelLetterH(), 10, top);
  fillBlack(picture, 26, top + 11, 33, top + 14);
  stamp(picture, *digit, digitLeft, top);
  return picture;
}

// The edge stick, leaning left: a pen stroke from the lower left to the upper right with round
// ends. Each row of the stroke is 6 pixels long and one column further left than the row above;
// in four places the stroke makes an extra step sideways, first with its left side and four rows
// later with its right side, so that those four rows are 7 pixels long.
constexpr int kEdgeWidth = 103;
constexpr int kEdgeHeight = 99;
constexpr std::array<int, 4> kLeftSideSteps{20, 38, 56, 74};
constexpr std::array<int, 4> kRightSideSteps{24, 42, 60, 78};
constexpr int kStrokeFirstRow = 5;
constexpr int kStrokeLastRow = 95;

int extraSteps(const std::array<int, 4>& steps, int row) {
  int n = 0;
  for (int s : steps) n += s <= row ? 1 : 0;
  return n;
}

// A disc 5 pixels across: rows of 3, 5, 5, 5 and 3 pixels.
void stampDisc(Bitmap& picture, int cx, int cy) {
  constexpr std::array<int, 5> halfWidths{1, 2, 2, 2, 1};
  for (int i = 0; i < 5; ++i) {
    const int h = halfWidths[static_cast<std::size_t>(i)];
    fillBlack(picture, cx - h, cy - 2 + i, cx + h, cy - 2 + i);
  }
}

Bitmap drawEdgeLeft() {
  Bitmap picture(kEdgeWidth, kEdgeHeight);
  for (int y = kStrokeFirstRow; y <= kStrokeLastRow; ++y) {
    // Row 6 covers columns 93 to 98; every row moves one column to the left.
    const int first = 93 - (y - 6) - extraSteps(kLeftSideSteps, y);
    const int last = 98 - (y - 6) - extraSteps(kRightSideSteps, y);
    fillBlack(picture, first, y, last, y);
  }
  stampDisc(picture, 97, 4);  // upper right end
  stampDisc(picture, 2, 94);  // lower left end, touching the left border
  return picture;
}

}  // namespace

Bitmap drawNode(PictureId id) {
  switch (id) {
    case PictureId::node_y:
      return drawNodeBox(nodeLetterY(), 14, 14);
    case PictureId::node_z:
      return drawNodeBox(nodeLetterZ(), 13, 11);
    default:
      return drawNodeBox(nodeLetterX(), 14, 12);
  }
}

Bitmap drawLabel(PictureId id) {
  switch (id) {
    case PictureId::label_h1: {
      const PixelGlyph one = labelDigitOne();
      return drawLabelText(5, true, &one, 36);
    }
    case PictureId::label_h2: {
      const PixelGlyph two = labelDigitTwo();
      return drawLabelText(4, true, &two, 35);
    }
    default:
      return drawLabelText(4, false, nullptr, 0);
  }
}

Bitmap drawEdge(PictureId id) {
  const Bitmap left = drawEdgeLeft();
  if (id != PictureId::edge_right) return left;
  // Leaning right is the same stick seen in a mirror.
  Bitmap right(kEdgeWidth, kEdgeHeight);
  for (int y = 0; y < kEdgeHeight; ++y) {
    for (int x = 0; x < kEdgeWidth; ++x) right.set(x, y, left.at(kEdgeWidth - 1 - x, y));
  }
  return right;
}

}  // namespace avl::art::detail
