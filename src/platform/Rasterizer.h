// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/VectorArt.h"

namespace avl::platform {

// The share of each device pixel that a union of polygons covers, for drawing outlines at any
// scale with smooth edges.
//
// Each pixel row is sampled on kSubRows horizontal lines; on each line the polygons' crossings
// give the spans inside the union (non-zero winding, so overlapping polygons count once), and
// every span adds its exact length to the pixels it passes. Polygons are filled, never cut out:
// each counts the same way round whichever way its points run. Coverage is therefore exact across
// a row and in steps of 1/kSubRows down a column.
class Rasterizer {
 public:
  static constexpr int kSubRows = 16;

  // A raster of width x height device pixels onto which outlines are drawn `scale` times their
  // size, cut off at `limitX`, `limitY` (device pixels: the picture's border).
  Rasterizer(int width, int height, double scale, double limitX, double limitY);

  int width() const { return width_; }
  int height() const { return height_; }

  // Coverage of the union of the polygons, 0 to 1, row by row from the top.
  std::vector<float> coverage(std::span<const Polygon> polygons) const;

  // The same, row by row, for the rows the union touches only: `row(y, first, end, values)`
  // gets the coverage of columns first to end - 1, values[0] being that of column first.
  using RowVisitor = std::function<void(int y, int first, int end, const float* values)>;
  void coverRows(std::span<const Polygon> polygons, const RowVisitor& row) const;

 private:
  struct Edge {
    double x0, y0, x1, y1;  // device pixels, y0 < y1
    int winding;            // +1 downwards, -1 upwards
  };
  std::vector<Edge> edgesOf(std::span<const Polygon> polygons) const;

  int width_;
  int height_;
  double scale_;
  double limitX_;
  double limitY_;
};

}  // namespace avl::platform
