// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/Placement.h"
#include "cases/Catalogue.h"
#include "check/Reading.h"

// Judging the arrangement read: is it one AVL tree made of the chosen case's pieces, in their
// order, balanced, and labelled with its heights? The first fault found is the verdict, in this
// order: one tree (something laid out, every joint touching, no piece with two parents or reached
// twice by one node, no node with two children on one side, nothing loose, one label a node, two
// children to every node, the case's nodes and triangles and no others), the order, the balance,
// the labels.

namespace avl::check {

enum class VerdictKind {
  Correct,
  Empty,            // nothing laid out in the work area
  EdgeNotTouching,  // an edge's end misses a piece by a little
  LoosePiece,       // a piece joined to nothing, or lying beside the tree
  TwoParents,       // a piece below two edges from two nodes
  TwoEdges,         // a piece below two edges from one node
  TwoChildren,      // a node with two children on one side
  TwoLabels,        // a node with two height labels
  MissingChild,     // a node without a left or a right child
  MissingPiece,     // a node or triangle of the chosen case is not in the tree
  ExtraPiece,       // a node or triangle in the tree that the chosen case does not have
  Order,            // the pieces' letterings read in order are not the case's
  Unbalanced,       // a node's two subtrees differ in height by more than one
  LabelMissing,     // a node without a height label
  LabelWrong,       // a height label that does not state its node's height
};

// The kind as a machine reads it: "correct", "edge-not-touching", ...
std::string_view kindName(VerdictKind kind);

// A case that cannot be finished with its own pieces: its higher subtree is one triangle, which
// a refined case opens up.
struct OpenFirst {
  ControlId subtree;                          // the triangle to open up, as it lies in the tree
  std::vector<std::string_view> refinements;  // the captions of the cases that open it
};

struct Verdict {
  VerdictKind kind = VerdictKind::Correct;
  // The pieces the verdict names, for a host to mark: the faulty ones first.
  std::vector<ControlId> pieces;
  // What the verdict says, in the board's language.
  std::string message;
  // The arrangement as read.
  Reading reading;
  // The case judged against; none when no case was chosen.
  const cases::Case* chosen = nullptr;
  // The height of the tree read, counted from h, once every node in it has two children.
  std::optional<int> height;
  // The height of the chosen case's own tree.
  std::optional<int> heightBefore;
  std::optional<OpenFirst> openFirst;

  bool correct() const { return kind == VerdictKind::Correct; }
};

// Judges the arrangement. `chosen` is the case the student started from; without one, the
// check judges everything but the order and the pieces that belong.
Verdict judge(std::span<const board::Placement> pieces, const cases::Case* chosen);
Verdict judge(Reading reading, const cases::Case* chosen);

// What a case's own layout shows, read as the check reads every arrangement.
struct CaseFacts {
  std::vector<std::string_view> order;  // the letterings of its nodes and triangles in order
  int height = 0;                       // of its tree, from h
  bool finishable = false;              // some balanced tree keeps its pieces in their order
  // For one that is not: the triangle to open up first (as the case lays it out) and the cases
  // that open it.
  std::optional<OpenFirst> openFirst;
};

const CaseFacts& factsOf(const cases::Case& chosen);

// The height of the tree below a node or triangle, counted from h, when every node in it has two
// children.
std::optional<int> heightBelow(const Reading& reading, ControlId root);

}  // namespace avl::check
