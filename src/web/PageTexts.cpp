// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/PageTexts.h"

#include "app/BoardCommands.h"
#include "app/KeysShown.h"
#include "text/Translation.h"
#include "web/MenuJson.h"

namespace avl::web {

namespace {

// Only the text is escaped. The key goes in as it stands, so it must hold no quote, backslash or
// control character.
std::string entry(std::string_view key, std::string_view text) {
  return "\"" + std::string(key) + "\":" + jsonString(std::string(text));
}

// A command the page shows as a control: its caption, its tooltip with its keys, and the keys
// as aria-keyshortcuts names them, all from the command's row.
std::string commandEntry(const app::CommandRow& row) {
  // The tooltip is handed the language explicitly, while tr is called without one for the label;
  // both are built in the same call, with no change of language in between. The row's id becomes a
  // JSON key unescaped, as in entry.
  const text::Language language = text::language();
  return "\"" + std::string(row.id) + "\":{" + entry("label", text::tr(row.label)) + "," +
         entry("tooltip", app::tooltipOf(row, language)) + "," +
         entry("keys", app::ariaKeyShortcuts(row)) + "}";
}

}  // namespace

std::string pageTextsJson() {
  using text::tr;
  // Built first, then set in as the nested "commands" object at the very end, keyed by each row's
  // id; two labelled rows with the same id would give a duplicate key.
  std::string commands;
  for (const app::CommandRow& row : app::kBoardCommands) {
    // A row without a label has nothing to show as a control and is left out.
    if (row.label.empty()) continue;
    // Looks at what has been written, not at the row's position: if the first row is skipped, the
    // second must still start without a comma.
    if (!commands.empty()) commands += ",";
    commands += commandEntry(row);
  }
  // Long texts are split into adjacent literals that the compiler joins, so the space at the end
  // of a piece, as in "mit ", is needed to keep the words apart. The {0} in lessonRefused is not
  // filled in here.
  return "{" + entry("tools", tr("Werkzeuge")) + "," + entry("fit", tr("Einpassen")) + "," +
         entry("fitDescription",
               tr("Zeigt das ganze Brett im Fenster; ausgeschaltet in Originalgröße, mit "
                  "Bildlauf")) +
         "," + entry("copyLink", tr("Link kopieren")) + "," +
         entry("copyLinkDescription",
               tr("Legt die Adresse dieser Seite mit dem Brett, wie es jetzt liegt, in die "
                  "Zwischenablage")) +
         "," + entry("practice", tr("Üben")) + "," +
         entry("practiceDescription",
               tr("Startet die Übung mit den Fällen, die sich mit ihren eigenen Steinen lösen "
                  "lassen, Aufgabe für Aufgabe; der Fortschritt bleibt in diesem Browser")) +
         "," + entry("lesson", tr("Übung")) + "," + entry("leaveLesson", tr("Übung verlassen")) +
         "," +
         entry("leaveLessonDescription",
               tr("Zurück zum freien Brett; der Fortschritt der Übung bleibt in diesem "
                  "Browser")) +
         "," + entry("copyResult", tr("Mein Ergebnis kopieren")) + "," +
         entry("copyResultDescription",
               tr("Legt den Fortschritt der Übung als Text in die Zwischenablage, zum Senden an "
                  "die Lehrperson")) +
         "," + entry("resultCopied", tr("Das Ergebnis ist in der Zwischenablage.")) + "," +
         entry("lessonRefused", tr("Die Übung aus der Adresse lässt sich nicht starten: {0}")) +
         "," + entry("close", tr("Schließen")) + ",\"commands\":{" + commands + "}}";
}

}  // namespace avl::web
