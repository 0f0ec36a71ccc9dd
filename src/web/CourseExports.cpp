// SPDX-License-Identifier: GPL-3.0-or-later

// The lecturer's side of a course in the page: the cases a lesson can set as tasks, and a lesson
// as the "Lektion vorbereiten" dialog composes it, read by the core, with what a SCORM 1.2
// package would say of it.

#include <emscripten/emscripten.h>

#include <string>

#include "cases/Catalogue.h"
#include "lesson/LessonText.h"
#include "lesson/Progress.h"
#include "text/Translation.h"
#include "web/MenuJson.h"
#include "web/PageSession.h"

namespace {

using avl::web::jsonString;
using avl::web::TextSlot;

}  // namespace

extern "C" {

// The cases a lesson can set as tasks, in menu order, as JSON: [{"number": "4.1", "caption":
// the menu's caption in the board's language}, ...].
EMSCRIPTEN_KEEPALIVE const char* avl_task_cases() {
  static TextSlot cases;
  std::string json = "[";
  for (const avl::cases::Case& listed : avl::cases::kCatalogue) {
    if (!avl::lesson::canBeTask(listed)) continue;
    if (json.size() > 1) json += ',';
    json += "{\"number\":" + jsonString(std::string(avl::lesson::caseNumber(listed))) +
            ",\"caption\":" + jsonString(std::string(avl::text::tr(listed.caption))) + "}";
  }
  return cases.hold(json + "]");
}

// A lesson's text read as a package would carry it, as JSON: {"text": the canonical text, or ""
// where it cannot be read, "problem": why not, "scorm12Refusal": why it gets no SCORM 1.2
// package ("" where it does)}.
EMSCRIPTEN_KEEPALIVE const char* avl_lesson_draft(const char* text) {
  static TextSlot draft;
  const avl::lesson::LessonReading read = avl::lesson::readLesson(text);
  const std::string canonical = read.lesson ? avl::lesson::writeLesson(*read.lesson) : "";
  const std::string refusal = read.lesson ? avl::lesson::scorm12Refusal(*read.lesson) : "";
  return draft.hold("{\"text\":" + jsonString(canonical) + ",\"problem\":" +
                    jsonString(read.message) + ",\"scorm12Refusal\":" + jsonString(refusal) + "}");
}

}  // extern "C"
