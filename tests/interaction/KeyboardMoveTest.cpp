// SPDX-License-Identifier: GPL-3.0-or-later

#include <climits>
#include <optional>

#include <gtest/gtest.h>

#include "interaction/KeyboardMove.h"

namespace avl::interaction {
namespace {

using platform::Point;

// Checks keyboardMoveCorner against a table of single steps. A row gives a piece's rectangle, a
// step and the corner expected, where nullopt means the move is refused. The table pairs steps
// that keep one row or column in view with steps that go one pixel further, and ends at the limits
// of int.
struct Move {
  const char* what;
  platform::Rect piece;
  int dx, dy;
  // At x = -49 a piece 50 wide still covers column 0, since -49 + 50 = 1; at -50 it covers none.
  std::optional<Point> to;
};

// A client area of 900 x 680; X's size, 50 x 51.
const Move kMoves[] = {
    {"a pixel to the right", {10, 10, 50, 51}, 1, 0, Point{11, 10}},
    {"ten up, partly above the client area", {10, 5, 50, 51}, 0, -10, Point{10, -5}},
    {"left until one column shows", {-48, 10, 50, 51}, -1, 0, Point{-49, 10}},
    {"left past the last column", {-49, 10, 50, 51}, -1, 0, std::nullopt},
    {"up past the last row", {10, -50, 50, 51}, 0, -1, std::nullopt},
    {"right past the last column", {899, 10, 50, 51}, 1, 0, std::nullopt},
    {"down past the last row", {10, 679, 50, 51}, 0, 10, std::nullopt},
    {"down onto the last row", {10, 669, 50, 51}, 0, 10, Point{10, 679}},
    {"back in from wholly outside", {-51, 10, 50, 51}, 10, 0, Point{-41, 10}},
    {"still wholly outside", {-70, 10, 50, 51}, 10, 0, std::nullopt},
    {"beyond the 32-bit range", {INT_MAX, 10, 50, 51}, 1, 0, std::nullopt},
    {"below the 32-bit range", {INT_MIN, 10, 50, 51}, -10, 0, std::nullopt},
};

TEST(KeyboardMoveTest, RefusedOnlyWhereThePieceWouldLieWhollyOutsideTheClientArea) {
  for (const Move& row : kMoves) {
    EXPECT_EQ(keyboardMoveCorner(row.piece, row.dx, row.dy, 900, 680), row.to) << row.what;
  }
}

TEST(KeyboardMoveTest, NoClientAreaRefusesEveryMove) {
  // The first table row accepts this same piece and step in 900 x 680.
  EXPECT_EQ(keyboardMoveCorner({10, 10, 50, 51}, 1, 0, 0, 0), std::nullopt);
}

}  // namespace
}  // namespace avl::interaction
