// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>
#include <string_view>

// The report on saved progress on the command line: --lesson-report reads a lesson's progress
// string, judges again every claim it makes (lesson::reportOn) and prints the summary with what
// it found, as text or as one line of JSON.
//
// What --lesson-report takes:
//   avlp...  the progress string itself, as the desktop saves it and a course reports it;
//   -        standard input, one progress a line;
//   a path   a file holding progress, one a line: the file the desktop saves for a lesson (which
//            holds the progress string alone), or a lecturer's list of them.
// In a list, blank lines and comments (lines that start with "#") are skipped, as --check -
// skips them; the reports follow each other, separated by a blank line (as JSON one a line), and
// standard error ends with how many there were, of which outcome.

namespace avl::app {

// The text that --lesson-report takes as the progress string itself: anything that starts as a
// progress string does ("avlp"), so that one of another version is reported as such, not looked
// for as a file.
bool isProgressText(std::string_view state);

// --lesson-report STATE [--json]. The exit code: 0 when every claim of every progress holds, 1
// when a claim does not hold, 2 for a progress that cannot be read (the others are reported all
// the same), a file that cannot be read, or a list that holds none.
int runLessonReport(std::string_view state, bool json, std::istream& standardInput,
                    std::ostream& out, std::ostream& err);

}  // namespace avl::app
