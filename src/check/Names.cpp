// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/Names.h"

#include "check/Pieces.h"
#include "text/Translation.h"

namespace avl::check {

namespace {

using text::fill;
using text::tr;

// The side chooses between two whole messages instead of filling a word into one, so a translation
// can order its words freely for each side.
std::string belowText(Side side, std::string_view parent) {
  return side == Side::Left ? fill(tr("links unter {0}"), {parent})
                            : fill(tr("rechts unter {0}"), {parent});
}

}  // namespace

std::string pieceName(const Reading& reading, ControlId id) {
  switch (kindOf(id)) {
    case ControlKind::Node:
      return fill(tr("Knoten {0}"), {lettering(id)});
    case ControlKind::Subtree:
      return fill(tr("Teilbaum {0}"), {lettering(id)});
    case ControlKind::HeightLabel:
      return fill(tr("Höhe {0}"), {lettering(id)});
    case ControlKind::Edge:
      // An edge has no lettering, so its name comes from what it touches, the upper end first. The
      // call to pieceName for the lower end goes one level deep at most, because a lower end
      // touches a node or a triangle and not another edge.
      if (const EdgeReading* edge = reading.edge(id)) {
        if (edge->upper.touches)
          return edge->side == Side::Left
                     ? fill(tr("die Kante links unter {0}"), {lettering(*edge->upper.touches)})
                     : fill(tr("die Kante rechts unter {0}"), {lettering(*edge->upper.touches)});
        if (edge->lower.touches)
          return fill(tr("die Kante über {0}"), {pieceName(reading, *edge->lower.touches)});
      }
      // An edge that touches nothing is told apart by its position. One on the palette has no
      // stored placement and gets the general name.
      if (const auto& placed = reading.placed[Reading::index(id)])
        return fill(tr("die Kante bei {0}"), {positionText(placed->left, placed->top)});
      return std::string(tr("eine Kante"));
    case ControlKind::Template:
    case ControlKind::Divider:
      break;
  }
  return {};
}

std::string placeInTree(const Reading& reading, ControlId id) {
  const std::vector<Link>& parents = reading.parentsOf(id);
  // Any piece without a parent gets this answer, a loose one included. With two parents the first
  // link is used, which belongs to the edge that comes first in reading order.
  if (parents.empty()) return std::string(tr("an der Wurzel"));
  return belowText(parents.front().side, lettering(parents.front().piece));
}

namespace {

// The items one after the other, the last joined by `lastPair`, a message with blanks for the
// items before it and for the last one.
std::string joined(const std::vector<std::string>& items, std::string_view lastPair) {
  if (items.empty()) return {};
  std::string out = items.front();
  for (std::size_t i = 1; i < items.size(); ++i) {
    // The last item leaves the loop through the pattern, with all text built so far as its first
    // blank: A, B, C grows to "A", then "A, B", then "A, B und C". A single item skips the loop
    // and is returned as it is.
    if (i + 1 == items.size()) return fill(lastPair, {out, items[i]});
    out += ", ";
    out += items[i];
  }
  return out;
}

}  // namespace

std::string listed(const std::vector<std::string>& items) {
  return joined(items, tr("{0} und {1}"));
}

std::string alternatives(const std::vector<std::string>& items) {
  return joined(items, tr("{0} oder {1}"));
}

std::string quoted(std::string_view caption) {
  // The caption itself goes through the translation too, so callers pass it untranslated.
  return fill(tr("„{0}“"), {tr(caption)});
}

std::string sentence(std::string message) {
  // Letters outside a to z, such as an umlaut, stay as they are. The test for an empty message has
  // to come before front() is read.
  if (!message.empty() && message.front() >= 'a' && message.front() <= 'z')
    message.front() = static_cast<char>(message.front() - 'a' + 'A');
  return message;
}

}  // namespace avl::check
