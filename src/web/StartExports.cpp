// SPDX-License-Identifier: GPL-3.0-or-later

// Starting the board in the page: its language, and what the page builds once around it (the
// caption, the menu bar, the texts of its own controls, the smallest client area).

#include <emscripten/emscripten.h>

#include <string>

#include "board/BoardGeometry.h"
#include "text/LanguageChoice.h"
#include "text/Translation.h"
#include "web/MenuJson.h"
#include "web/PageSession.h"
#include "web/PageTexts.h"

using avl::web::board;

extern "C" {

// Starts the board in the language that the browser's preferred languages (navigator.languages,
// parted by ',') ask for, or that `chosen` (?lang= in the page's address) names; a `chosen` that
// names no language of the board counts for nothing.
EMSCRIPTEN_KEEPALIVE void avl_start(const char* preferred, const char* chosen) {
  avl::text::LanguageSources sources = avl::text::sourcesFromBrowser(preferred);
  sources.chosen = avl::text::languageNamed(chosen);
  avl::text::setLanguage(avl::text::chooseLanguage(sources).board);
  avl::web::startPage();
}

// The code of the board's language ("de", "en"), for the page's lang attribute.
EMSCRIPTEN_KEEPALIVE const char* avl_language() {
  return avl::text::language().code().data();
}

// A message of the page in the board's language, from its German text.
EMSCRIPTEN_KEEPALIVE const char* avl_tr(const char* german) {
  static avl::web::TextSlot shown;
  return shown.hold(std::string(avl::text::tr(german)));
}

EMSCRIPTEN_KEEPALIVE const char* avl_caption() {
  return board().form().Caption.c_str();
}

// The menu bar's item tree, as JSON.
EMSCRIPTEN_KEEPALIVE const char* avl_menu() {
  static avl::web::TextSlot menu;
  return menu.hold(avl::web::menuJson(*board().form().Menu));
}

// The texts of the page's own controls and of the board's commands, as a JSON object.
EMSCRIPTEN_KEEPALIVE const char* avl_page_texts() {
  static avl::web::TextSlot texts;
  return texts.hold(avl::web::pageTextsJson());
}

// The smallest client area that shows the whole board, in board pixels.
EMSCRIPTEN_KEEPALIVE int avl_minimum_client_width() {
  return avl::board::kMinimumClientWidth;
}

EMSCRIPTEN_KEEPALIVE int avl_minimum_client_height() {
  return avl::board::kMinimumClientHeight;
}

}  // extern "C"
