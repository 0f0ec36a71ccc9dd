// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "platform/Color.h"

namespace avl::platform {

// A point of an outline in a picture's own continuous coordinates: pixel (x, y) of the picture
// covers the square from x to x + 1 and from y to y + 1.
struct PathPoint {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(PathPoint, PathPoint) = default;
};

// A closed polygon; the last point joins the first.
using Polygon = std::vector<PathPoint>;

// One colour over the union of its polygons (they may overlap; a point inside any is inside).
struct FilledShape {
  Rgb colour;
  std::vector<Polygon> polygons;
};

// A picture as outlines: the shapes laid one over the other in order, on nothing. What no shape
// covers is see-through. Drawn at any scale, it gives the picture at that scale.
struct VectorArt {
  int width = 0;
  int height = 0;
  std::vector<FilledShape> shapes;
};

// Twice the area a polygon encloses: positive where its points run clockwise on the screen
// (y downwards), negative the other way round.
inline double twiceSignedArea(const Polygon& polygon) {
  double sum = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const PathPoint& a = polygon[i];
    const PathPoint& b = polygon[(i + 1) % polygon.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

namespace detail {

// Keeps the part of a convex polygon where inside(p) holds; `cut` gives the point where an edge
// crosses the line between the kept and the dropped side.
template <typename Inside, typename Cut>
Polygon keepInside(const Polygon& polygon, Inside inside, Cut cut) {
  Polygon out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const PathPoint& a = polygon[i];
    const PathPoint& b = polygon[(i + 1) % polygon.size()];
    if (inside(a)) out.push_back(a);
    if (inside(a) != inside(b)) out.push_back(cut(a, b));
  }
  return out;
}

}  // namespace detail

// The part of a convex polygon inside a box: a figure cut off at a picture's border.
inline Polygon cutToBox(const Polygon& polygon, double left, double top, double right,
                        double bottom) {
  const auto atX = [](double x) {
    return [x](const PathPoint& a, const PathPoint& b) {
      return PathPoint{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
    };
  };
  const auto atY = [](double y) {
    return [y](const PathPoint& a, const PathPoint& b) {
      return PathPoint{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
    };
  };
  using detail::keepInside;
  Polygon out = keepInside(
      polygon, [&](const PathPoint& p) { return p.x >= left; }, atX(left));
  out = keepInside(
      out, [&](const PathPoint& p) { return p.x <= right; }, atX(right));
  out = keepInside(
      out, [&](const PathPoint& p) { return p.y >= top; }, atY(top));
  return keepInside(
      out, [&](const PathPoint& p) { return p.y <= bottom; }, atY(bottom));
}

}  // namespace avl::platform
