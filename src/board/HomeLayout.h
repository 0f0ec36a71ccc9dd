// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "board/Placement.h"

namespace avl::board {

// Every piece's home on the palette, in the order in which the home layout sets them: nodes,
// height labels, the fan of six edges (all leaning left), then the subtree stacks.
inline constexpr std::array<Placement, 26> kHomeLayout{{
    {ControlId::Knotenx, 10, 10},
    {ControlId::Knoteny, 70, 10},
    {ControlId::Knotenz, 130, 10},
    {ControlId::Schrifth, 10, 70},
    {ControlId::Schrifth_1_1, 70, 70},
    {ControlId::Schrifth_1_2, 70, 70},
    {ControlId::Schrifth_2_1, 130, 70},
    {ControlId::Schrifth_2_2, 130, 70},
    {ControlId::Schrifth_2_3, 130, 70},
    {ControlId::Schrifth_2_4, 130, 70},
    {ControlId::holz1, 10, 100, Orientation::LeaningLeft},
    {ControlId::holz2, 20, 100, Orientation::LeaningLeft},
    {ControlId::holz3, 30, 100, Orientation::LeaningLeft},
    {ControlId::holz4, 40, 100, Orientation::LeaningLeft},
    {ControlId::holz5, 50, 100, Orientation::LeaningLeft},
    {ControlId::holz6, 60, 100, Orientation::LeaningLeft},
    {ControlId::baumh_1_1, 10, 200},
    {ControlId::baumh_1_2, 10, 200},
    {ControlId::baumh_4_1, 110, 200},
    {ControlId::baumh_4_2, 110, 200},
    {ControlId::baumh_2_1, 10, 320},
    {ControlId::baumh_2_2, 10, 320},
    {ControlId::baumh_3_1, 110, 320},
    {ControlId::baumh_3_2, 110, 320},
    {ControlId::baumh_3_3, 110, 320},
    {ControlId::baumh_3_4, 110, 320},
}};

}  // namespace avl::board
