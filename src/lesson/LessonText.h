// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Arrangement.h"
#include "cases/Catalogue.h"

// A lesson: an ordered list of tasks and its rules, as one short text that a lecturer types on
// the command line, into a link to the page or into a course package.
//
//   title=Rotationen;tasks=4.1,4.2,avl1.LCAUQw...(Mein Baum),5.3.1;tries=3;mastery=80
//
// Parts "key=value" are separated by ";", in any order, each key once; spaces around a part, a
// key, a value or a task do not count, and an empty part is left out.
//   tasks    the tasks in order, separated by ",": at least one, at most kMostTasks. A task is
//            a case by the number of its caption ("4.1" for "Fall 4.1", "1" for "Fall 1"), or
//            a layout code, optionally followed by its title in parentheses. The code's case is
//            the one the task is judged against and whose solution it shows, so a code must
//            name one.
//   tries    tries per task, kFewestTries to kMostTries; kDefaultTries where it is missing
//   mastery  the score, 0 to 100, at which the lesson is passed; without it the lesson is
//            completed rather than passed or failed
//   title    the lesson's title
// A task cannot be a case that its own pieces cannot finish ("Fall 4", "Fall 4.3", "Fall 5",
// "Fall 5.3", or a layout code of one): the cases that open its higher subtree are tasks instead.
//
// A title (the lesson's or a task's) holds 1 to kLongestTitle characters: letters and digits,
// the space and - . ! ? : ' /, and any character beyond ASCII but the invisible ones that steer
// or break a line (so "Übung 3: Doppelrotation!" is one). It never holds the lesson's separators
// ; , = ( ), nor what a link's query changes or cuts (+ & # %), so a lesson reads the same after
// a round trip through "?lesson=..." and its percent-decoding.
//
// Writing a lesson gives its one canonical text: the title, the tasks, the tries, then the
// mastery, with nothing around them; "tasks=4.1,4.2,5.3.1;tries=3;mastery=80" is canonical.

namespace avl::lesson {

inline constexpr int kDefaultTries = 3;
// A lesson holds at most as many tasks as the menu has cases.
inline constexpr std::size_t kMostTasks = cases::kCatalogue.size();
// In characters (Unicode code points), not bytes.
inline constexpr std::size_t kLongestTitle = 60;

struct Task {
  // The case the task is judged against and whose solution it shows: the task's own case, or the
  // case its layout code names. Never null in a lesson that was read.
  const cases::Case* chosen = nullptr;
  // A layout-code task's code and title; both empty for a case task.
  std::string code;
  std::string title;

  bool fromCode() const { return !code.empty(); }
  bool operator==(const Task&) const = default;
};

struct Lesson {
  std::string title;
  std::vector<Task> tasks;
  int tries = kDefaultTries;
  std::optional<int> mastery;

  bool operator==(const Lesson&) const = default;
};

// A lesson read, or why it cannot be: a message in the board's language.
struct LessonReading {
  std::optional<Lesson> lesson;
  std::string message;
};

// Anything at all may come in.
LessonReading readLesson(std::string_view text);
std::string writeLesson(const Lesson& lesson);
// One task as the lesson's text writes it: "4.3.1", or "avl1....(title)".
std::string writeTask(const Task& task);

// The cases that their own pieces can finish and that are not balanced as they stand, in menu
// order, with the default tries and no mastery.
Lesson defaultLesson();

// The number of a case's caption: "4.3.1" for "Fall 4.3.1".
std::string_view caseNumber(const cases::Case& listed);
// The case with that number, if any.
const cases::Case* caseNumbered(std::string_view number);
// Whether a case can be a task: its own pieces can finish it.
bool canBeTask(const cases::Case& listed);

// The arrangement a task starts from: its case laid out, or its code's arrangement.
app::Arrangement startOf(const Task& task);

}  // namespace avl::lesson
