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
         "," + entry("clickToMove", tr("Klicken statt Ziehen")) + "," +
         entry("clickToMoveDescription",
               tr("Ein Klick nimmt ein Teil auf, ein zweiter legt es ab, Esc legt es zurück "
                  "(Taste M)")) +
         "," + entry("undo", tr("Rückgängig")) + "," +
         entry("undoDescription", tr("Nimmt den letzten Schritt zurück (Strg+Z)")) + "," +
         entry("redo", tr("Wiederholen")) + "," +
         entry("redoDescription",
               tr("Macht den zurückgenommenen Schritt wieder (Strg+Y oder Strg+Umschalt+Z)")) +
         "," + entry("copyLink", tr("Link kopieren")) + "," +
         entry("copyLinkDescription",
               tr("Legt die Adresse dieser Seite mit dem Brett, wie es jetzt liegt, in die "
                  "Zwischenablage")) +
         "," + entry("check", tr("Prüfen")) + "," +
         entry("checkDescription",
               tr("Liest die Anordnung als Baum und sagt, ob die Rotation stimmt (Strg+Enter)")) +
         "}";
}

}  // namespace avl::web
