// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "board/ControlId.h"
#include "board/Placement.h"
#include "check/Geometry.h"

// Reading the arrangement: which pieces in the work area the edges join, as whose left or right
// child, and which node each height label stands beside. Nothing but the pieces' positions and
// the edges' orientations goes in; the result is a forest, read as it lies, faults and all.

namespace avl::check {

using board::ControlId;

enum class Side { Left, Right };

// What one end of an edge touches: the piece it joins, if one lies within the tolerance, and the
// nearest piece it could join, if one lies within reach of a near miss. A lower end that joins
// nothing but lies on a triangle's figure below its upper part has that triangle as its nearest,
// and how far below its tip it lies.
struct EdgeEnd {
  Spot at;
  std::optional<ControlId> touches;
  std::optional<ControlId> nearest;
  double distance = 0;  // to the nearest, in board pixels; below the tip when too deep
  bool tooDeep = false;
};

// An edge in the work area: a leaning-left edge leads to a left child, a leaning-right one to a
// right child. Its upper end joins a node's box; its lower end a node's box or a triangle's tip
// or upper part.
struct EdgeReading {
  ControlId edge;
  Side side = Side::Left;
  EdgeEnd upper;
  EdgeEnd lower;

  bool joins() const { return upper.touches && lower.touches; }
};

// A joint seen from one of the two pieces it joins: the other piece, the edge, and the side of
// the child below its parent.
struct Link {
  ControlId piece;
  ControlId edge;
  Side side = Side::Left;

  friend bool operator==(const Link&, const Link&) = default;
};

struct Reading {
  // Where each piece in the work area lies; none for the pieces on the palette.
  std::array<std::optional<board::Placement>, board::kControlCount> placed{};
  // The pieces in the work area in reading order: from the top down, and left to right.
  std::vector<ControlId> workArea;
  // The edges in the work area, in reading order.
  std::vector<EdgeReading> edges;
  // For each node and triangle: the parents above it and the children below it.
  std::array<std::vector<Link>, board::kControlCount> parents{};
  std::array<std::vector<Link>, board::kControlCount> children{};
  // For each node: the height labels beside it; for each label: its node.
  std::array<std::vector<ControlId>, board::kControlCount> labels{};
  std::array<std::optional<ControlId>, board::kControlCount> labelOf{};
  // The nodes and triangles without a parent, each the root of a tree: the largest tree's root
  // first (the first in reading order among equals), then the others in reading order.
  std::vector<ControlId> roots;
  // Each work-area piece's place in `workArea`.
  std::array<std::size_t, board::kControlCount> rank{};

  bool inWorkArea(ControlId id) const { return placed[index(id)].has_value(); }
  const std::vector<Link>& parentsOf(ControlId id) const { return parents[index(id)]; }
  const std::vector<Link>& childrenOf(ControlId id) const { return children[index(id)]; }
  const std::vector<ControlId>& labelsOf(ControlId node) const { return labels[index(node)]; }
  std::optional<ControlId> nodeOf(ControlId label) const { return labelOf[index(label)]; }
  // The first child on that side, if any.
  std::optional<ControlId> child(ControlId node, Side side) const;
  const EdgeReading* edge(ControlId id) const;
  // The nodes and triangles of the tree below `root`, root included, in order (left subtree,
  // node, right subtree). A piece with two parents is met once.
  std::vector<ControlId> inOrder(ControlId root) const;
  // Every piece that hangs below `root`: its nodes and triangles, the edges between them and the
  // labels beside its nodes, in reading order.
  std::vector<ControlId> treePieces(ControlId root) const;

  static std::size_t index(ControlId id) { return board::stackingIndex(id); }
};

// Reads the pieces as they lie. Pieces that are not listed, or whose middle lies left of the
// divider, are on the palette and take no part. An edge without an orientation leans left, as
// every edge does at home.
Reading readArrangement(std::span<const board::Placement> pieces);

}  // namespace avl::check
