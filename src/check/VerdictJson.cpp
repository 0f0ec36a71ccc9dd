// SPDX-License-Identifier: GPL-3.0-or-later

#include "check/VerdictJson.h"

#include <array>
#include <cstdio>
#include <functional>

#include "board/StoredDescription.h"
#include "check/Pieces.h"

namespace avl::check {

namespace {

// Turns a judged board into one line of JSON by appending to strings, without a JSON library.
// verdictJson writes the verdict's fields in a fixed order, then calls treeJson once for each root
// of the reading. Names, captions and messages pass through jsonString, which escapes them, while
// keys and fixed words are written with their quotes in place. A height, caption or node label
// that is not there becomes null, so its key stays.
std::string_view nameOf(ControlId id) {
  return board::storedControl(id).name;
}

std::string nameString(ControlId id) {
  return jsonString(nameOf(id));
}

std::string names(const std::vector<ControlId>& pieces) {
  std::string out = "[";
  for (const ControlId id : pieces) {
    // The opening bracket alone has size 1, so a greater size means a name is already there and a
    // comma is due. An empty list gives [].
    if (out.size() > 1) out += ",";
    out += nameString(id);
  }
  return out + "]";
}

std::string_view kindText(ControlId id) {
  return kindOf(id) == ControlKind::Node ? "node" : "subtree";
}

std::string treeJson(const Reading& reading, ControlId root) {
  // Marks the pieces from the root down to the one being written, so that the recursion ends even
  // if the links form a ring.
  std::array<bool, board::kControlCount> onPath{};
  const std::function<std::string(ControlId)> write = [&](ControlId id) {
    std::string out = "{\"piece\":" + nameString(id) + ",\"kind\":\"" + std::string(kindText(id)) +
                      "\",\"lettering\":" + jsonString(lettering(id));
    if (kindOf(id) == ControlKind::Node) {
      const std::vector<ControlId>& labels = reading.labelsOf(id);
      // Only the first label is written, even where a node has several; a node without one gets
      // null for both keys.
      out += ",\"label\":" + (labels.empty() ? std::string("null") : nameString(labels.front()));
      out += ",\"labelSays\":" +
             (labels.empty() ? std::string("null") : jsonString(lettering(labels.front())));
    }
    const std::optional<int> height = heightBelow(reading, id);
    out += ",\"height\":" + (height ? jsonString(heightText(*height)) : std::string("null"));
    if (kindOf(id) == ControlKind::Node) {
      out += ",\"children\":[";
      onPath[Reading::index(id)] = true;
      bool first = true;
      for (const Link& link : reading.childrenOf(id)) {
        // Skips a link back to a piece on the path: if two pieces link to each other, the second
        // is written below the first with an empty children list.
        if (onPath[Reading::index(link.piece)]) continue;
        out += first ? "" : ",";
        // A flag rather than the link's position decides the comma, since skipped links must not
        // leave one behind.
        first = false;
        out += "{\"side\":\"" + std::string(link.side == Side::Left ? "left" : "right") +
               "\",\"edge\":" + nameString(link.edge) + ",\"child\":" + write(link.piece) + "}";
      }
      // Cleared on the way out, so a piece that hangs from two parents is written in full under
      // both.
      onPath[Reading::index(id)] = false;
      out += "]";
    }
    return out + "}";
  };
  return write(root);
}

void appendEscaped(std::string& out, unsigned char byte) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
  out += escaped;
}

// The length of the valid UTF-8 sequence that starts at `at`, or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  // These bounds hold for the second byte alone; later bytes may be 0x80 to 0xBF. Raising low
  // after 0xE0 and 0xF0 rejects overlong forms, and lowering high after 0xF4 stops at U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is rejected before the loop could read past it.
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(at + i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
  }
  return length;
}

}  // namespace

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
      ++i;
    } else if (byte < 0x20 || byte == 0x7F) {
      appendEscaped(out, byte);
      ++i;
    } else if (byte < 0x80) {
      out += static_cast<char>(byte);
      ++i;
    } else if (const std::size_t length = sequenceLength(text, i)) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      // Steps over a single byte, so that a valid sequence right after a bad byte is kept. The
      // bytes ED A0 80 therefore give three replacements.
      out += "\\ufffd";
      ++i;
    }
  }
  return out + "\"";
}

std::string verdictJson(const Verdict& verdict, std::string_view input) {
  const Reading& reading = verdict.reading;
  std::string out = "{\"input\":" + jsonString(input);
  out +=
      ",\"case\":" + (verdict.chosen ? jsonString(verdict.chosen->caption) : std::string("null"));
  out += std::string(",\"correct\":") + (verdict.correct() ? "true" : "false");
  out += ",\"kind\":" + jsonString(kindName(verdict.kind));
  out += ",\"message\":" + jsonString(verdict.message);
  out += ",\"pieces\":" + names(verdict.pieces);
  out += ",\"height\":" +
         (verdict.height ? jsonString(heightText(*verdict.height)) : std::string("null"));
  out +=
      ",\"heightBefore\":" +
      (verdict.heightBefore ? jsonString(heightText(*verdict.heightBefore)) : std::string("null"));
  out += ",\"openFirst\":";
  if (verdict.openFirst) {
    out += "{\"piece\":" + nameString(verdict.openFirst->subtree) + ",\"cases\":[";
    for (std::size_t i = 0; i < verdict.openFirst->refinements.size(); ++i)
      out += (i ? "," : "") + jsonString(verdict.openFirst->refinements[i]);
    out += "]}";
  } else {
    out += "null";
  }
  out += ",\"tree\":[";
  for (std::size_t i = 0; i < reading.roots.size(); ++i)
    out += (i ? "," : "") + treeJson(reading, reading.roots[i]);
  out += "],\"loose\":";
  std::vector<ControlId> loose;
  for (const ControlId id : reading.workArea) {
    const ControlKind kind = kindOf(id);
    const EdgeReading* edge = reading.edge(id);
    // A height label is loose when no node has it. An edge is loose when its reading says that it
    // does not join; an edge with no reading is left out.
    if ((kind == ControlKind::HeightLabel && !reading.nodeOf(id)) ||
        (kind == ControlKind::Edge && edge && !edge->joins()))
      loose.push_back(id);
  }
  out += names(loose);
  return out + "}";
}

// Shares the keys input, correct, kind and message with verdictJson, so a script can test correct
// first in either case.
std::string badInputJson(std::string_view input, std::string_view message) {
  return "{\"input\":" + jsonString(input) + ",\"correct\":false,\"kind\":\"bad-input\"" +
         ",\"message\":" + jsonString(message) + "}";
}

}  // namespace avl::check
