// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/HomeLayout.h"
#include "board/Placement.h"
#include "cases/Catalogue.h"
#include "platform/Geometry.h"

namespace avl::app {

class TForm1;

// The pieces in the order of the home layout: nodes, height labels, the six edges, subtrees.
// A layout code and the history name them by their place in this order.
inline constexpr std::size_t kPieceCount = board::kHomeLayout.size();

namespace detail {

constexpr std::size_t countEdges() {
  std::size_t count = 0;
  for (const board::Placement& home : board::kHomeLayout)
    if (home.orientation) ++count;
  return count;
}

}  // namespace detail

inline constexpr std::size_t kEdgeCount = detail::countEdges();

// The edges in the order of the home layout (holz1 to holz6): their place there.
inline constexpr std::array<std::size_t, kEdgeCount> kEdgePlaces = [] {
  std::array<std::size_t, kEdgeCount> places{};
  std::size_t next = 0;
  for (std::size_t i = 0; i < kPieceCount; ++i)
    if (board::kHomeLayout[i].orientation) places[next++] = i;
  return places;
}();

// Everything about the board that a user changes and that undo brings back: where each piece
// lies, which way each edge leans, and the case last chosen. Nothing else: not the grab point,
// not a drag, not the hint. Two boards with equal arrangements look the same to the pixel.
struct Arrangement {
  // The top-left corner of each piece, in the order of the home layout.
  std::array<platform::Point, kPieceCount> corners{};
  // Bit i set: the i-th edge (holz1 first) leans right.
  std::uint8_t edgesLeaningRight = 0;
  // The case last chosen; none after "Grundstellung".
  const cases::Case* chosen = nullptr;

  bool operator==(const Arrangement&) const = default;
};

// The home layout, as "Grundstellung" leaves the board.
Arrangement homeArrangement();

// The arrangement that this case lays out, on any board.
Arrangement arrangementOfCase(const cases::Case& chosen);

// The board's arrangement as it is now.
Arrangement arrangementOf(const TForm1& form);

// The same arrangement as the placements of the 26 pieces, in stacking order: where each is and,
// for an edge, which way it leans. The check reads an arrangement in this form, as it reads a
// case's table.
std::vector<board::Placement> placementsOf(const TForm1& form);

// Puts the board into the arrangement. Only what differs is touched: a piece that already lies
// where it should is neither moved nor repainted, one that moves goes there in one move, and an
// edge that already leans the right way keeps its picture.
void layOut(TForm1& form, const Arrangement& arrangement);

}  // namespace avl::app
