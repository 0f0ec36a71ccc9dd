// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>

#include "check/Judging.h"

// What a check costs and what a task earns in a lesson.
//
// A check costs a try when it judges what the tree says: a piece of the case missing or one too
// many, the order of the pieces, the balance, the height labels. It costs none when the board
// does not yet hold one tree that could be judged: nothing laid out, an edge that does not quite
// touch, a loose piece, a piece below two edges, two children on one side, two labels beside one
// node, a node without a child. Those are slips of laying out; the check names them before it
// looks at the tree's content, so a free check tells nothing about the answer.
//
// A correct check earns full credit on the first try, half on the second, a quarter on the third
// and so on; nothing once the last try is used up, and nothing once the solution was shown.

namespace avl::lesson {

// How many tries a lesson may give each task.
inline constexpr int kFewestTries = 1;
inline constexpr int kMostTries = 9;

// Credit is counted in parts of a whole task: a task solved on the first try earns kFullCredit,
// and every try used before halves it, down to 1 on the last of kMostTries.
inline constexpr int kFullCredit = 1 << (kMostTries - 1);

enum class TryCost { None, One };

TryCost costOf(check::VerdictKind kind);

// What a task holds: a task solved after `misses` checks that cost a try, of `tries`, earns
// kFullCredit halved once for each; one not solved, or solved only after the last try, earns
// nothing.
int creditEarned(bool solved, int misses, int tries);

// The lesson's score, 0 to 100: the tasks' credit over full credit for every task, rounded down,
// so that a score that reaches the mastery really does.
int scoreOf(std::span<const int> credits);

enum class Outcome { Passed, Failed, Completed };

// Passed or failed against the mastery; completed where the lesson sets none.
Outcome outcomeOf(int score, std::optional<int> mastery);

}  // namespace avl::lesson
