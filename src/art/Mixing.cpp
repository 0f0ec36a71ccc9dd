// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/Mixing.h"

namespace avl::art::detail {

namespace {

using platform::Rgb;

// numerator / denominator rounded to the nearest whole number, halves upwards.
int roundShare(std::int64_t numerator, std::int64_t denominator) {
  // Adding half the denominator before the truncating division does the rounding: 5 / 2 becomes
  // (10 + 2) / 4 = 3. This holds for a numerator that is not negative and a positive denominator.
  return static_cast<int>((2 * numerator + denominator) / (2 * denominator));
}

int channel(Rgb c, int i) {
  return i == 0 ? c.r : (i == 1 ? c.g : c.b);
}

void setChannel(Rgb& c, int i, int value) {
  const auto v = static_cast<std::uint8_t>(value);
  (i == 0 ? c.r : (i == 1 ? c.g : c.b)) = v;
}

}  // namespace

Rgb mixWithWhite(Rgb fill, Share covered) {
  // Uncovered pixels must leave here, or the one-step correction below would tint them.
  if (covered.none()) return platform::kWhite;
  Rgb out = platform::kWhite;
  int furthest = 0;
  for (int i = 0; i < 3; ++i) {
    const int room = 255 - channel(fill, i);
    if (room > 255 - channel(fill, furthest)) furthest = i;
    setChannel(out, i, 255 - roundShare(room * covered.numerator, covered.denominator));
  }
  // With fill (0, 135, 255) and a share of 1/1000 every channel rounds back to 255; red has the
  // most room, so it drops to 254.
  if (out == platform::kWhite) setChannel(out, furthest, 254);
  return out;
}

Rgb mixWithBlack(Rgb base, Share inked) {
  if (inked.none()) return base;
  Rgb out = base;
  int brightest = 0;
  for (int i = 0; i < 3; ++i) {
    const int value = channel(base, i);
    if (value > channel(base, brightest)) brightest = i;
    setChannel(out, i, value - roundShare(value * inked.numerator, inked.denominator));
  }
  // The test for black keeps 0 - 1 from wrapping round to 255 in setChannel.
  if (out == base && channel(base, brightest) > 0) {
    setChannel(out, brightest, channel(base, brightest) - 1);
  }
  return out;
}

}  // namespace avl::art::detail
