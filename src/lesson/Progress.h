// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/LessonText.h"

// How far a student got in a lesson, as one short string: saved after every check and every new
// task, sent to the lecturer, and read again to resume or to verify.
//
//   avlp1.LLLL.C.MFKKcode.MFKKcode...
//
// "avlp" and the version, 1, then a point: neither a layout code nor a caption starts like that.
// Then, separated by points, in characters of the URL-safe base-64 alphabet (A-Z a-z 0-9 - _,
// 6 bits each, the first the most significant):
//   LLLL  the lesson's canonical text, its UTF-8 bytes in base 64 without padding
//   C     the task being worked on, counted from 0; the number of tasks once the lesson is done
//   and for each task of the lesson, in order:
//   M     the checks that cost a try (0 to the lesson's tries)
//   F     1 when it was solved, plus 2 when its solution was shown
//   KK    its credit, 0 to kFullCredit
//   code  the last layout code checked, without its "avl1."; once the task is solved, the code
//         that solved it; nothing when none was checked
// Every character is safe in a URL, a file name's content, JSON and a shell word. There is one
// spelling for each progress: the reader refuses anything the writer would not have written, so
// writing what was read gives back the same text.

namespace avl::lesson {

inline constexpr std::string_view kProgressPrefix = "avlp1.";

struct TaskProgress {
  int misses = 0;  // checks that cost a try
  bool solved = false;
  bool solutionShown = false;
  int credit = 0;  // in parts of kFullCredit
  std::string lastCode;

  bool operator==(const TaskProgress&) const = default;
};

struct Progress {
  Lesson lesson;
  // The task being worked on; lesson.tasks.size() once the lesson is done.
  std::size_t current = 0;
  std::vector<TaskProgress> tasks;  // one for each of the lesson's tasks

  bool operator==(const Progress&) const = default;
};

// The lesson at its first task, nothing tried.
Progress freshProgress(Lesson lesson);

// A progress read, or why it cannot be: a message in the board's language.
struct ProgressReading {
  std::optional<Progress> progress;
  std::string message;
};

// Anything at all may come in.
ProgressReading readProgress(std::string_view text);
std::string writeProgress(const Progress& progress);

// The longest progress string the lesson can have: every task with a last code of kLongestCode
// characters. For the longest lesson of case tasks (kMostTasks tasks of five-character numbers,
// a title of kLongestTitle four-byte characters, nine tries and a mastery of 100) that is
// kLongestCaseLessonProgress characters.
std::size_t longestProgressOf(const Lesson& lesson);
inline constexpr std::size_t kLongestCaseLessonProgress = 2921;

// What a SCORM 1.2 package keeps of a student's progress (cmi.suspend_data), in characters.
inline constexpr std::size_t kScorm12SuspendData = 4096;
// Why a lesson cannot go into a SCORM 1.2 package, its progress could grow beyond what the
// package keeps; empty when it fits.
std::string scorm12Refusal(const Lesson& lesson);

}  // namespace avl::lesson
