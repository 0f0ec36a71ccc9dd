// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseTestSupport.h"

#include <cstdlib>
#include <sstream>

#include "app/Published.h"
#include "support/CarriedPictures.h"

namespace avl::cases::test {

std::string_view nameOf(ControlId id) {
  return board::storedControl(id).name;
}

ControlId idNamed(std::string_view name) {
  for (const board::StoredControl& stored : board::storedControls())
    if (stored.name == name) return stored.id;
  ADD_FAILURE() << "no control named " << name;
  return ControlId::Shape1;
}

TImage& pieceNamed(const TForm1& form, std::string_view name) {
  auto* found = dynamic_cast<TImage*>(form.FindComponent(name));
  if (!found) {
    ADD_FAILURE() << "no picture control named " << name;
    return *form.Knotenx;
  }
  return *found;
}

std::vector<TImage*> allPieces(const TForm1& form) {
  std::vector<TImage*> pieces;
  for (const Placement& home : board::kHomeLayout)
    pieces.push_back(&board::image(form, home.piece));
  return pieces;
}

const Placement& homeOf(ControlId id) {
  for (const Placement& home : board::kHomeLayout)
    if (home.piece == id) return home;
  ADD_FAILURE() << nameOf(id) << " has no home";
  return board::kHomeLayout.front();
}

bool isEdge(ControlId id) {
  return board::storedControl(id).kind == board::ControlKind::Edge;
}

TMenuItem& itemNamed(const TForm1& form, std::string_view name) {
  auto* found = dynamic_cast<TMenuItem*>(form.FindComponent(name));
  if (!found) {
    ADD_FAILURE() << "no menu item named " << name;
    return *form.MI_Grundstellung;
  }
  return *found;
}

void choose(TForm1& form, std::string_view itemName) {
  itemNamed(form, itemName).Click();
}

const Case& caseCaptioned(std::string_view caption) {
  for (const Case& c : kCatalogue)
    if (c.caption == caption) return c;
  ADD_FAILURE() << "no case captioned " << caption;
  return kCatalogue.front();
}

void chooseCaption(TForm1& form, std::string_view caption) {
  choose(form, caseCaptioned(caption).item);
}

void runHandler(TForm1& form, std::string_view itemName) {
  const std::string handlerName = std::string(itemName) + "Click";
  if (const platform::TNotifyEvent handler = form.menuHandler(handlerName))
    return handler(&itemNamed(form, itemName));
  ADD_FAILURE() << "the form binds no handler " << handlerName;
}

std::optional<PictureId> shownPicture(const TImage& piece) {
  return art::pictureOf(piece.Picture().bitmap());
}

std::string shownName(const TImage& piece) {
  const auto shown = shownPicture(piece);
  return shown ? std::string(art::pictureName(*shown)) : std::string("(unknown picture)");
}

bool showsNode(const TImage& p) {
  const auto s = shownPicture(p);
  return s == PictureId::node_x || s == PictureId::node_y || s == PictureId::node_z;
}

bool showsLabel(const TImage& p) {
  const auto s = shownPicture(p);
  return s == PictureId::label_h || s == PictureId::label_h1 || s == PictureId::label_h2;
}

bool showsSubtree(const TImage& p) {
  const auto s = shownPicture(p);
  return s == PictureId::tree_h1 || s == PictureId::tree_h2 || s == PictureId::tree_h3 ||
         s == PictureId::tree_h4;
}

bool showsEdge(const TImage& p) {
  const auto s = shownPicture(p);
  return s == PictureId::edge_left || s == PictureId::edge_right;
}

char nodeLetter(const TImage& node) {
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

int heightBelowH(const TImage& piece) {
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

void scramble(TForm1& form) {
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

std::ostream& operator<<(std::ostream& os, const KeyPoint& p) {
  return os << "(" << p.x << "," << p.y << ")";
}

KeyPoint offset(const TImage& p, double dx, double dy) {
  return {p.Left() + dx, p.Top() + dy};
}

KeyPoint lowerLeftCorner(const TImage& node) {
  return offset(node, 1, 49);
}

KeyPoint lowerRightCorner(const TImage& node) {
  return offset(node, 48, 49);
}

KeyPoint upperLeftCorner(const TImage& node) {
  return offset(node, 1, 1);
}

KeyPoint upperRightCorner(const TImage& node) {
  return offset(node, 48, 1);
}

bool showsLeaningLeft(const TImage& edge) {
  return shownPicture(edge) == PictureId::edge_left;
}

KeyPoint upperEnd(const TImage& edge) {
  return showsLeaningLeft(edge) ? offset(edge, 97, 4) : offset(edge, 5, 4);
}

KeyPoint lowerEnd(const TImage& edge) {
  return showsLeaningLeft(edge) ? offset(edge, 2, 94) : offset(edge, 100, 94);
}

std::optional<KeyPoint> tip(const TImage& subtree) {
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

KeyPoint childPoint(const TImage& child, bool leftChild) {
  if (showsNode(child)) return leftChild ? upperRightCorner(child) : upperLeftCorner(child);
  return tip(child).value_or(KeyPoint{1e9, 1e9});
}

double apart(KeyPoint a, KeyPoint b) {
  return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

std::vector<const TImage*> placedPieces(const TForm1& form) {
  std::vector<const TImage*> placed;
  for (const TImage* p : allPieces(form))
    if (p->Left() > form.Shape1->Left()) placed.push_back(p);
  return placed;
}

ShownTree readTree(const TForm1& form) {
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

std::ostream& operator<<(std::ostream& os, const Side& s) {
  if (s.node) os << s.node << " ";
  return os << "h-" << s.heightBelowH;
}

Side sideOf(const ShownTree& tree, const Join* join) {
  if (!join || !join->child) return {};
  if (const ShownNode* child = tree.nodeOf(join->child))
    return {nodeLetter(*child->node), child->label ? heightBelowH(*child->label) : -1};
  return {0, heightBelowH(*join->child)};
}

std::string itemOf(const ::testing::TestParamInfo<Case>& param) {
  return std::string(param.param.item);
}

}  // namespace avl::cases::test

namespace avl::cases {

void PrintTo(const Case& c, std::ostream* os) {
  *os << '"' << c.caption << "\" (" << c.item << ")";
}

}  // namespace avl::cases
