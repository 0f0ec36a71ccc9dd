// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace avl::web {

// The messages of the page's own controls beside the board (its toolbar), in the board's
// language, as one JSON object: {"tools", "fit", "fitDescription", "copyLink",
// "copyLinkDescription", "practice", "practiceDescription", "lesson", "leaveLesson",
// "leaveLessonDescription", "copyResult", "copyResultDescription", "resultCopied",
// "lessonRefused" (with {0} for the reason), "close", "commands": {"<command's id>": {"label",
// "tooltip", "keys"}, ...}} with an entry for every command row that a control gives ("undo",
// "redo", "check", "showSolution", "nextTask", "startAgain", "clickToMove"): its caption, its
// tooltip with its keys, and its keys as aria-keyshortcuts names them.
std::string pageTextsJson();

}  // namespace avl::web
