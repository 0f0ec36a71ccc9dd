// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "art/Coverage.h"
#include "platform/Color.h"

// How the smoothing of the triangles mixes colours, in whole numbers: each channel moves the
// covered share of the way towards the other colour, rounded to the nearest step, halves towards
// the other colour.

namespace avl::art::detail {

// The fill (not white) mixed with white by the share of the pixel that the figure covers: white
// where it covers nothing, the fill where it covers all. White is the see-through colour, so a
// pixel that the figure touches at all never comes out pure white: if rounding would make it so,
// the channel furthest from white moves one step.
platform::Rgb mixWithWhite(platform::Rgb fill, Share covered);

// A colour mixed with black by the share of the pixel under the lettering. A pixel that the
// lettering touches at all comes out at least one step darker (unless already black), so the
// letters' edges are never lost in rounding.
platform::Rgb mixWithBlack(platform::Rgb base, Share inked);

}  // namespace avl::art::detail
