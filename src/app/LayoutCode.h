// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/Arrangement.h"

namespace avl::app {

// The layout code: a whole arrangement as one short line of text, for links, mail, slides, the
// clipboard and the command line.
//
//   avl1.CEMMMMM[PPPPP...]
//
// "avl" and the version, 1, then a point: no caption starts like that. After it, characters of
// the URL-safe base-64 alphabet (A-Z a-z 0-9 - _), each carrying 6 bits, the first the most
// significant:
//   C      the case last chosen: 0 for none, else its number in the catalogue (codeId: "Fall 1"
//          is 1, "Fall 5.3.3" 17), which stays the case's whatever place it takes in the menu
//   E      the edges that lean right: bit i for the i-th edge, holz1 first
//   MMMMM  30 bits, bit i set for each piece that lies away from its home, in the order of the
//          home layout (Knotenx is bit 0, baumh_3_4 bit 25); the top four bits are 0
//   PPPPP  for each piece of M, in that order: its Left + 1024 in the upper 15 bits and its
//          Top + 1024 in the lower 15 bits
// So only what differs from the home layout is written. Every character is safe in a URL's
// fragment and in a shell word. There is one spelling for each arrangement: the reader refuses
// anything the writer would not have written (a piece at its home named as moved, bits beyond
// the pieces, cases beyond the catalogue), so writing what was read gives back the same text.
inline constexpr std::string_view kCodePrefix = "avl1.";
// Positions a code holds: a piece partly over the menu bar, or far out in a large window.
inline constexpr int kLowestPosition = -1024;
inline constexpr int kHighestPosition = 8191;
// Every piece moved: 5 + 7 + 26 * 5 characters.
inline constexpr std::size_t kLongestCode = kCodePrefix.size() + 7 + 5 * kPieceCount;

// A code, or why there is none.
struct CodeWriting {
  std::string code;
  std::string message;  // for the user, in the board's language; empty when there is a code
};

// A code's arrangement, or why it cannot be read.
struct CodeReading {
  std::optional<Arrangement> arrangement;
  std::string message;  // for the user, in the board's language; empty when it was read
};

// The code of an arrangement; none when a piece lies outside kLowestPosition..kHighestPosition.
CodeWriting writeCode(const Arrangement& arrangement);

// Reads a code exactly as written: no space around it, nothing after it. Anything at all may come
// in; what is not a code of this version gets a message.
CodeReading readCode(std::string_view text);

// Whether the text means to be a layout code: "avl" and a digit. Such a text is read as a code
// (and gets the code's messages); any other text is something else, a case's caption for one.
bool looksLikeCode(std::string_view text);

// The code in a text that came from the clipboard: the text itself without the spaces and line
// ends around it, or the fragment of a link to the page ("...avl-board.html#avl1...."). None
// when the text holds no code.
std::optional<std::string_view> codeInText(std::string_view text);

}  // namespace avl::app
