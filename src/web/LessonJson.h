// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "app/Session.h"
#include "lesson/LessonRun.h"

namespace avl::web {

// The lesson's panel as the page shows it, as one JSON object:
//   {"inLesson", "text", "finished", "canCheck", "canShowSolution", "canGoOn", "canStartAgain",
//    "readOnly", "showing", "savedProgressRefused"}
// "text" is the task's text, or the summary (its headline, then a line per task) once the
// lesson is done; "showing" whether a solution's show runs; "savedProgressRefused" whether the
// progress the lesson started with could not be taken up. Outside a lesson, "inLesson" is false
// and so is every switch.
std::string lessonPanelJson(const app::Session& board);

// The lesson as a course reports it, as one JSON object:
//   {"current", "finished", "score", "tasks": [{"title", "tries", "solved", "solutionShown",
//    "credit", "lastCode", "checked"}, ...]}
// "current" counts from 0 and is the number of tasks once the lesson is done; "score" is 0 to
// 100; per task "tries" as the summary counts them (the checks that cost a try, and the one that
// solved it in time), "credit" the share of a whole task it earned (0 to 1), "lastCode" the last
// layout code checked ("" for none) and "checked" whether anything of it was checked.
std::string lessonStateJson(const lesson::LessonRun& run);

// What the lesson is: {"text", "title", "mastery": 0..100 or null, "scorm12Refusal"}, its
// canonical text, and why it cannot go into a SCORM 1.2 package ("" where it can).
std::string lessonAboutJson(const lesson::Lesson& lesson);

}  // namespace avl::web
