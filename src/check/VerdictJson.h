// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "check/Judging.h"

// A verdict as one line of JSON, for scripts that grade: whether it is correct, the fault's
// kind, its message, the pieces it names, the heights, and the tree read.

namespace avl::check {

// {"input": ..., "case": ..., "correct": ..., "kind": ..., "message": ..., "pieces": [...],
//  "height": ..., "heightBefore": ..., "openFirst": ..., "tree": [...], "loose": [...]}
// "tree" holds the forest read, the largest tree first; each node or triangle is
// {"piece", "kind", "lettering", "label", "height", "children": [{"side", "edge", "child"}]}.
// "loose" lists the edges and labels in the work area that join nothing.
std::string verdictJson(const Verdict& verdict, std::string_view input);

// For input that could not be read: {"input": ..., "correct": false, "kind": "bad-input",
// "message": ...}.
std::string badInputJson(std::string_view input, std::string_view message);

// A JSON string: quoted, with quotes, backslashes and control characters escaped, and every byte
// that is not part of valid UTF-8 replaced by U+FFFD.
std::string jsonString(std::string_view text);

}  // namespace avl::check
