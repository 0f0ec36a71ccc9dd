// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/Judging.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "cases/MenuTree.h"
#include "check/Names.h"
#include "check/Pieces.h"
#include "text/Translation.h"

namespace avl::check {

namespace {

using text::fill;
using text::tr;

// Rounds up, so that a distance just over a limit is not told as the limit itself: 16.01 pixels
// reads as 17 where 16 are allowed.
std::string number(double value) {
  return std::to_string(static_cast<long long>(std::ceil(value)));
}

std::vector<std::string> namesOf(const Reading& reading, const std::vector<ControlId>& pieces) {
  std::vector<std::string> names;
  for (const ControlId id : pieces) names.push_back(pieceName(reading, id));
  return names;
}

// The heights of the balanced trees that keep the nodes and triangles `order[first..last]` in
// their order: triangles stand at even places, nodes at odd ones.
std::set<int> balancedHeights(const std::vector<ControlId>& order, std::size_t first,
                              std::size_t last) {
  // A single piece is a tree only if it is a triangle, for a node needs something on both sides.
  if (first == last) {
    if (kindOf(order[first]) != ControlKind::Subtree) return {};
    return {heightOf(order[first])};
  }
  std::set<int> heights;
  // Each node in the range is tried as the root, with the pieces before it on the left and those
  // after it on the right. Triangles of heights 1, 1, 2 give only {3}: the first node as root
  // would have 1 against 3, the second has 2 against 2.
  for (std::size_t root = first + 1; root < last; root += 2) {
    if (kindOf(order[root]) != ControlKind::Node) return {};
    for (const int left : balancedHeights(order, first, root - 1))
      for (const int right : balancedHeights(order, root + 1, last))
        if (std::abs(left - right) <= 1) heights.insert(1 + std::max(left, right));
  }
  return heights;
}

// The case's own layout goes through the same reading as a board laid by hand, so both are
// described in the same terms.
CaseFacts readFacts(const cases::Case& chosen) {
  CaseFacts facts;
  const Reading reading = readArrangement(chosen.table);
  // Without a root the facts keep their defaults; the lines below need one.
  if (reading.roots.empty()) return facts;
  const ControlId root = reading.roots.front();
  const std::vector<ControlId> order = reading.inOrder(root);
  for (const ControlId id : order) facts.order.push_back(lettering(id));
  facts.height = heightBelow(reading, root).value_or(0);
  // The odd count is tested first, which also keeps the subtraction from wrapping round on an
  // empty order.
  facts.finishable = order.size() % 2 == 1 && !balancedHeights(order, 0, order.size() - 1).empty();
  if (facts.finishable) return facts;

  // Down from the root, always to the higher side: where that ends in a triangle, the triangle
  // hides the nodes a rotation would need.
  ControlId at = root;
  // Leaving the loop at a node, because a child or height is missing or both sides are equally
  // high, means there is no single triangle to open, and the check after it returns without one.
  while (kindOf(at) == ControlKind::Node) {
    const auto left = reading.child(at, Side::Left);
    const auto right = reading.child(at, Side::Right);
    if (!left || !right) break;
    const auto leftHeight = heightBelow(reading, *left);
    const auto rightHeight = heightBelow(reading, *right);
    if (!leftHeight || !rightHeight || *leftHeight == *rightHeight) break;
    // With a left side of height 3 and a right side of height 1 the walk goes left.
    at = *leftHeight > *rightHeight ? *left : *right;
  }
  if (kindOf(at) != ControlKind::Subtree) return facts;
  OpenFirst open{at, {}};
  for (const cases::Case* refining : cases::refinementsOf(chosen))
    open.refinements.push_back(refining->caption);
  facts.openFirst = open;
  return facts;
}

// The pieces that stand on the wrong side of a node, each with that node and the side it belongs
// on. For every node and every lettering, the count of copies left of the node is compared with
// the case's; the surplus on one side are the copies there nearest to the node.
struct Misplaced {
  // The piece that is out of place, not the node it is compared with.
  ControlId piece;
  ControlId node;
  bool belongsLeft;
};

// Both lists run from left to right. With A x B y C wanted and B x A y C laid, x has no A on its
// left where the case has one, and one B where the case has none: A is told as belonging left of x
// and B as belonging right of it.
std::vector<Misplaced> misplacedPieces(const std::vector<ControlId>& current,
                                       const std::vector<std::string_view>& wanted) {
  std::vector<Misplaced> found;
  // A piece is reported once, against the first node that shows it to be misplaced, even if later
  // nodes would show it too.
  const auto known = [&](ControlId piece) {
    return std::any_of(found.begin(), found.end(),
                       [&](const Misplaced& m) { return m.piece == piece; });
  };
  for (std::size_t at = 0; at < current.size(); ++at) {
    const ControlId node = current[at];
    if (kindOf(node) != ControlKind::Node) continue;
    const auto wantedAt = std::find(wanted.begin(), wanted.end(), lettering(node));
    // A node whose lettering the case lacks has no place to compare with.
    if (wantedAt == wanted.end()) continue;
    std::set<std::string_view> letterings;
    for (const ControlId id : current) letterings.insert(lettering(id));
    for (const std::string_view text : letterings) {
      // Counting copies, not comparing single pieces, lets pieces with the same lettering stand in
      // for one another.
      const auto shouldBeLeft = std::count(wanted.begin(), wantedAt, text);
      const auto isLeft =
          std::count_if(current.begin(), current.begin() + static_cast<std::ptrdiff_t>(at),
                        [&](ControlId id) { return lettering(id) == text; });
      if (isLeft < shouldBeLeft) {
        // The missing copies must stand to the right, and the search from the node outwards picks
        // the nearest. A copy that is already reported still uses up one of the surplus, or a
        // farther copy would be blamed in its place.
        auto surplus = shouldBeLeft - isLeft;
        for (std::size_t i = at + 1; i < current.size() && surplus > 0; ++i)
          if (lettering(current[i]) == text) {
            if (!known(current[i])) found.push_back({current[i], node, true});
            --surplus;
          }
      } else if (isLeft > shouldBeLeft) {
        auto surplus = isLeft - shouldBeLeft;
        // The test before the decrement starts the search at the piece just left of the node and
        // ends it at index 0 without the unsigned index wrapping.
        for (std::size_t i = at; i-- > 0 && surplus > 0;)
          if (lettering(current[i]) == text) {
            if (!known(current[i])) found.push_back({current[i], node, false});
            --surplus;
          }
      }
    }
  }
  // Told in the order in which they stand.
  std::sort(found.begin(), found.end(), [&](const Misplaced& a, const Misplaced& b) {
    return std::find(current.begin(), current.end(), a.piece) <
           std::find(current.begin(), current.end(), b.piece);
  });
  return found;
}

// The difference is the old height minus the new, so a positive one means the tree got lower: 4
// before and 3 now gives 1. Differences of one have texts of their own, because their wording
// carries no number.
std::string correctMessage(int height, std::optional<int> before) {
  const std::string now = heightText(height);
  // Without a chosen case there is no earlier height to compare with.
  if (!before) return fill(tr("Richtig: ein AVL-Baum der Höhe {0}"), {now});
  const int lower = *before - height;
  if (lower == 0) return fill(tr("Richtig: ein AVL-Baum der Höhe {0}, so hoch wie vorher"), {now});
  if (lower == 1)
    return fill(tr("Richtig: ein AVL-Baum der Höhe {0}, eins niedriger als vorher"), {now});
  if (lower == -1)
    return fill(tr("Richtig: ein AVL-Baum der Höhe {0}, eins höher als vorher"), {now});
  if (lower > 0)
    return fill(tr("Richtig: ein AVL-Baum der Höhe {0}, {1} niedriger als vorher"),
                {now, std::to_string(lower)});
  return fill(tr("Richtig: ein AVL-Baum der Höhe {0}, {1} höher als vorher"),
              {now, std::to_string(-lower)});
}

// Runs the checks on one verdict. Each check returns true once it has recorded a fault, and the
// caller stops there; later checks rely on what earlier ones have ruled out, so they cannot be
// reordered freely.
class Judge {
 public:
  // The reading is held by reference inside the verdict, so it must be in place before the judge
  // is made, and the verdict must outlive the judge.
  explicit Judge(Verdict& verdict) : v_(verdict), r_(verdict.reading) {}

  // Each step finds the first fault of its kind and writes it into the verdict.
  bool empty();
  bool edgesTouch();
  bool twoParents();
  bool twoChildren();
  bool loosePieces();
  bool twoLabels();
  bool missingChild();
  bool casePieces();
  bool order();
  bool balance();
  bool labels();
  void correct();

 private:
  // Returns true so that a check can record its fault and end in one statement.
  bool fault(VerdictKind kind, std::vector<ControlId> pieces, std::string message) {
    v_.kind = kind;
    v_.pieces = std::move(pieces);
    v_.message = sentence(std::move(message));
    return true;
  }
  std::string name(ControlId id) const { return pieceName(r_, id); }
  // Needs at least one root, so it must not be called before the checks up to loose pieces have
  // passed.
  ControlId root() const { return r_.roots.front(); }
  // Gives the nodes from left to right, leaving out the triangles between them.
  std::vector<ControlId> nodesOfTree() const {
    std::vector<ControlId> nodes;
    for (const ControlId id : r_.inOrder(root()))
      if (kindOf(id) == ControlKind::Node) nodes.push_back(id);
    return nodes;
  }

  Verdict& v_;
  const Reading& r_;
};

bool Judge::empty() {
  if (!r_.workArea.empty()) return false;
  return fault(VerdictKind::Empty, {},
               std::string(tr("Noch nichts gelegt: im Arbeitsbereich liegt kein Teil")));
}

bool Judge::edgesTouch() {
  // An edge with both ends joined is in order; the first other edge decides the message.
  for (const EdgeReading& edge : r_.edges) {
    if (edge.joins()) continue;
    // The upper end is the one told about when both ends miss; the lower is chosen only when the
    // upper touches.
    const EdgeEnd& missing = edge.upper.touches ? edge.lower : edge.upper;
    // This case comes first because its distance is a depth below the tip and is held against
    // kSubtreeDepth, not against the tolerance.
    if (missing.tooDeep)
      return fault(
          VerdictKind::EdgeNotTouching, {edge.edge, *missing.nearest},
          fill(tr("{0} reicht zu tief in {1}: {2} px unter seiner Spitze, erlaubt sind {3}"),
               {name(edge.edge), name(*missing.nearest), number(missing.distance),
                number(kSubtreeDepth)}));
    // Here the end has a piece near enough to name, so the student learns which gap to close and
    // by how much.
    if (missing.nearest)
      return fault(VerdictKind::EdgeNotTouching, {edge.edge, *missing.nearest},
                   fill(tr("{0} berührt {1} nicht: {2} px entfernt, erlaubt sind {3}"),
                        {name(edge.edge), name(*missing.nearest), number(missing.distance),
                         number(kTolerance)}));
    // From here on the missing end has no piece near it, and the message depends on which end, if
    // either, is joined.
    if (edge.upper.touches)
      return fault(
          VerdictKind::LoosePiece, {edge.edge},
          fill(tr("{0} führt ins Leere: ihr unteres Ende berührt nichts"), {name(edge.edge)}));
    if (edge.lower.touches)
      return fault(VerdictKind::LoosePiece, {edge.edge},
                   fill(tr("{0} hängt in der Luft: ihr oberes Ende berührt keinen Knoten"),
                        {name(edge.edge)}));
    return fault(VerdictKind::LoosePiece, {edge.edge},
                 fill(tr("{0} liegt lose: keines ihrer Enden berührt einen Knoten oder Teilbaum"),
                      {name(edge.edge)}));
  }
  return false;
}

// The case of two edges from one node is sought among all pairs of parents before the general one,
// as its remedy is to take away an edge and not to choose between two nodes.
bool Judge::twoParents() {
  for (const ControlId id : r_.workArea) {
    const std::vector<Link>& parents = r_.parentsOf(id);
    if (parents.size() < 2) continue;
    // One node that reaches the piece twice is its one parent, with an edge too many.
    for (auto first = parents.begin(); first != parents.end(); ++first)
      for (auto second = first + 1; second != parents.end(); ++second)
        if (first->piece == second->piece)
          return fault(VerdictKind::TwoEdges, {first->edge, second->edge, first->piece, id},
                       fill(tr("zwei Kanten von {0} zu {1}: eine ist zu viel"),
                            {name(first->piece), name(id)}));
    // The piece itself comes first, followed by each parent's edge and node.
    std::vector<ControlId> named{id};
    std::vector<std::string> parentNames;
    for (const Link& link : parents) {
      named.push_back(link.edge);
      named.push_back(link.piece);
      parentNames.push_back(name(link.piece));
    }
    return fault(
        VerdictKind::TwoParents, named,
        fill(tr("{0} hat mehr als einen Elternknoten: {1}"), {name(id), listed(parentNames)}));
  }
  return false;
}

bool Judge::twoChildren() {
  for (const ControlId id : r_.workArea) {
    // The two sides are counted apart, so one child on the left and one on the right pass, while
    // two on the left are a fault.
    for (const Side side : {Side::Left, Side::Right}) {
      std::vector<ControlId> named{id};
      std::vector<ControlId> onThatSide;
      for (const Link& link : r_.childrenOf(id))
        if (link.side == side) {
          onThatSide.push_back(link.piece);
          named.push_back(link.edge);
          named.push_back(link.piece);
        }
      if (onThatSide.size() < 2) continue;
      // The message names only the children on the crowded side, while the list of pieces holds
      // the node and the edges as well.
      const std::string children = listed(namesOf(r_, onThatSide));
      return fault(VerdictKind::TwoChildren, named,
                   side == Side::Left
                       ? fill(tr("{0} hat mehr als ein linkes Kind: {1}"), {name(id), children})
                       : fill(tr("{0} hat mehr als ein rechtes Kind: {1}"), {name(id), children}));
    }
  }
  return false;
}

bool Judge::loosePieces() {
  for (const ControlId id : r_.workArea) {
    const ControlKind kind = kindOf(id);
    if (kind == ControlKind::HeightLabel && !r_.nodeOf(id))
      return fault(VerdictKind::LoosePiece, {id},
                   fill(tr("{0} liegt lose: eine Höhenangabe gehört rechts neben ihren Knoten"),
                        {name(id)}));
    // Edges are passed over here, because an edge with a free end has already ended the judging in
    // edgesTouch.
    if (kind != ControlKind::Node && kind != ControlKind::Subtree) continue;
    // The first root stands for the tree being judged, so another node or triangle without a
    // parent is the top of a separate part.
    if (!r_.parentsOf(id).empty() || id == r_.roots.front()) continue;
    std::vector<ControlId> stray = r_.treePieces(id);
    // The root first, for a host that marks the first piece most.
    std::stable_partition(stray.begin(), stray.end(), [&](ControlId p) { return p == id; });
    // A piece with nothing below it gets the simpler message; otherwise the whole part hanging
    // from it is told as cut off.
    if (r_.childrenOf(id).empty())
      return fault(VerdictKind::LoosePiece, stray,
                   fill(tr("{0} liegt lose: keine Kante verbindet ihn mit dem Baum"), {name(id)}));
    return fault(
        VerdictKind::LoosePiece, stray,
        fill(tr("{0} und was daran hängt sind nicht mit dem übrigen Baum verbunden"), {name(id)}));
  }
  return false;
}

// Must pass before labels(), which looks at a node's first label and takes it for the one that
// counts.
bool Judge::twoLabels() {
  for (const ControlId id : r_.workArea) {
    const std::vector<ControlId>& labels = r_.labelsOf(id);
    if (labels.size() < 2) continue;
    std::vector<ControlId> named{id};
    named.insert(named.end(), labels.begin(), labels.end());
    return fault(VerdictKind::TwoLabels, named,
                 fill(tr("{0} hat mehr als eine Höhenangabe: {1}"),
                      {name(id), listed(namesOf(r_, labels))}));
  }
  return false;
}

// Once this passes, each node of the tree has a child on both sides, which is what lets balance()
// and labels() follow the children without testing for them.
bool Judge::missingChild() {
  for (const ControlId node : nodesOfTree()) {
    if (!r_.child(node, Side::Left))
      return fault(
          VerdictKind::MissingChild, {node},
          fill(tr("{0} hat kein linkes Kind: jeder Knoten braucht links und rechts einen Teilbaum"),
               {name(node)}));
    if (!r_.child(node, Side::Right))
      return fault(VerdictKind::MissingChild, {node},
                   fill(tr("{0} hat kein rechtes Kind: jeder Knoten braucht links und rechts einen "
                           "Teilbaum"),
                        {name(node)}));
  }
  return false;
}

// Which of the tree's pieces keep the case's order: the pieces of one longest run of letterings
// that the tree and the case have in common, in order. A copy outside it is the one that
// breaks the tree, not a copy of the same lettering that stands where the case has it.
std::vector<bool> inCommonOrder(const std::vector<ControlId>& tree,
                                const std::vector<std::string_view>& wanted) {
  const std::size_t n = tree.size();
  const std::size_t m = wanted.size();
  // Entry [i][j] is the length of the longest common run of the first i tree pieces and the first
  // j letterings of the case; row and column 0 stay 0 and serve as the start.
  std::vector<std::vector<std::size_t>> longest(n + 1, std::vector<std::size_t>(m + 1, 0));
  for (std::size_t i = 1; i <= n; ++i)
    for (std::size_t j = 1; j <= m; ++j)
      longest[i][j] = lettering(tree[i - 1]) == wanted[j - 1]
                          ? longest[i - 1][j - 1] + 1
                          : std::max(longest[i - 1][j], longest[i][j - 1]);
  // Walking back from the end marks the pieces of one such run. For a tree A A B and a case A B, B
  // and the second A are kept and the first A is left as the odd one out.
  std::vector<bool> kept(n, false);
  for (std::size_t i = n, j = m; i > 0 && j > 0;) {
    if (lettering(tree[i - 1]) == wanted[j - 1]) {
      // The index is lowered before use, since piece i of the table is element i - 1 of the tree.
      kept[--i] = true;
      --j;
    } else if (longest[i - 1][j] >= longest[i][j - 1]) {
      --i;
    } else {
      --j;
    }
  }
  return kept;
}

// Compares how many copies of each lettering the tree and the case have, whatever their order. The
// more telling faults come first: a swapped piece, then one foreign to the case, then a surplus
// copy, then a missing one.
bool Judge::casePieces() {
  if (!v_.chosen) return false;
  const CaseFacts& facts = factsOf(*v_.chosen);
  std::map<std::string_view, long> wanted;
  for (const std::string_view text : facts.order) ++wanted[text];
  const std::vector<ControlId> tree = r_.inOrder(root());
  std::map<std::string_view, long> have;
  for (const ControlId id : tree) ++have[lettering(id)];
  // Looking up a lettering that was never counted adds it with 0, so these tests also work for
  // letterings found on one side alone.
  const auto tooMany = [&](std::string_view text) { return have[text] > wanted[text]; };
  const auto tooFew = [&](std::string_view text) { return have[text] < wanted[text]; };
  // The case's own copy of a lettering, to name what is missing.
  const auto caseCopy = [&](std::string_view text) {
    // Any copy will do, since it is needed for its name; the first piece of the table is a last
    // resort.
    for (const board::Placement& placement : v_.chosen->table)
      if (lettering(placement.piece) == text) return placement.piece;
    return v_.chosen->table.front().piece;
  };

  // A copy that stands where the case has a piece of another lettering, one the tree lacks: as
  // many pieces as the case, and at the first place where they differ the tree's lettering is
  // one too many and the case's one too few.
  if (tree.size() == facts.order.size())
    for (std::size_t at = 0; at < tree.size(); ++at) {
      const std::string_view text = lettering(tree[at]);
      const std::string_view belongs = facts.order[at];
      // With A x B laid and A x C wanted, the third place has one B too many and one C too few, so
      // B is told as standing where C belongs. A mere change of order has no such surplus and is
      // left to order().
      if (text == belongs || !tooMany(text) || !tooFew(belongs)) continue;
      return fault(VerdictKind::ExtraPiece, {tree[at]},
                   fill(tr("{0} {1} steht an der Stelle von {2}, der im Baum fehlt"),
                        {name(tree[at]), placeInTree(r_, tree[at]), name(caseCopy(belongs))}));
    }

  for (const ControlId id : tree)
    if (wanted[lettering(id)] == 0)
      return fault(VerdictKind::ExtraPiece, {id},
                   fill(tr("{0} gehört nicht zu {1}"), {name(id), quoted(v_.chosen->caption)}));

  // By now each lettering in the tree also occurs in the case, so what remains is a copy too many.
  if (std::any_of(tree.begin(), tree.end(), [&](ControlId id) { return tooMany(lettering(id)); })) {
    const std::vector<bool> kept = inCommonOrder(tree, facts.order);
    for (std::size_t at = 0; at < tree.size(); ++at) {
      const std::string_view text = lettering(tree[at]);
      // The common run holds no more copies of a lettering than the case has, so at least one
      // surplus copy lies outside it and is found here.
      if (kept[at] || !tooMany(text)) continue;
      return fault(VerdictKind::ExtraPiece, {tree[at]},
                   fill(tr("{0} {1} ist einmal zu viel im Baum: {2} hat nur {3} davon"),
                        {name(tree[at]), placeInTree(r_, tree[at]), quoted(v_.chosen->caption),
                         std::to_string(wanted[text])}));
    }
  }

  // Reached when no lettering is in surplus. Edges and height labels of the layout are skipped, as
  // they are not part of the order compared.
  for (const board::Placement& placement : v_.chosen->table) {
    const ControlKind kind = kindOf(placement.piece);
    if (kind != ControlKind::Node && kind != ControlKind::Subtree) continue;
    const std::string_view text = lettering(placement.piece);
    // Named by one of the case's own copies that is not in the tree: the one to fetch.
    if (!tooFew(text) || std::find(tree.begin(), tree.end(), placement.piece) != tree.end())
      continue;
    return fault(VerdictKind::MissingPiece, {placement.piece},
                 fill(tr("{0} fehlt: in {1} gehört er zum Baum"),
                      {name(placement.piece), quoted(v_.chosen->caption)}));
  }
  return false;
}

// Relies on casePieces() for tree and case having the same letterings in the same numbers, so that
// a difference here is one of order alone.
bool Judge::order() {
  if (!v_.chosen) return false;
  const std::vector<ControlId> current = r_.inOrder(root());
  const std::vector<std::string_view>& wanted = factsOf(*v_.chosen).order;
  // The comparison is by lettering and not by piece, so two copies of the same triangle may change
  // places.
  std::vector<std::string_view> now;
  for (const ControlId id : current) now.push_back(lettering(id));
  if (now == wanted) return false;
  const std::vector<Misplaced> misplaced = misplacedPieces(current, wanted);
  std::vector<ControlId> named;
  std::string message;
  // All misplaced pieces go into one message, joined by semicolons, and not just the first.
  for (const Misplaced& m : misplaced) {
    named.push_back(m.piece);
    const std::string told =
        m.belongsLeft ? fill(tr("{0} {1} steht jetzt rechts von {2}, gehört aber links davon"),
                             {name(m.piece), placeInTree(r_, m.piece), lettering(m.node)})
                      : fill(tr("{0} {1} steht jetzt links von {2}, gehört aber rechts davon"),
                             {name(m.piece), placeInTree(r_, m.piece), lettering(m.node)});
    if (!message.empty()) message += "; ";
    message += told;
  }
  // Where no piece can be pinned to the wrong side of a node, the two orders are told in full and
  // no piece is marked.
  if (message.empty())
    message = fill(tr("Die Reihenfolge stimmt nicht: {0} statt {1}"),
                   {listed(std::vector<std::string>(now.begin(), now.end())),
                    listed(std::vector<std::string>(wanted.begin(), wanted.end()))});
  return fault(VerdictKind::Order, named, message);
}

bool Judge::balance() {
  // The lowest node out of balance first: a rebalancing starts there.
  std::vector<ControlId> postOrder;
  // Both children are visited before the node itself, so the first node out of balance in this
  // list has none below it. Following the children unchecked depends on missingChild() having
  // passed.
  const std::function<void(ControlId)> visit = [&](ControlId id) {
    if (kindOf(id) != ControlKind::Node) return;
    visit(*r_.child(id, Side::Left));
    visit(*r_.child(id, Side::Right));
    postOrder.push_back(id);
  };
  visit(root());
  std::vector<ControlId> unbalanced;
  for (const ControlId node : postOrder) {
    const int left = *heightBelow(r_, *r_.child(node, Side::Left));
    const int right = *heightBelow(r_, *r_.child(node, Side::Right));
    // Heights may differ by one: 2 against 3 passes and 1 against 3 does not.
    if (std::abs(left - right) > 1) unbalanced.push_back(node);
  }
  if (unbalanced.empty()) return false;
  // The message speaks of the lowest such node, while the verdict marks the others as well, after
  // it.
  const ControlId node = unbalanced.front();
  const int left = *heightBelow(r_, *r_.child(node, Side::Left));
  const int right = *heightBelow(r_, *r_.child(node, Side::Right));
  std::string message = fill(tr("{0} ist nicht ausgeglichen: links Höhe {1}, rechts Höhe {2}"),
                             {name(node), heightText(left), heightText(right)});
  if (v_.chosen) {
    const CaseFacts& facts = factsOf(*v_.chosen);
    // Set for a case whose pieces cannot form a balanced tree in their order; there the hint to
    // open the higher triangle replaces the plain message.
    if (facts.openFirst) {
      // The student's copy of the triangle to open up.
      const std::string_view text = lettering(facts.openFirst->subtree);
      // The student may have used another copy of the triangle than the case did, so the first
      // with the same lettering in the tree is taken, and the case's own piece only where there is
      // none.
      std::optional<ControlId> copy;
      for (const ControlId id : r_.inOrder(root()))
        if (!copy && lettering(id) == text) copy = id;
      v_.openFirst =
          OpenFirst{copy.value_or(facts.openFirst->subtree), facts.openFirst->refinements};
      std::vector<std::string> choices;
      for (const std::string_view caption : facts.openFirst->refinements)
        choices.push_back(quoted(caption));
      // The finished sentence about the balance goes in as the first part of the longer one.
      message = fill(tr("{0}. Mit diesen Teilen geht es nicht: erst den höheren Teilbaum {1} "
                        "öffnen, mit {2}"),
                     {message, std::string(text), alternatives(choices)});
      unbalanced.push_back(v_.openFirst->subtree);
    }
  }
  return fault(VerdictKind::Unbalanced, unbalanced, message);
}

bool Judge::labels() {
  // From the root down.
  std::vector<ControlId> preOrder;
  // The node is listed before its children, so the fault told first is the one nearest the root on
  // the leftmost path that has one.
  const std::function<void(ControlId)> visit = [&](ControlId id) {
    if (kindOf(id) != ControlKind::Node) return;
    preOrder.push_back(id);
    visit(*r_.child(id, Side::Left));
    visit(*r_.child(id, Side::Right));
  };
  visit(root());
  for (const ControlId node : preOrder) {
    // Has a value because missingChild() has passed, so each path down ends in a triangle of known
    // height.
    const int height = *heightBelow(r_, node);
    const std::vector<ControlId>& labels = r_.labelsOf(node);
    // A missing label is told before a wrong one for the same node, but a wrong label higher up
    // comes before a missing one further down.
    if (labels.empty())
      return fault(VerdictKind::LabelMissing, {node},
                   fill(tr("{0} hat keine Höhenangabe: seine Höhe ist {1}"),
                        {name(node), heightText(height)}));
    // The heights are compared as numbers, not as the texts on the labels.
    if (heightOf(labels.front()) != height)
      return fault(VerdictKind::LabelWrong, {labels.front(), node},
                   fill(tr("{0} ist mit {1} beschriftet, hat aber die Höhe {2}"),
                        {name(node), lettering(labels.front()), heightText(height)}));
  }
  return false;
}

// Called after all checks have passed; with no fault there is no piece to mark.
void Judge::correct() {
  v_.kind = VerdictKind::Correct;
  v_.pieces.clear();
  v_.message = correctMessage(v_.height.value_or(0), v_.heightBefore);
}

}  // namespace

std::string_view kindName(VerdictKind kind) {
  // There is no default branch, so that a compiler can warn when a kind is added without a name
  // here.
  switch (kind) {
    case VerdictKind::Correct:
      return "correct";
    case VerdictKind::Empty:
      return "empty";
    case VerdictKind::EdgeNotTouching:
      return "edge-not-touching";
    case VerdictKind::LoosePiece:
      return "loose-piece";
    case VerdictKind::TwoParents:
      return "two-parents";
    case VerdictKind::TwoEdges:
      return "two-edges";
    case VerdictKind::TwoChildren:
      return "two-children";
    case VerdictKind::TwoLabels:
      return "two-labels";
    case VerdictKind::MissingChild:
      return "missing-child";
    case VerdictKind::MissingPiece:
      return "missing-piece";
    case VerdictKind::ExtraPiece:
      return "extra-piece";
    case VerdictKind::Order:
      return "order";
    case VerdictKind::Unbalanced:
      return "unbalanced";
    case VerdictKind::LabelMissing:
      return "label-missing";
    case VerdictKind::LabelWrong:
      return "label-wrong";
  }
  // Reached only by a value that none of the branches above lists.
  return "";
}

// Adds one to the higher side at each node: triangles of heights 2 and 3 below a node give 4.
// There is no height if a child is missing anywhere below, if a piece is neither node nor
// triangle, or if a node is met twice.
std::optional<int> heightBelow(const Reading& reading, ControlId root) {
  // Marks the nodes already visited, so that edges laid in a circle end the descent instead of
  // recursing without end.
  std::array<bool, board::kControlCount> met{};
  const std::function<std::optional<int>(ControlId)> below =
      [&](ControlId id) -> std::optional<int> {
    if (kindOf(id) == ControlKind::Subtree) return heightOf(id);
    if (kindOf(id) != ControlKind::Node || met[Reading::index(id)]) return std::nullopt;
    met[Reading::index(id)] = true;
    const auto left = reading.child(id, Side::Left);
    const auto right = reading.child(id, Side::Right);
    if (!left || !right) return std::nullopt;
    const auto leftHeight = below(*left);
    const auto rightHeight = below(*right);
    // A side without a height leaves the whole tree without one, and no partial height is passed
    // up.
    if (!leftHeight || !rightHeight) return std::nullopt;
    return 1 + std::max(*leftHeight, *rightHeight);
  };
  return below(root);
}

const CaseFacts& factsOf(const cases::Case& chosen) {
  // The facts of all cases are read once, at the first call. readFacts() must not call factsOf(),
  // for that would enter this initialisation again while it is still running.
  static const auto facts = [] {
    std::array<CaseFacts, cases::kCatalogue.size()> read;
    for (const cases::Case& listed : cases::kCatalogue)
      read[cases::indexOf(listed)] = readFacts(listed);
    return read;
  }();
  // The entry is found by the same index it was stored under, and the reference stays valid
  // because the array is never changed.
  return facts[cases::indexOf(chosen)];
}

Verdict judge(std::span<const board::Placement> pieces, const cases::Case* chosen) {
  return judge(readArrangement(pieces), chosen);
}

// Takes the reading by value so that it can be moved into the verdict, which carries it on to the
// caller along with the result.
Verdict judge(Reading reading, const cases::Case* chosen) {
  Verdict verdict;
  verdict.reading = std::move(reading);
  verdict.chosen = chosen;
  // Stays unset without a chosen case, which makes the message for a correct tree leave out the
  // comparison.
  if (chosen) verdict.heightBefore = factsOf(*chosen).height;
  // The height is taken before any check, so it may be unset or belong to a tree that is then
  // found faulty.
  if (!verdict.reading.roots.empty())
    verdict.height = heightBelow(verdict.reading, verdict.reading.roots.front());
  // Made only now, as it refers to the reading inside the verdict. The checks below run from the
  // joints to the shape of the tree, then to the case's pieces and their order, and last to
  // balance and labels; the first fault ends the chain.
  Judge judge(verdict);
  // Where the work area holds neither a node nor a triangle, an edge or a label lies there, and
  // it is loose: the checks up to loose pieces find it.
  if (judge.empty() || judge.edgesTouch() || judge.twoParents() || judge.twoChildren() ||
      judge.loosePieces() || judge.twoLabels() || judge.missingChild() || judge.casePieces() ||
      judge.order() || judge.balance() || judge.labels())
    return verdict;
  judge.correct();
  return verdict;
}

}  // namespace avl::check
