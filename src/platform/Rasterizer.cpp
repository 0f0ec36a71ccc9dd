// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace avl::platform {

Rasterizer::Rasterizer(int width, int height, double scale, double limitX, double limitY)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      scale_(scale),
      limitX_(std::min(limitX, static_cast<double>(width_))),
      limitY_(std::min(limitY, static_cast<double>(height_))) {}

std::vector<Rasterizer::Edge> Rasterizer::edgesOf(std::span<const Polygon> polygons) const {
  std::vector<Edge> edges;
  for (const Polygon& polygon : polygons) {
    // Every polygon counts the same way round, so that overlapping ones add up instead of
    // cancelling out, whichever way their points were listed.
    const int turn = twiceSignedArea(polygon) < 0 ? -1 : 1;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const PathPoint& a = polygon[i];
      const PathPoint& b = polygon[(i + 1) % polygon.size()];
      if (a.y == b.y) continue;  // a level edge crosses no sampling line
      const double ax = a.x * scale_, ay = a.y * scale_;
      const double bx = b.x * scale_, by = b.y * scale_;
      if (ay < by)
        edges.push_back({ax, ay, bx, by, turn});
      else
        edges.push_back({bx, by, ax, ay, -turn});
    }
  }
  return edges;
}

std::vector<float> Rasterizer::coverage(std::span<const Polygon> polygons) const {
  const auto w = static_cast<std::size_t>(width_);
  std::vector<float> out(w * static_cast<std::size_t>(height_), 0.0f);
  coverRows(polygons, [&](int y, int first, int end, const float* values) {
    std::copy(values, values + (end - first),
              out.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * w +
                                                        static_cast<std::size_t>(first)));
  });
  return out;
}

void Rasterizer::coverRows(std::span<const Polygon> polygons, const RowVisitor& row) const {
  const auto w = static_cast<std::size_t>(width_);
  std::vector<Edge> edges = edgesOf(polygons);
  if (edges.empty() || width_ == 0) return;
  // Sampling lines go down the picture; an edge joins the lines it crosses when the first of
  // them is reached and leaves after the last, so that each line looks only at the edges it
  // can cross (a letter's curves have hundreds).
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
  std::size_t nextEdge = 0;
  std::vector<const Edge*> active;

  double top = edges.front().y0, bottom = edges.front().y1;
  for (const Edge& e : edges) {
    top = std::min(top, e.y0);
    bottom = std::max(bottom, e.y1);
  }
  const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
  const int lastRow = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)));

  struct Crossing {
    double x;
    int winding;
  };
  std::vector<Crossing> crossings;
  // Per row: the exact shares at the ends of spans, and a running difference for the whole
  // pixels between them.
  std::vector<double> share(w + 1);
  std::vector<double> whole(w + 1);
  constexpr double kLineWeight = 1.0 / kSubRows;

  std::vector<float> line(w);
  std::size_t rowFirst = w;  // the columns the row's spans reach
  std::size_t rowEnd = 0;

  const auto addSpan = [&](double from, double to) {
    from = std::max(from, 0.0);
    to = std::min(to, limitX_);
    if (to <= from) return;
    const auto first = static_cast<std::size_t>(from);
    const auto last = static_cast<std::size_t>(to);  // the pixel holding the span's end
    rowFirst = std::min(rowFirst, first);
    rowEnd = std::max(rowEnd, std::min(last + 1, w));
    if (first == last) {
      share[first] += (to - from) * kLineWeight;
      return;
    }
    share[first] += (static_cast<double>(first + 1) - from) * kLineWeight;
    whole[first + 1] += kLineWeight;
    whole[last] -= kLineWeight;
    if (last < w) share[last] += (to - static_cast<double>(last)) * kLineWeight;
  };

  for (int y0 = firstRow; y0 <= lastRow; ++y0) {
    rowFirst = w;
    rowEnd = 0;
    for (int sub = 0; sub < kSubRows; ++sub) {
      const double y = y0 + (sub + 0.5) * kLineWeight;
      if (y >= limitY_) break;
      while (nextEdge < edges.size() && edges[nextEdge].y0 <= y)
        active.push_back(&edges[nextEdge++]);
      std::erase_if(active, [y](const Edge* e) { return y >= e->y1; });
      if (active.empty()) continue;
      // The crossings from left to right: a line crosses a handful of edges, few enough for
      // sorting them by insertion, as they are found, to be the quickest way.
      const std::size_t count = active.size();
      crossings.resize(count);
      for (std::size_t i = 0; i < count; ++i) {
        const Edge& e = *active[i];
        const double t = (y - e.y0) / (e.y1 - e.y0);
        const Crossing crossing{e.x0 + t * (e.x1 - e.x0), e.winding};
        std::size_t at = i;
        for (; at > 0 && crossing.x < crossings[at - 1].x; --at) crossings[at] = crossings[at - 1];
        crossings[at] = crossing;
      }
      int winding = 0;
      for (std::size_t i = 0; i + 1 < count; ++i) {
        winding += crossings[i].winding;
        if (winding != 0) addSpan(crossings[i].x, crossings[i + 1].x);
      }
    }
    if (rowFirst >= rowEnd) continue;
    double running = 0;
    for (std::size_t x = rowFirst; x < rowEnd; ++x) {
      running += whole[x];
      line[x] = static_cast<float>(std::clamp(running + share[x], 0.0, 1.0));
    }
    row(y0, static_cast<int>(rowFirst), static_cast<int>(rowEnd), line.data() + rowFirst);
    // Only what this row touched needs clearing for the next.
    std::fill(share.begin() + static_cast<std::ptrdiff_t>(rowFirst),
              share.begin() + static_cast<std::ptrdiff_t>(rowEnd) + 1, 0.0);
    std::fill(whole.begin() + static_cast<std::ptrdiff_t>(rowFirst),
              whole.begin() + static_cast<std::ptrdiff_t>(rowEnd) + 1, 0.0);
  }
}

}  // namespace avl::platform
