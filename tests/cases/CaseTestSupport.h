// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for watching the board while the case commands lay it out: finding pieces, menu items
// and handlers on the real form, telling what a piece shows from its pixels, stirring the board
// up the way a user would, taking snapshots, and reading the tree that a layout draws from the
// pieces' key points.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Unit1.h"
#include "art/Bmp.h"
#include "art/PictureId.h"
#include "art/StoredPictures.h"
#include "board/Board.h"
#include "board/HomeLayout.h"
#include "board/StoredDescription.h"
#include "cases/CaseTables.h"
#include "cases/MenuTree.h"

namespace avl::cases::test {

using app::TForm1;
using art::PictureId;
using board::ControlId;
using board::Orientation;
using board::Placement;
using platform::TControl;
using platform::TImage;
using platform::TMenuItem;

// ---------------------------------------------------------------------------------------------
// Pieces, items and handlers on the form

inline std::string_view nameOf(ControlId id) {
  return board::storedControl(id).name;
}

inline ControlId idNamed(std::string_view name) {
  for (const board::StoredControl& stored : board::storedControls())
    if (stored.name == name) return stored.id;
  ADD_FAILURE() << "no control named " << name;
  return ControlId::Shape1;
}

inline TImage& pieceNamed(const TForm1& form, std::string_view name) {
  auto* found = dynamic_cast<TImage*>(form.FindComponent(name));
  if (!found) {
    ADD_FAILURE() << "no picture control named " << name;
    return *form.Knotenx;
  }
  return *found;
}

// The 26 pieces, in the order in which the home layout puts them.
inline std::vector<TImage*> allPieces(const TForm1& form) {
  std::vector<TImage*> pieces;
  for (const Placement& home : board::kHomeLayout)
    pieces.push_back(&board::image(form, home.piece));
  return pieces;
}

inline const Placement& homeOf(ControlId id) {
  for (const Placement& home : board::kHomeLayout)
    if (home.piece == id) return home;
  ADD_FAILURE() << nameOf(id) << " has no home";
  return board::kHomeLayout.front();
}

inline bool isEdge(ControlId id) {
  return board::storedControl(id).kind == board::ControlKind::Edge;
}

inline TMenuItem& itemNamed(const TForm1& form, std::string_view name) {
  auto* found = dynamic_cast<TMenuItem*>(form.FindComponent(name));
  if (!found) {
    ADD_FAILURE() << "no menu item named " << name;
    return *form.MI_Grundstellung;
  }
  return *found;
}

// Chooses a command as the user does: a click on its menu item.
inline void choose(TForm1& form, std::string_view itemName) {
  itemNamed(form, itemName).Click();
}

// The caption's command in the catalogue.
inline const Case& caseCaptioned(std::string_view caption) {
  for (const Case& c : kCatalogue)
    if (c.caption == caption) return c;
  ADD_FAILURE() << "no case captioned " << caption;
  return kCatalogue.front();
}

inline void chooseCaption(TForm1& form, std::string_view caption) {
  choose(form, caseCaptioned(caption).item);
}

// The handlers that the form publishes for its menu commands, by name.
using CommandHandler = void (TForm1::*)(platform::TObject*);
inline const std::map<std::string_view, CommandHandler>& commandHandlers() {
  static const std::map<std::string_view, CommandHandler> handlers{
      {"Balance01Click", &TForm1::Balance01Click},
      {"Balance11Click", &TForm1::Balance11Click},
      {"Balance12Click", &TForm1::Balance12Click},
      {"Fall41Click", &TForm1::Fall41Click},
      {"Fall411Click", &TForm1::Fall411Click},
      {"Fall421Click", &TForm1::Fall421Click},
      {"Fall432Click", &TForm1::Fall432Click},
      {"Fall4311Click", &TForm1::Fall4311Click},
      {"Fall4321Click", &TForm1::Fall4321Click},
      {"Fall4331Click", &TForm1::Fall4331Click},
      {"MI_GrundstellungClick", &TForm1::MI_GrundstellungClick},
      {"FAll51Click", &TForm1::FAll51Click},
      {"Fall511Click", &TForm1::Fall511Click},
      {"Fall521Click", &TForm1::Fall521Click},
      {"Fall532Click", &TForm1::Fall532Click},
      {"Fall5311Click", &TForm1::Fall5311Click},
      {"Fall5321Click", &TForm1::Fall5321Click},
      {"Fall5331Click", &TForm1::Fall5331Click},
  };
  return handlers;
}

// Runs a command's handler directly, the way its item would, with the item as Sender.
inline void runHandler(TForm1& form, std::string_view itemName) {
  const std::string handlerName = std::string(itemName) + "Click";
  const auto found = commandHandlers().find(handlerName);
  if (found == commandHandlers().end()) {
    ADD_FAILURE() << "the form publishes no handler " << handlerName;
    return;
  }
  (form.*(found->second))(&itemNamed(form, itemName));
}

// ---------------------------------------------------------------------------------------------
// What a piece shows

inline const platform::Bitmap& carriedPicture(PictureId id) {
  static const auto decoded = [] {
    std::array<platform::Bitmap, art::kAllPictures.size()> all;
    for (const PictureId picture : art::kAllPictures) {
      auto bitmap = art::decodeBmp(art::storedBmp(picture));
      if (bitmap) all[static_cast<std::size_t>(picture)] = std::move(*bitmap);
    }
    return all;
  }();
  return decoded[static_cast<std::size_t>(id)];
}

// Which of the twelve pictures the piece's pixels are; none if they are none of them.
inline std::optional<PictureId> shownPicture(const TImage& piece) {
  const platform::Bitmap& pixels = piece.Picture().bitmap();
  for (const PictureId id : art::kAllPictures)
    if (!pixels.empty() && pixels == carriedPicture(id)) return id;
  return std::nullopt;
}

inline std::string shownName(const TImage& piece) {
  const auto shown = shownPicture(piece);
  return shown ? std::string(art::pictureName(*shown)) : std::string("(unknown picture)");
}

inline bool showsNode(const TImage& p) {
  const auto s = shownPicture(p);
  return s == PictureId::node_x || s == PictureId::node_y || s == PictureId::node_z;
}
inline bool showsLabel(const TImage& p) {
  const auto s = shownPicture(p);
  return s == PictureId::label_h || s == PictureId::label_h1 || s == PictureId::label_h2;
}
inline bool showsSubtree(const TImage& p) {
  const auto s = shownPicture(p);
  return s == PictureId::tree_h1 || s == PictureId::tree_h2 || s == PictureId::tree_h3 ||
         s == PictureId::tree_h4;
}
inline bool showsEdge(const TImage& p) {
  const auto s = shownPicture(p);
  return s == PictureId::edge_left || s == PictureId::edge_right;
}

// The letter on a node box: 'x', 'y' or 'z'.
inline char nodeLetter(const TImage& node) {
  switch (shownPicture(node).value_or(PictureId::edge_left)) {
    case PictureId::node_x:
      return 'x';
    case PictureId::node_y:
      return 'y';
    case PictureId::node_z:
      return 'z';
    default:
      return '?';
  }
}

// The lettering of a height label or a triangle as k in "h-k" ("h" is 0); -1 for anything else.
inline int heightBelowH(const TImage& piece) {
  switch (shownPicture(piece).value_or(PictureId::node_x)) {
    case PictureId::label_h:
      return 0;
    case PictureId::label_h1:
    case PictureId::tree_h1:
      return 1;
    case PictureId::label_h2:
    case PictureId::tree_h2:
      return 2;
    case PictureId::tree_h3:
      return 3;
    case PictureId::tree_h4:
      return 4;
    default:
      return -1;
  }
}

// ---------------------------------------------------------------------------------------------
// Stirring the board up and taking snapshots

// What a user might have done before choosing a command: every piece dragged somewhere odd, some
// far off and at negative coordinates, and edges turned over with the right and middle buttons.
inline void scramble(TForm1& form) {
  int i = 0;
  for (TImage* p : allPieces(form)) {
    const int left = (i % 3 == 0 ? -1 : 1) * (97 * i + 13);
    const int top = (i % 2 == 0 ? -1 : 1) * (61 * i + 7);
    board::placePiece(*p, left, top);
    ++i;
  }
  board::placePiece(*form.holz2, 350, 160);  // on a place that cases give to triangles
  board::placePiece(*form.baumh_4_2, 640, 460);
  for (TImage* edge : {form.holz1, form.holz3, form.holz5, form.holz6})
    form.holz8MouseDown(edge, platform::TMouseButton::mbRight, 0, 0, 0);
  form.holz8MouseDown(form.holz4, platform::TMouseButton::mbMiddle, 0, 0, 0);
}

// Everything a control shows: position, size, Tag, visibility and, for a picture control, the
// picture's pixels.
struct ControlState {
  std::string name;
  platform::Rect bounds;
  int tag = 0;
  bool visible = true;
  std::optional<platform::TPicture> picture;
};

inline bool sameLook(const ControlState& a, const ControlState& b) {
  return a.name == b.name && a.bounds == b.bounds && a.tag == b.tag && a.visible == b.visible &&
         a.picture.has_value() == b.picture.has_value() && (!a.picture || *a.picture == *b.picture);
}

inline std::string describe(const ControlState& s) {
  std::ostringstream os;
  os << s.name << " at (" << s.bounds.left << "," << s.bounds.top << ") " << s.bounds.width << "x"
     << s.bounds.height << " Tag " << s.tag << (s.visible ? "" : " hidden");
  return os.str();
}

// The whole board: every control in stacking order.
using Snapshot = std::vector<ControlState>;

inline Snapshot snapshot(const TForm1& form) {
  Snapshot shot;
  for (const TControl* c : form.Controls()) {
    ControlState state{c->Name, c->BoundsRect(), c->Tag, c->Visible, std::nullopt};
    if (const auto* image = dynamic_cast<const TImage*>(c)) state.picture = image->Picture();
    shot.push_back(std::move(state));
  }
  return shot;
}

// The names of the controls that look different in the two snapshots.
inline std::set<std::string> changedControls(const Snapshot& before, const Snapshot& after) {
  std::set<std::string> changed;
  EXPECT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i)
    if (!sameLook(before[i], after[i])) changed.insert(after[i].name);
  return changed;
}

// A readable list of what differs, empty when the two boards look alike.
inline std::string differences(const Snapshot& actual, const Snapshot& expected) {
  std::ostringstream os;
  if (actual.size() != expected.size()) os << actual.size() << " controls, not " << expected.size();
  for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
    if (!sameLook(actual[i], expected[i])) {
      os << "\n  " << describe(actual[i]) << ", expected " << describe(expected[i]);
      if (actual[i].picture && expected[i].picture && !(*actual[i].picture == *expected[i].picture))
        os << " (picture differs)";
    }
  return os.str();
}

// ---------------------------------------------------------------------------------------------
// Key points and the tree that a layout draws

struct KeyPoint {
  double x = 0;
  double y = 0;
};

inline std::ostream& operator<<(std::ostream& os, const KeyPoint& p) {
  return os << "(" << p.x << "," << p.y << ")";
}

inline KeyPoint offset(const TImage& p, double dx, double dy) {
  return {p.Left() + dx, p.Top() + dy};
}

// Node boxes: the frame's corners. Its outer sides run along column 1, column 48, row 1 and
// row 49 of the picture.
inline KeyPoint lowerLeftCorner(const TImage& node) {
  return offset(node, 1, 49);
}
inline KeyPoint lowerRightCorner(const TImage& node) {
  return offset(node, 48, 49);
}
inline KeyPoint upperLeftCorner(const TImage& node) {
  return offset(node, 1, 1);
}
inline KeyPoint upperRightCorner(const TImage& node) {
  return offset(node, 48, 1);
}

// Edges: the centres of the stick's round ends, by what the edge shows.
inline bool showsLeaningLeft(const TImage& edge) {
  return shownPicture(edge) == PictureId::edge_left;
}
inline KeyPoint upperEnd(const TImage& edge) {
  return showsLeaningLeft(edge) ? offset(edge, 97, 4) : offset(edge, 5, 4);
}
inline KeyPoint lowerEnd(const TImage& edge) {
  return showsLeaningLeft(edge) ? offset(edge, 2, 94) : offset(edge, 100, 94);
}

// Triangles: the tip in the top row of the figure.
inline std::optional<KeyPoint> tip(const TImage& subtree) {
  switch (shownPicture(subtree).value_or(PictureId::node_x)) {
    case PictureId::tree_h1:
      return offset(subtree, 47, 0);
    case PictureId::tree_h2:
      return offset(subtree, 41.5, 0);
    case PictureId::tree_h3:
      return offset(subtree, 34, 2);
    case PictureId::tree_h4:
      return offset(subtree, 30, 0);
    default:
      return std::nullopt;
  }
}

// The point where an edge's lower end meets the child: a triangle's tip, or the near upper
// corner of a node's box (upper right for a left child, upper left for a right child).
inline KeyPoint childPoint(const TImage& child, bool leftChild) {
  if (showsNode(child)) return leftChild ? upperRightCorner(child) : upperLeftCorner(child);
  return tip(child).value_or(KeyPoint{1e9, 1e9});
}

// How far apart two points are, the larger of the horizontal and the vertical distance.
inline double apart(KeyPoint a, KeyPoint b) {
  return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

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
inline std::vector<const TImage*> placedPieces(const TForm1& form) {
  std::vector<const TImage*> placed;
  for (const TImage* p : allPieces(form))
    if (p->Left() > form.Shape1->Left()) placed.push_back(p);
  return placed;
}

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

inline ShownTree readTree(const TForm1& form) {
  ShownTree tree;
  tree.placed = placedPieces(form);
  std::vector<const TImage*> nodes;
  std::vector<const TImage*> labels;
  for (const TImage* p : tree.placed) {
    if (showsNode(*p)) nodes.push_back(p);
    if (showsLabel(*p)) labels.push_back(p);
  }
  for (const TImage* edge : tree.placed) {
    if (!showsEdge(*edge)) continue;
    Join join;
    join.edge = edge;
    join.leansLeft = showsLeaningLeft(*edge);
    join.upper = upperEnd(*edge);
    join.lower = lowerEnd(*edge);
    double best = 1e18;
    for (const TImage* node : nodes) {
      if (node->Top() >= edge->Top()) continue;
      const KeyPoint corner = join.leansLeft ? lowerLeftCorner(*node) : lowerRightCorner(*node);
      if (apart(corner, join.upper) < best) {
        best = apart(corner, join.upper);
        join.parent = node;
        join.parentCorner = corner;
      }
    }
    best = 1e18;
    for (const TImage* child : tree.placed) {
      if (!(showsNode(*child) || showsSubtree(*child)) || child->Top() <= edge->Top()) continue;
      const KeyPoint key = childPoint(*child, join.leansLeft);
      if (apart(key, join.lower) < best) {
        best = apart(key, join.lower);
        join.child = child;
        join.childKey = key;
      }
    }
    tree.joins.push_back(join);
  }
  std::sort(nodes.begin(), nodes.end(), [](const TImage* a, const TImage* b) {
    return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
  });
  for (const TImage* node : nodes) {
    ShownNode shown;
    shown.node = node;
    for (const TImage* label : labels)
      if (label->Top() == node->Top() && label->Left() == node->Left() + 50) shown.label = label;
    for (const Join& join : tree.joins)
      if (join.parent == node) (join.leansLeft ? shown.left : shown.right) = &join;
    tree.nodes.push_back(shown);
  }
  return tree;
}

// A side of a shown node as the lettering tells it: a triangle "h-k", or a node with its label.
struct Side {
  char node = 0;  // 0 for a triangle
  int heightBelowH = -1;
  friend bool operator==(const Side&, const Side&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Side& s) {
  if (s.node) os << s.node << " ";
  return os << "h-" << s.heightBelowH;
}

inline Side sideOf(const ShownTree& tree, const Join* join) {
  if (!join || !join->child) return {};
  if (const ShownNode* child = tree.nodeOf(join->child))
    return {nodeLetter(*child->node), child->label ? heightBelowH(*child->label) : -1};
  return {0, heightBelowH(*join->child)};
}

// Parameterised tests are named after the case's item.
inline std::string itemOf(const ::testing::TestParamInfo<Case>& param) {
  return std::string(param.param.item);
}

}  // namespace avl::cases::test

namespace avl::cases {
inline void PrintTo(const Case& c, std::ostream* os) {
  *os << '"' << c.caption << "\" (" << c.item << ")";
}
}  // namespace avl::cases
