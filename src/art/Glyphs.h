// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

// The lettering of the pictures, drawn by hand for this program; no font is read.
//
// Two kinds of glyph: the node letters and the height labels are two-colour pictures, so their
// glyphs are given pixel for pixel; the lettering on the subtree triangles is smoothed against the
// fill, so those glyphs are outlines whose coverage of each pixel is measured.

namespace avl::art::detail {

// A glyph given pixel for pixel: one string per row from the top, '#' black and '.' not drawn.
struct PixelGlyph {
  std::span<const std::string_view> rows;

  int width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
  int height() const { return static_cast<int>(rows.size()); }
};

// Node letters, 27 rows tall.
PixelGlyph nodeLetterX();
PixelGlyph nodeLetterY();
PixelGlyph nodeLetterZ();

// Height label glyphs, 20 rows tall with strokes 4 pixels wide.
PixelGlyph labelLetterH();
PixelGlyph labelDigitOne();
PixelGlyph labelDigitTwo();

// A point of an outline in eighths of a pixel, so that every corner lies on an exact grid and the
// coverage of a pixel is the same on every machine. Written in pixels, e.g. {3.75, 19}.
struct OutlinePoint {
  int x8 = 0;
  int y8 = 0;

  consteval OutlinePoint(double x, double y) : x8(toEighths(x)), y8(toEighths(y)) {}

 private:
  static consteval int toEighths(double v) {
    const double scaled = v * 8.0;
    const int whole = static_cast<int>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
    if (static_cast<double>(whole) != scaled) throw "outline points lie on a 1/8 pixel grid";
    return whole;
  }
};

// A simple closed polygon; the last point joins the first.
using Contour = std::span<const OutlinePoint>;

// An outline glyph is the union of its contours (they may overlap). Coordinates are relative to
// the top-left corner of the glyph's box.
struct OutlineGlyph {
  std::span<const Contour> contours;
};

// Lettering of the triangles "h-1", "h-2", "h-3": glyphs 19 rows tall.
OutlineGlyph treeLetterH();     // 12 columns, strokes 3.5 wide
OutlineGlyph treeHyphen();      // 7 x 3
OutlineGlyph treeDigitOne();    // 9 columns
OutlineGlyph treeDigitTwo();    // 12 columns
OutlineGlyph treeDigitThree();  // 12 columns

// Lettering of the small triangle "h-4": glyphs 16 rows tall.
OutlineGlyph smallTreeLetterH();    // 11 columns, strokes 3 wide
OutlineGlyph smallTreeDigitFour();  // 12 columns, crossbar in its rows 9 to 11

}  // namespace avl::art::detail
