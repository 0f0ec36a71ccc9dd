// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/Geometry.h"

namespace avl::platform {

// How board pixels map to the device pixels a screen, a projector or a picture file has. All
// the board decides (positions, hit tests, drags) stays in board pixels; only drawing knows the
// device scale S, the number of device pixels per board pixel.
//
// A piece whose corner lies at board position (L, T) is drawn with its corner on the device
// pixel (round(L*S), round(T*S)) and covers ceil(w*S) x ceil(h*S) device pixels: the same
// picture at every position, so a piece keeps its shape while it moves. A device position maps
// back to the board pixel that holds it, floor(d / S).
class DeviceScale {
 public:
  constexpr DeviceScale() = default;
  // `factor` must be finite and above 0.
  explicit DeviceScale(double factor) : factor_(factor), whole_(factor == std::floor(factor)) {}

  double factor() const { return factor_; }
  bool isOne() const { return factor_ == 1.0; }

  // The device pixel on which a piece's corner at board position `logical` lies.
  int position(int logical) const { return clamped(std::floor(logical * factor_ + 0.5)); }
  // How many device pixels a piece of `logical` board pixels covers.
  int extent(int logical) const { return clamped(std::ceil(logical * factor_)); }
  // The device rectangle a piece with board bounds `r` is drawn into.
  Rect box(const Rect& r) const {
    return {position(r.left), position(r.top), extent(r.width), extent(r.height)};
  }
  // Every device pixel that a piece lying inside board rectangle `r` can touch: the rectangle
  // mapped outward, with one pixel more on each side where corners are rounded.
  Rect covering(const Rect& r) const {
    if (r.empty()) return {};
    const double pad = whole_ ? 0 : 1;
    const double left = std::floor(r.left * factor_) - pad;
    const double top = std::floor(r.top * factor_) - pad;
    const double right = std::ceil(static_cast<double>(r.right()) * factor_) + pad;
    const double bottom = std::ceil(static_cast<double>(r.bottom()) * factor_) + pad;
    return {clamped(left), clamped(top), clamped(right - left), clamped(bottom - top)};
  }
  // The device size of a board area of the given size (a frame, an exported picture).
  int frameExtent(int logical) const { return extent(logical); }

  // The board pixel that holds a device position (device pixels from the board's origin).
  Point boardPixel(double deviceX, double deviceY) const {
    return {toBoard(deviceX), toBoard(deviceY)};
  }

  friend bool operator==(const DeviceScale& a, const DeviceScale& b) {
    return a.factor_ == b.factor_;
  }

 private:
  // Device coordinates beyond this lie far off any frame; keeping them there keeps every sum
  // of a position and an extent inside 32 bits.
  static constexpr double kFarOff = 1 << 29;

  static int clamped(double v) { return static_cast<int>(std::clamp(v, -kFarOff, kFarOff)); }

  int toBoard(double device) const {
    // A device position that is a whole pixel in fact may arrive a hair below it after the
    // window system's own arithmetic; it still belongs to that pixel.
    constexpr double kHair = 1e-6;
    return clamped(std::floor(device / factor_ + kHair));
  }

  double factor_ = 1.0;
  bool whole_ = true;
};

}  // namespace avl::platform
