// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace avl::checker {

// A small pseudo-random source (SplitMix64) that gives the same numbers from the same seed on
// every machine and with every standard library, so a seed names one script for good.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
  }
  // A number from 0 to n - 1; n above 0.
  int below(int n) {
    return static_cast<int>((next() >> 32) * static_cast<std::uint64_t>(n) >> 32);
  }
  // A number from low to high, both included.
  int between(int low, int high) { return low + below(high - low + 1); }
  // True with a chance of `percent` in a hundred.
  bool chance(int percent) { return below(100) < percent; }

 private:
  std::uint64_t state_;
};

}  // namespace avl::checker
