// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>

namespace avl::platform {

static_assert(sizeof(int) == 4, "positions are signed 32-bit integers");

struct Point {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(Point, Point) = default;
};

// A rectangle of whole pixels: columns left .. left + width - 1, rows top .. top + height - 1.
// Positions may lie anywhere in the 32-bit range, so sums are taken in 64 bits.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  constexpr std::int64_t right() const { return std::int64_t{left} + width; }   // one past
  constexpr std::int64_t bottom() const { return std::int64_t{top} + height; }  // one past
  constexpr bool empty() const { return width <= 0 || height <= 0; }

  constexpr bool contains(Point p) const {
    return !empty() && p.x >= left && p.y >= top && p.x < right() && p.y < bottom();
  }
  constexpr bool contains(const Rect& r) const {
    return r.empty() || (!empty() && r.left >= left && r.top >= top && r.right() <= right() &&
                         r.bottom() <= bottom());
  }
  constexpr bool intersects(const Rect& r) const {
    return !empty() && !r.empty() &&
           std::max<std::int64_t>(left, r.left) < std::min(right(), r.right()) &&
           std::max<std::int64_t>(top, r.top) < std::min(bottom(), r.bottom());
  }

  // The common part, or an empty rectangle. The result lies inside both, so it fits in 32 bits.
  constexpr Rect intersected(const Rect& r) const {
    if (!intersects(r)) return {};
    const std::int64_t l = std::max<std::int64_t>(left, r.left);
    const std::int64_t t = std::max<std::int64_t>(top, r.top);
    return {static_cast<int>(l), static_cast<int>(t),
            static_cast<int>(std::min(right(), r.right()) - l),
            static_cast<int>(std::min(bottom(), r.bottom()) - t)};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace avl::platform
