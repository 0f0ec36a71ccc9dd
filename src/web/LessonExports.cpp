// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson in the page: started from its text (a link's ?lesson=, the toolbar's "Üben") with the
// progress the page kept of it, its panel and its buttons, its progress for the page to keep,
// and what a course reports of it.

#include <emscripten/emscripten.h>

#include <string>

#include "lesson/LessonRun.h"
#include "lesson/LessonText.h"
#include "web/AbiCodes.h"
#include "web/LessonJson.h"
#include "web/PageSession.h"

namespace {

using avl::web::board;
using avl::web::TextSlot;

}  // namespace

extern "C" {

// A lesson's canonical text, under which the page keeps its progress; empty for a text that
// cannot be read.
EMSCRIPTEN_KEEPALIVE const char* avl_lesson_text_of(const char* text) {
  static TextSlot canonical;
  const avl::lesson::LessonReading read = avl::lesson::readLesson(text);
  return canonical.hold(read.lesson ? avl::lesson::writeLesson(*read.lesson) : std::string());
}

// The lesson the toolbar's "Üben" starts.
EMSCRIPTEN_KEEPALIVE const char* avl_default_lesson_text() {
  static TextSlot text;
  return text.hold(avl::lesson::writeLesson(avl::lesson::defaultLesson()));
}

// Starts the lesson, where `saved` (may be empty) says it stands: an empty string, or why the
// text cannot be read (then nothing changes). A saved progress that cannot be taken up is
// announced and the lesson starts at its first task (avl_saved_progress_refused).
EMSCRIPTEN_KEEPALIVE const char* avl_start_lesson(const char* text, const char* saved) {
  static TextSlot problem;
  return problem.hold(board().startLesson(text, saved));
}

// A course's saved progress of this lesson taken up: an empty string, or why it cannot be, and
// then nothing changes. A review stays a review.
EMSCRIPTEN_KEEPALIVE const char* avl_restore_progress(const char* text, const char* saved) {
  static TextSlot problem;
  avl::lesson::LessonReading read = avl::lesson::readLesson(text);
  if (!read.lesson) return problem.hold(std::move(read.message));
  avl::lesson::LessonRun trial(*read.lesson);
  std::string refused = trial.resume(saved);
  if (!refused.empty()) return problem.hold(std::move(refused));
  const bool readOnly = board().inLesson() && board().lessonPanel().readOnly;
  board().startLesson(text, saved);
  board().setLessonReadOnly(readOnly);
  return problem.hold({});
}

EMSCRIPTEN_KEEPALIVE void avl_leave_lesson() {
  board().leaveLesson();
}

EMSCRIPTEN_KEEPALIVE int avl_in_lesson() {
  return board().inLesson() ? 1 : 0;
}

// The panel, as JSON (see lessonPanelJson).
EMSCRIPTEN_KEEPALIVE const char* avl_lesson_panel() {
  static TextSlot panel;
  return panel.hold(avl::web::lessonPanelJson(board()));
}

// The panel's buttons: the same as the keys (Ctrl+Enter and Ctrl+Shift+Enter come through
// avl_key_pressed, and the check through avl_check).
EMSCRIPTEN_KEEPALIVE void avl_show_solution() {
  board().showSolution();
}

EMSCRIPTEN_KEEPALIVE void avl_next_task() {
  board().nextTask();
}

EMSCRIPTEN_KEEPALIVE void avl_start_again() {
  board().startAgain();
}

// A new number whenever the progress changed (the page then keeps avl_progress_text), and what
// changed it, a ProgressChange code.
EMSCRIPTEN_KEEPALIVE unsigned avl_progress_changes() {
  return static_cast<unsigned>(board().progressChanges());
}

EMSCRIPTEN_KEEPALIVE int avl_last_progress_change() {
  return avl::web::abi::toPage(board().lastProgressChange());
}

EMSCRIPTEN_KEEPALIVE const char* avl_progress_text() {
  static TextSlot progress;
  return progress.hold(board().progressText());
}

// Whether the progress the lesson started with could not be taken up: the page then leaves
// what it kept as it is until the student starts again.
EMSCRIPTEN_KEEPALIVE int avl_saved_progress_refused() {
  return board().inLesson() && board().savedProgressRefused() ? 1 : 0;
}

// The running lesson (see lessonAboutJson), or an empty string.
EMSCRIPTEN_KEEPALIVE const char* avl_lesson_about() {
  static TextSlot about;
  const avl::lesson::LessonRun* run = board().lesson();
  return about.hold(run ? avl::web::lessonAboutJson(run->lesson()) : std::string());
}

// The running lesson's state for a course (see lessonStateJson), or an empty string.
EMSCRIPTEN_KEEPALIVE const char* avl_lesson_state() {
  static TextSlot state;
  const avl::lesson::LessonRun* run = board().lesson();
  return state.hold(run ? avl::web::lessonStateJson(*run) : std::string());
}

// The browser's prefers-reduced-motion: a solution's pieces jump from step to step.
EMSCRIPTEN_KEEPALIVE void avl_set_reduced_motion(int reduced) {
  board().setReducedMotion(reduced != 0);
}

// A course's review: the progress shows, and nothing changes it.
EMSCRIPTEN_KEEPALIVE void avl_set_lesson_read_only(int readOnly) {
  board().setLessonReadOnly(readOnly != 0);
}

}  // extern "C"
