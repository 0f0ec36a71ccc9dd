// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/Reading.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "check/Pieces.h"

namespace avl::check {

namespace {

// Reading order: from the top down, then left to right; copies lying exactly on one another by
// their stacking order.
bool readsBefore(const board::Placement& a, const board::Placement& b) {
  // Tuples compare from the left, so a piece at top 10, left 300 comes before one at top 20, left
  // 0.
  return std::tuple(a.top, a.left, board::stackingIndex(a.piece)) <
         std::tuple(b.top, b.left, board::stackingIndex(b.piece));
}

// The nearest of the candidates to an end, by `measure`; among equally near ones the first in
// reading order.
EdgeEnd contact(Spot at, const std::vector<const board::Placement*>& candidates,
                std::optional<ControlId> excluded,
                const std::function<Hundredths(Spot, const board::Placement&)>& measure) {
  // An end with no candidate near enough is returned like this, with neither a nearest piece nor a
  // touched one.
  EdgeEnd end{at, std::nullopt, std::nullopt, 0};
  const board::Placement* nearest = nullptr;
  Hundredths nearestDistance = 0;
  for (const board::Placement* candidate : candidates) {
    if (excluded && candidate->piece == *excluded) continue;
    const Hundredths d = measure(at, *candidate);
    // The strict comparison keeps the earlier of two equally near candidates, so the list must
    // arrive in reading order for the promised tie-break.
    if (!nearest || d < nearestDistance) {
      nearest = candidate;
      nearestDistance = d;
    }
  }
  // There are two limits: within the near miss the piece is reported as nearest, and within the
  // tolerance it is also touched. The tolerance test is nested, so a touched piece is also the
  // nearest one. Both compare in hundredths; the conversion to pixels serves the reported
  // distance.
  if (nearest && nearestDistance <= kNearMiss * kPixel) {
    end.nearest = nearest->piece;
    end.distance = pixels(nearestDistance);
    if (nearestDistance <= kTolerance * kPixel) end.touches = nearest->piece;
  }
  return end;
}

// A lower end that joins nothing, on a triangle's figure: it reaches too deep into it.
void tooDeep(EdgeEnd& end, const std::vector<const board::Placement*>& nodesAndSubtrees) {
  if (end.touches) return;
  for (const board::Placement* piece : nodesAndSubtrees) {
    if (kindOf(piece->piece) != ControlKind::Subtree) continue;
    // The first triangle in reading order whose figure holds the end wins. It replaces a nearest
    // piece that contact may have found, and the distance then means the depth.
    if (const std::optional<Hundredths> depth = depthOnFigure(end.at, *piece)) {
      end.nearest = piece->piece;
      end.distance = pixels(*depth);
      end.tooDeep = true;
      return;
    }
  }
}

}  // namespace

std::optional<ControlId> Reading::child(ControlId node, Side side) const {
  // Links are stored in the reading order of their edges, so with two children on one side this
  // returns the one whose edge reads first.
  for (const Link& link : childrenOf(node))
    if (link.side == side) return link.piece;
  return std::nullopt;
}

const EdgeReading* Reading::edge(ControlId id) const {
  for (const EdgeReading& reading : edges)
    if (reading.edge == id) return &reading;
  return nullptr;
}

std::vector<ControlId> Reading::inOrder(ControlId root) const {
  std::vector<ControlId> order;
  // Links may reach a piece twice or even run in a circle, since the arrangement is read with its
  // faults. Marking each piece on its first visit keeps it from being listed twice and ends the
  // recursion.
  std::array<bool, board::kControlCount> met{};
  const std::function<void(ControlId)> visit = [&](ControlId id) {
    if (met[index(id)]) return;
    met[index(id)] = true;
    // All children on a side are visited, not just the first, so a surplus child still appears in
    // the order. For Y with X on its left and h-1 on its right the result is X, Y, h-1.
    for (const Link& link : childrenOf(id))
      if (link.side == Side::Left) visit(link.piece);
    order.push_back(id);
    for (const Link& link : childrenOf(id))
      if (link.side == Side::Right) visit(link.piece);
  };
  visit(root);
  return order;
}

std::vector<ControlId> Reading::treePieces(ControlId root) const {
  std::vector<ControlId> pieces;
  std::array<bool, board::kControlCount> met{};
  const auto add = [&](ControlId id) {
    if (met[index(id)]) return false;
    met[index(id)] = true;
    pieces.push_back(id);
    return true;
  };
  const std::function<void(ControlId)> visit = [&](ControlId id) {
    if (!add(id)) return;
    for (const ControlId label : labelsOf(id)) add(label);
    for (const Link& link : childrenOf(id)) {
      // The edge is added before its child is visited and regardless of whether the child was met
      // already, so when two edges lead to one piece both are listed.
      add(link.edge);
      visit(link.piece);
    }
  };
  visit(root);
  // The walk collects pieces depth first; sorting by rank restores reading order. Everything
  // collected lies in the work area and therefore has a rank of its own.
  std::sort(pieces.begin(), pieces.end(),
            [&](ControlId a, ControlId b) { return rank[index(a)] < rank[index(b)]; });
  return pieces;
}

Reading readArrangement(std::span<const board::Placement> pieces) {
  Reading reading;
  for (const board::Placement& piece : pieces) {
    if (!isPiece(piece.piece)) continue;
    auto& placed = reading.placed[Reading::index(piece.piece)];
    // Clearing the entry first lets the last listing of a piece decide, even when that one puts it
    // on the palette after an earlier one in the work area.
    placed.reset();
    if (!inWorkArea(piece)) continue;
    placed = piece;
    // The orientation is filled in before any edge is measured, so the steps below work on a
    // stored copy that has one.
    if (kindOf(piece.piece) == ControlKind::Edge && !placed->orientation)
      placed->orientation = board::Orientation::LeaningLeft;
  }

  std::vector<const board::Placement*> inOrderOfReading;
  // These pointers refer into reading.placed, which must not change from here on while they are in
  // use.
  for (const auto& placed : reading.placed)
    if (placed) inOrderOfReading.push_back(&*placed);
  std::sort(
      inOrderOfReading.begin(), inOrderOfReading.end(),
      [](const board::Placement* a, const board::Placement* b) { return readsBefore(*a, *b); });

  std::vector<const board::Placement*> nodes;
  std::vector<const board::Placement*> nodesAndSubtrees;
  for (const board::Placement* piece : inOrderOfReading) {
    // The size before the push is the index the piece is about to get, so the first piece has rank
    // 0. Palette pieces keep the initial 0 as well, so a rank means something for work-area pieces
    // alone.
    reading.rank[Reading::index(piece->piece)] = reading.workArea.size();
    reading.workArea.push_back(piece->piece);
    const ControlKind kind = kindOf(piece->piece);
    if (kind == ControlKind::Node) nodes.push_back(piece);
    if (kind == ControlKind::Node || kind == ControlKind::Subtree)
      nodesAndSubtrees.push_back(piece);
  }

  for (const board::Placement* piece : inOrderOfReading) {
    if (kindOf(piece->piece) != ControlKind::Edge) continue;
    EdgeReading edge{
        piece->piece,
        piece->orientation == board::Orientation::LeaningRight ? Side::Right : Side::Left,
        contact(upperEnd(*piece), nodes, std::nullopt, reach),
        {}};
    // The upper end has to be settled first, because the node it touches is excluded here;
    // otherwise an edge could make a node its own child.
    edge.lower = contact(lowerEnd(*piece), nodesAndSubtrees, edge.upper.touches, reach);
    tooDeep(edge.lower, nodesAndSubtrees);
    if (edge.joins()) {
      const ControlId parent = *edge.upper.touches;
      const ControlId child = *edge.lower.touches;
      // Each joint is stored twice, once from either piece, with the same edge and side. An edge
      // with a free end adds no link but is still recorded among the edges.
      reading.children[Reading::index(parent)].push_back({child, edge.edge, edge.side});
      reading.parents[Reading::index(child)].push_back({parent, edge.edge, edge.side});
    }
    reading.edges.push_back(edge);
  }

  for (const board::Placement* piece : inOrderOfReading) {
    if (kindOf(piece->piece) != ControlKind::HeightLabel) continue;
    // A label is measured from its corner to the place beside each node where a label belongs, not
    // to the node's box. It goes to the nearest node in tolerance, so it has one node at most,
    // while a node may gather several labels.
    const EdgeEnd beside = contact(
        cornerOf(*piece), nodes, std::nullopt,
        [](Spot at, const board::Placement& node) { return distance(at, labelPlaceOf(node)); });
    if (!beside.touches) continue;
    reading.labelOf[Reading::index(piece->piece)] = *beside.touches;
    reading.labels[Reading::index(*beside.touches)].push_back(piece->piece);
  }

  std::vector<std::pair<ControlId, std::size_t>> trees;
  // Roots can be found only after all links are in place. A tree's size counts its nodes and
  // triangles, without edges and labels, and a piece shared by two trees counts in both.
  for (const board::Placement* piece : nodesAndSubtrees)
    if (reading.parentsOf(piece->piece).empty())
      trees.emplace_back(piece->piece, reading.inOrder(piece->piece).size());
  // The first sort brings the largest tree to the front, with ties left in reading order; the
  // second puts the rest back into reading order. Sizes 1, 3, 5 become 5, 3, 1 and then 5, 1, 3.
  // The check for an empty list is needed because begin() + 1 must exist.
  std::stable_sort(trees.begin(), trees.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  if (!trees.empty())
    std::stable_sort(trees.begin() + 1, trees.end(), [&](const auto& a, const auto& b) {
      return reading.rank[Reading::index(a.first)] < reading.rank[Reading::index(b.first)];
    });
  for (const auto& [root, size] : trees) reading.roots.push_back(root);
  return reading;
}

}  // namespace avl::check
