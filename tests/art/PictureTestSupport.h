// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <queue>
#include <vector>

#include "art/PictureId.h"
#include "platform/Bitmap.h"
#include "support/CarriedPictures.h"

// Helpers for reading facts off the pictures that the program carries.

namespace avl::art::picture_test {

using platform::Bitmap;
using platform::Rgb;

// Colours as plain integers, so that failures print readable numbers.
using Channels = std::array<int, 3>;
inline Channels channels(Rgb c) {
  return {c.r, c.g, c.b};
}

inline bool isWhite(Rgb c) {
  return c == platform::kWhite;
}
inline bool isBlack(Rgb c) {
  return c == platform::kBlack;
}

// An inclusive range of columns (or rows).
struct Span {
  int first = 0;
  int last = -1;
  int length() const { return last - first + 1; }
  friend bool operator==(const Span&, const Span&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Span& s) {
  return os << "[" << s.first << ", " << s.last << "]";
}

using PixelTest = std::function<bool(Rgb)>;

// Maximal runs of pixels in row y, columns from..to, that pass the test.
inline std::vector<Span> runsInRow(const Bitmap& b, int y, const PixelTest& test, int from = 0,
                                   int to = -1) {
  if (to < 0) to = b.width() - 1;
  std::vector<Span> runs;
  for (int x = from; x <= to; ++x) {
    if (!test(b.at(x, y))) continue;
    if (!runs.empty() && runs.back().last == x - 1) {
      runs.back().last = x;
    } else {
      runs.push_back({x, x});
    }
  }
  return runs;
}

inline std::vector<Span> blackRuns(const Bitmap& b, int y, int from = 0, int to = -1) {
  return runsInRow(b, y, isBlack, from, to);
}

// The first and last column of row y whose pixel is not white, if any.
inline std::optional<Span> nonWhiteSpan(const Bitmap& b, int y) {
  std::optional<Span> span;
  for (int x = 0; x < b.width(); ++x) {
    if (isWhite(b.at(x, y))) continue;
    if (!span) span = Span{x, x};
    span->last = x;
  }
  return span;
}

// Bounding box (inclusive) of the pixels passing the test inside a region.
struct Box {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
  friend bool operator==(const Box&, const Box&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "columns " << b.left << ".." << b.right << ", rows " << b.top << ".." << b.bottom;
}

inline std::optional<Box> boundingBox(const Bitmap& b, const Box& region, const PixelTest& test) {
  std::optional<Box> box;
  for (int y = region.top; y <= region.bottom; ++y) {
    for (int x = region.left; x <= region.right; ++x) {
      if (!test(b.at(x, y))) continue;
      if (!box) box = Box{x, y, x, y};
      box->left = std::min(box->left, x);
      box->right = std::max(box->right, x);
      box->top = std::min(box->top, y);
      box->bottom = std::max(box->bottom, y);
    }
  }
  return box;
}

// Pure white pixels that cannot be reached from the picture's border by stepping (up, down, left,
// right) over pure white pixels: white closed in by the figure.
inline std::vector<std::array<int, 2>> enclosedWhite(const Bitmap& b) {
  const int w = b.width();
  const int h = b.height();
  std::vector<char> reached(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  std::queue<std::array<int, 2>> todo;
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    const std::size_t i =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
    if (reached[i] || !isWhite(b.at(x, y))) return;
    reached[i] = 1;
    todo.push({x, y});
  };
  for (int x = 0; x < w; ++x) {
    visit(x, 0);
    visit(x, h - 1);
  }
  for (int y = 0; y < h; ++y) {
    visit(0, y);
    visit(w - 1, y);
  }
  while (!todo.empty()) {
    const auto [x, y] = todo.front();
    todo.pop();
    visit(x - 1, y);
    visit(x + 1, y);
    visit(x, y - 1);
    visit(x, y + 1);
  }
  std::vector<std::array<int, 2>> enclosed;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::size_t i =
          static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
      if (isWhite(b.at(x, y)) && !reached[i]) enclosed.push_back({x, y});
    }
  }
  return enclosed;
}

inline int countPixels(const Bitmap& b, const PixelTest& test) {
  int n = 0;
  for (const Rgb& c : b.pixels()) n += test(c) ? 1 : 0;
  return n;
}

}  // namespace avl::art::picture_test
