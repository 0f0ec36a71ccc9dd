// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for watching the board while the case commands lay it out: finding pieces and menu
// items on the real form, running handlers, telling what a piece shows from its pixels, stirring
// the board up the way a user would, and reading the tree that a layout draws from the pieces'
// key points. Compiled once, in the case tests' support library.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/TForm1.h"
#include "art/PictureId.h"
#include "board/Board.h"
#include "board/HomeLayout.h"
#include "board/StoredDescription.h"
#include "cases/Catalogue.h"
#include "cases/MenuTree.h"
#include "support/BoardState.h"

namespace avl::cases::test {

using app::TForm1;
using art::PictureId;
using board::ControlId;
using board::Orientation;
using board::Placement;
using platform::TControl;
using platform::TImage;
using platform::TMenuItem;
using testing::BoardState;
using testing::boardState;
using testing::changedControls;
using testing::ControlState;
using testing::differences;

// ---------------------------------------------------------------------------------------------
// Pieces, items and handlers on the form

std::string_view nameOf(ControlId id);

ControlId idNamed(std::string_view name);

TImage& pieceNamed(const TForm1& form, std::string_view name);

// The 26 pieces, in the order in which the home layout puts them.
std::vector<TImage*> allPieces(const TForm1& form);

const Placement& homeOf(ControlId id);

bool isEdge(ControlId id);

TMenuItem& itemNamed(const TForm1& form, std::string_view name);

// Chooses a command as the user does: a click on its menu item.
void choose(TForm1& form, std::string_view itemName);

// The caption's command in the catalogue.
const Case& caseCaptioned(std::string_view caption);

void chooseCaption(TForm1& form, std::string_view caption);

// Runs the handler that the form publishes under the item's name and "Click" directly, the way
// its item would, with the item as Sender.
void runHandler(TForm1& form, std::string_view itemName);

// ---------------------------------------------------------------------------------------------
// What a piece shows

// Which of the twelve pictures the piece's pixels are; none if they are none of them.
std::optional<PictureId> shownPicture(const TImage& piece);

std::string shownName(const TImage& piece);

bool showsNode(const TImage& p);
bool showsLabel(const TImage& p);
bool showsSubtree(const TImage& p);
bool showsEdge(const TImage& p);

// The letter on a node box: 'x', 'y' or 'z'.
char nodeLetter(const TImage& node);

// The lettering of a height label or a triangle as k in "h-k" ("h" is 0); -1 for anything else.
int heightBelowH(const TImage& piece);

// ---------------------------------------------------------------------------------------------
// Stirring the board up

// What a user might have done before choosing a command: every piece dragged somewhere odd, some
// far off and at negative coordinates, and edges turned over with the right and middle buttons.
void scramble(TForm1& form);

// ---------------------------------------------------------------------------------------------
// Key points and the tree that a layout draws

struct KeyPoint {
  double x = 0;
  double y = 0;
};

std::ostream& operator<<(std::ostream& os, const KeyPoint& p);

KeyPoint offset(const TImage& p, double dx, double dy);

// Node boxes: the frame's corners. Its outer sides run along column 1, column 48, row 1 and
// row 49 of the picture.
KeyPoint lowerLeftCorner(const TImage& node);
KeyPoint lowerRightCorner(const TImage& node);
KeyPoint upperLeftCorner(const TImage& node);
KeyPoint upperRightCorner(const TImage& node);

// Edges: the centres of the stick's round ends, by what the edge shows.
bool showsLeaningLeft(const TImage& edge);
KeyPoint upperEnd(const TImage& edge);
KeyPoint lowerEnd(const TImage& edge);

// Triangles: the tip in the top row of the figure.
std::optional<KeyPoint> tip(const TImage& subtree);

// The point where an edge's lower end meets the child: a triangle's tip, or the near upper
// corner of a node's box (upper right for a left child, upper left for a right child).
KeyPoint childPoint(const TImage& child, bool leftChild);

// How far apart two points are, the larger of the horizontal and the vertical distance.
double apart(KeyPoint a, KeyPoint b);

// One edge of a layout with the pieces it joins, each found as the one whose key point lies
// nearest to the edge's end: the parent among the nodes above, the child among the nodes and
// triangles below.
struct Join {
  const TImage* edge = nullptr;
  const TImage* parent = nullptr;
  const TImage* child = nullptr;
  bool leansLeft = true;
  KeyPoint upper, parentCorner, lower, childKey;
};

// The pieces right of the divider: what the chosen case has laid out.
std::vector<const TImage*> placedPieces(const TForm1& form);

struct ShownNode {
  const TImage* node = nullptr;
  const TImage* label = nullptr;  // the height label at the node's level, just right of it
  const Join* left = nullptr;     // the edge that leans left from it
  const Join* right = nullptr;    // the edge that leans right from it
};

// The tree that the pieces on the work area draw.
struct ShownTree {
  std::vector<const TImage*> placed;
  std::vector<Join> joins;
  std::vector<ShownNode> nodes;  // the root first, then by level

  const ShownNode* node(char letter) const {
    for (const ShownNode& n : nodes)
      if (nodeLetter(*n.node) == letter) return &n;
    return nullptr;
  }
  const ShownNode* nodeOf(const TImage* piece) const {
    for (const ShownNode& n : nodes)
      if (n.node == piece) return &n;
    return nullptr;
  }
};

ShownTree readTree(const TForm1& form);

// A side of a shown node as the lettering tells it: a triangle "h-k", or a node with its label.
struct Side {
  char node = 0;  // 0 for a triangle
  int heightBelowH = -1;
  friend bool operator==(const Side&, const Side&) = default;
};

std::ostream& operator<<(std::ostream& os, const Side& s);

Side sideOf(const ShownTree& tree, const Join* join);

// Parameterised tests are named after the case's item.
std::string itemOf(const ::testing::TestParamInfo<Case>& param);

}  // namespace avl::cases::test

namespace avl::cases {
void PrintTo(const Case& c, std::ostream* os);
}  // namespace avl::cases
