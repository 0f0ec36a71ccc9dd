// SPDX-License-Identifier: GPL-3.0-or-later

#include "CheckTestSupport.h"

#include <algorithm>
#include <functional>

#include "board/StoredDescription.h"
#include "check/Pieces.h"

namespace avl::check::test {

ControlId idNamed(std::string_view name) {
  for (const board::StoredControl& stored : board::storedControls())
    if (stored.name == name) return stored.id;
  ADD_FAILURE() << "no control named " << name;
  return ControlId::Shape1;
}

std::string_view nameOf(ControlId id) {
  return board::storedControl(id).name;
}

const cases::Case& caseCaptioned(std::string_view caption) {
  for (const cases::Case& listed : cases::kCatalogue)
    if (listed.caption == caption) return listed;
  ADD_FAILURE() << "no case " << caption;
  return cases::kCatalogue.front();
}

Arrangement arrangementOf(const cases::Case& chosen) {
  return {chosen.table.begin(), chosen.table.end()};
}

Arrangement moved(Arrangement pieces, ControlId id, int dx, int dy) {
  bool found = false;
  for (Placement& piece : pieces)
    if (piece.piece == id) {
      piece.left += dx;
      piece.top += dy;
      found = true;
    }
  EXPECT_TRUE(found) << nameOf(id) << " is not in the arrangement";
  return pieces;
}

Arrangement shifted(const Arrangement& pieces, int dx, int dy) {
  Arrangement out = pieces;
  for (Placement& piece : out)
    if (inWorkArea(piece)) {
      piece.left += dx;
      piece.top += dy;
    }
  return out;
}

Arrangement swapped(Arrangement pieces, ControlId a, ControlId b) {
  for (Placement& piece : pieces) {
    if (piece.piece == a)
      piece.piece = b;
    else if (piece.piece == b)
      piece.piece = a;
  }
  return pieces;
}

std::string treeText(const Reading& reading) {
  const std::function<std::string(ControlId)> write = [&](ControlId id) {
    std::string out(nameOf(id));
    if (!reading.labelsOf(id).empty()) {
      out += "[";
      for (const ControlId label : reading.labelsOf(id)) {
        if (out.back() != '[') out += ",";
        out += nameOf(label);
      }
      out += "]";
    }
    if (!reading.childrenOf(id).empty()) {
      out += "(";
      bool first = true;
      for (const Link& link : reading.childrenOf(id)) {
        out += first ? "" : ", ";
        first = false;
        out += std::string(nameOf(link.edge)) + (link.side == Side::Left ? "<" : ">") +
               write(link.piece);
      }
      out += ")";
    }
    return out;
  };
  std::string text;
  for (const ControlId root : reading.roots) text += (text.empty() ? "" : " / ") + write(root);
  std::string loose;
  for (const ControlId id : reading.workArea) {
    const EdgeReading* edge = reading.edge(id);
    if ((edge && !edge->joins()) || (kindOf(id) == ControlKind::HeightLabel && !reading.nodeOf(id)))
      loose += " " + std::string(nameOf(id));
  }
  if (!loose.empty()) text += " loose:" + loose;
  return text;
}

bool sameReading(const Reading& a, const Reading& b, Distances distances) {
  const auto sameEnd = [&](const EdgeEnd& x, const EdgeEnd& y) {
    if (distances == Distances::Ignored) return x.touches == y.touches;
    return x.touches == y.touches && x.nearest == y.nearest && x.distance == y.distance;
  };
  // A piece moved changes the reading order, but not what is in the work area.
  const auto sortedIf = [&](std::vector<ControlId> pieces) {
    if (distances == Distances::Ignored) std::sort(pieces.begin(), pieces.end());
    return pieces;
  };
  if (sortedIf(a.workArea) != sortedIf(b.workArea) || a.roots != b.roots ||
      a.parents != b.parents || a.children != b.children || a.labels != b.labels ||
      a.labelOf != b.labelOf || a.edges.size() != b.edges.size())
    return false;
  for (const EdgeReading& x : a.edges) {
    const EdgeReading* found = b.edge(x.edge);
    if (!found) return false;
    const EdgeReading& y = *found;
    if (x.side != y.side || !sameEnd(x.upper, y.upper) || !sameEnd(x.lower, y.lower)) return false;
  }
  return true;
}

std::vector<std::string> namesOf(const std::vector<ControlId>& pieces) {
  std::vector<std::string> names;
  for (const ControlId id : pieces) names.emplace_back(nameOf(id));
  return names;
}

}  // namespace avl::check::test
