// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/PieceReading.h"

#include "check/Names.h"
#include "check/Pieces.h"
#include "text/Translation.h"

namespace avl::check {

namespace {

using text::fill;
using text::tr;

std::string childReading(const Link& parent) {
  return parent.side == Side::Left ? fill(tr("linkes Kind von {0}"), {lettering(parent.piece)})
                                   : fill(tr("rechtes Kind von {0}"), {lettering(parent.piece)});
}

std::string edgeReading(const Reading& reading, const EdgeReading& edge) {
  // The cases run from both ends joined to none. joins() guarantees that both touches are set
  // before they are dereferenced; past this branch at most one of them is. An end that narrowly
  // misses a piece has no touches and so reads as loose.
  if (edge.joins()) {
    const std::string parent(lettering(*edge.upper.touches));
    const std::string child = pieceName(reading, *edge.lower.touches);
    return edge.side == Side::Left ? fill(tr("linke Kante von {0} zu {1}"), {parent, child})
                                   : fill(tr("rechte Kante von {0} zu {1}"), {parent, child});
  }
  if (edge.upper.touches)
    return fill(tr("Kante an {0}, unten lose"), {lettering(*edge.upper.touches)});
  if (edge.lower.touches)
    return fill(tr("Kante über {0}, oben lose"), {pieceName(reading, *edge.lower.touches)});
  return std::string(tr("lose"));
}

}  // namespace

std::string pieceReading(const Reading& reading, ControlId id) {
  // Pieces on the palette must leave first. For a node or triangle that passes here and has no
  // parents, readArrangement has put at least that piece into the roots, so roots.front() below
  // exists.
  if (!reading.inWorkArea(id)) return std::string(tr("in der Ablage"));
  switch (kindOf(id)) {
    case ControlKind::Node:
    case ControlKind::Subtree: {
      const std::vector<Link>& parents = reading.parentsOf(id);
      if (!parents.empty()) {
        std::vector<std::string> readings;
        // Every parent is named, so a piece under two edges reads "linkes Kind von X und rechtes
        // Kind von Y" and the fault can be heard.
        for (const Link& parent : parents) readings.push_back(childReading(parent));
        return listed(readings);
      }
      // The first root is that of the largest tree, and it is called the root even if it stands
      // alone. Among the other parentless pieces, those with children head a further tree and
      // those without are loose.
      if (id == reading.roots.front()) return std::string(tr("Wurzel"));
      if (!reading.childrenOf(id).empty()) return std::string(tr("Wurzel eines weiteren Baums"));
      return std::string(tr("lose"));
    }
    case ControlKind::HeightLabel:
      if (const auto node = reading.nodeOf(id))
        return fill(tr("Höhenangabe von {0}"), {lettering(*node)});
      return std::string(tr("lose"));
    case ControlKind::Edge:
      // readArrangement records an entry for each edge in the work area, touching or not, so the
      // entry is found here and edgeReading decides how loose the edge is.
      if (const EdgeReading* edge = reading.edge(id)) return edgeReading(reading, *edge);
      return std::string(tr("lose"));
    case ControlKind::Template:
    case ControlKind::Divider:
      break;
  }
  return {};
}

}  // namespace avl::check
