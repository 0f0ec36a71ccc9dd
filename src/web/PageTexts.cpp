// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/PageTexts.h"

#include "text/Translation.h"
#include "web/MenuJson.h"

namespace avl::web {

namespace {

std::string entry(const char* key, std::string_view message) {
  return std::string("\"") + key + "\":" + jsonString(std::string(message));
}

}  // namespace

std::string pageTextsJson() {
  using text::tr;
  return "{" + entry("tools", tr("Werkzeuge")) + "," + entry("fit", tr("Einpassen")) + "," +
         entry("fitDescription",
               tr("Zeigt das ganze Brett im Fenster; ausgeschaltet in Originalgröße, mit "
                  "Bildlauf")) +
         "," + entry("check", tr("Prüfen")) + "," +
         entry("checkDescription",
               tr("Liest die Anordnung als Baum und sagt, ob die Rotation stimmt (Strg+Enter)")) +
         "}";
}

}  // namespace avl::web
