// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HelpText.h"

#include <string_view>
#include <vector>

#include "app/BoardCommands.h"
#include "app/KeysShown.h"
#include "app/LayoutCode.h"
#include "app/Version.h"
#include "cases/Catalogue.h"
#include "text/LanguageChoice.h"

namespace avl::app {

namespace {

using text::fill;
using text::trCommandLine;

// Builds the texts for --help and --version, and the list of cases that the parser also puts into
// its message for an unknown export. Much of the help is computed: captions come from the menu
// table, keys from the board's commands, and the sample code from the catalogue, so these parts
// follow their tables. helpText joins them with translated blocks whose line breaks are part of
// the messages, while keyList breaks and aligns its own lines. The functions return strings and
// print nothing.
const std::string_view kProgram = kProgramName;

// The help's columns: the keys take 28 characters, the lines end before 80.
constexpr std::size_t kKeyColumn = 28;
// With a key column of 28 this leaves 51 characters for each line of a description.
constexpr std::size_t kHelpWidth = 79;

// How many characters a text shows on a terminal: its UTF-8 lead bytes.
std::size_t shownLength(std::string_view text) {
  // In UTF-8 the bytes after a character's first one have the top bits 10, and these are not
  // counted: "Höhe" has five bytes and gives 4. Counting bytes instead would push columns with
  // umlauts out of line.
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

// The words of a text in lines of at most `width` characters.
std::vector<std::string> brokenIntoLines(std::string_view text, std::size_t width) {
  // Starts with one empty line, so an empty text still gives one line and lines.back() is valid
  // from the first word on.
  std::vector<std::string> lines(1);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t space = text.find(' ', at);
    const std::string_view word =
        text.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
    // Steps past the space, or to the end after the last word, which ends the loop.
    at = space == std::string_view::npos ? text.size() : space + 1;
    // The 1 stands for the space before the word. At width 51, a line of 45 takes a word of 5 but
    // not one of 6. A word longer than the width is not cut; it gets a line to itself, and the
    // test for an empty line keeps a blank one from appearing before it.
    if (!lines.back().empty() && shownLength(lines.back()) + 1 + shownLength(word) > width)
      lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word;
  }
  return lines;
}

}  // namespace

// Every command's caption, the German ones first, then those of each other language: "Fall 1",
// ..., "Fall 5.3.3" or "Case 1", ...
std::string caseList() {
  std::string list;
  // The order of the languages comes from Language::all(), and the first one forms the start of
  // the sentence built below.
  for (const text::Language language : text::Language::all()) {
    std::string captions;
    for (const cases::MenuEntry& entry : cases::kMainMenu1) {
      // Entries that are not commands have no layout to name. This is the same choice as in
      // exportableCaptions, so the list matches what --export takes.
      if (entry.kind != cases::MenuItemKind::Command) continue;
      if (!captions.empty()) captions += ", ";
      captions += "\"" + std::string(text::translated(entry.caption, language)) + "\"";
    }
    // The first language's captions stand as they are. For a further one, the list so far becomes
    // {0} of the joining phrase and the new captions {1}.
    list = list.empty() ? captions
                        : fill(trCommandLine("{0}, oder auf Englisch {1}"), {list, captions});
  }
  return list;
}

// Makes one entry per command that has a key: the keys on the left, the description broken to fit
// on the right. Both follow the given language, not the command line's. keyColumn must be smaller
// than width, because the difference is unsigned and would wrap around.
std::string keyList(text::Language language, std::size_t keyColumn, std::size_t width) {
  std::string list;
  const std::string indent(keyColumn, ' ');
  for (const CommandRow& row : kBoardCommands) {
    if (row.chordCount() == 0) continue;  // a control gives it, no key
    const std::string keys = "  " + keysShown(row, language);
    const std::vector<std::string> lines =
        brokenIntoLines(text::translated(row.description, language), width - keyColumn);
    // Keys too long for their column stand on a line of their own.
    const bool ownLine = shownLength(keys) + 2 > keyColumn;
    list += keys;
    if (ownLine)
      list += "\n" + indent;
    else
      list += std::string(keyColumn - shownLength(keys), ' ');
    // The first line follows the padding or indent already written; later ones start on a new line
    // under the description's column.
    for (std::size_t i = 0; i < lines.size(); ++i) list += (i == 0 ? "" : "\n" + indent) + lines[i];
    list += "\n";
  }
  return list;
}

// Puts the sections together in the order shown: usage, purpose, options, cases, toolkit options,
// keys, layout code, lesson progress and exit codes. The text is made anew on each call, in the
// command line's language at that moment, so that language must be settled before the call.
std::string helpText() {
  // Each block is one message, its lines broken and its columns aligned by its translation.
  const std::string_view blocks[] = {
      trCommandLine(
          "  --scale S            zeichnet das Brett im Anzeigemaßstab S, einer Zahl von 1 bis 4\n"
          "                       (etwa 1.5 oder 2): groß und scharf am Beamer; die Einstellungen\n"
          "                       des Desktops bleiben, wie sie sind"),
      trCommandLine(
          "  --lang SPRACHE       die Sprache des Bretts, eine von diesen: {0}; ohne die Option\n"
          "                       entscheidet das Gebietsschema (LANGUAGE, LC_ALL, LC_MESSAGES,\n"
          "                       LANG): seine Sprache, wo das Brett sie spricht, Deutsch, wo\n"
          "                       keines gesetzt ist, und Englisch für jedes andere"),
      trCommandLine(
          "  --layout CODE        öffnet das Fenster mit der Anordnung eines Layout-Codes:\n"
          "                       dem Text, den Strg+C kopiert, oder dem Teil nach \"#\" eines\n"
          "                       Links auf die Webseite"),
      trCommandLine(
          "  --lesson TEXT        öffnet das Fenster mit einer Lektion, etwa\n"
          "                       \"tasks=4.1,4.2,5.3.1;tries=3;mastery=80\": ihre Aufgaben der\n"
          "                       Reihe nach, mit einer Leiste unter dem Brett, die sagt, was zu\n"
          "                       tun ist; ein gespeicherter Fortschritt der Lektion wird\n"
          "                       übernommen"),
      trCommandLine(
          "  --practice           öffnet das Fenster mit der Übungslektion: jeder Fall, den seine\n"
          "                       eigenen Teile lösen können und der nicht schon ausgeglichen ist"),
      trCommandLine(
          "  --export FALL        schreibt ein Bild einer Anordnung und öffnet kein Fenster (es\n"
          "                       braucht keinen Bildschirm); FALL ist ein Befehl, wie ihn das\n"
          "                       Menü in einer seiner Sprachen zeigt, etwa \"Fall 4.3.1\" oder\n"
          "                       \"Case 4.3.1\", oder ein Layout-Code"),
      trCommandLine(
          "  -o, --output DATEI   das Bild, das --export schreibt: DATEI auf .png gibt eine\n"
          "                       Rastergrafik im Maßstab von --scale (1, wenn nicht angegeben),\n"
          "                       .svg eine Zeichnung"),
      trCommandLine(
          "  --work-area          mit --export: nur den Arbeitsbereich rechts der Trennlinie"),
      trCommandLine(
          "  --check EINGABE      beurteilt die Anordnung und schreibt das Urteil, ohne Fenster\n"
          "                       (es braucht keinen Bildschirm); EINGABE ist ein Fall, wie ihn\n"
          "                       das Menü zeigt, etwa \"Fall 4.1\", ein Layout-Code, oder -, um\n"
          "                       sie zeilenweise von der Standardeingabe zu lesen, ein Urteil je\n"
          "                       Zeile"),
      trCommandLine(
          "  --lesson-report STAND\n"
          "                       schreibt den Bericht über einen gespeicherten Fortschritt einer\n"
          "                       Lektion, ohne Fenster: je Aufgabe Versuche, ob gelöst,\n"
          "                       Anrechnung, dann Punkte und Ergebnis, und jede Angabe erneut\n"
          "                       geprüft; STAND ist der Fortschritt selbst (er beginnt mit\n"
          "                       \"avlp\"), eine Datei mit einem je Zeile oder - für die\n"
          "                       Standardeingabe"),
      trCommandLine(
          "  --json               mit --check: jedes Urteil als eine Zeile JSON: ob es richtig\n"
          "                       ist, die Art des Fehlers, die Teile, die er nennt, der gelesene\n"
          "                       Baum; mit --lesson-report: jeder Bericht als eine Zeile JSON"),
      trCommandLine("  -h, --help           zeigt diesen Text und endet"),
      trCommandLine("  --version            zeigt die Version und endet"),
  };
  // Each block goes through fill with the list of languages, though only the one for --lang has a
  // {0} to put it in. A block that needs another value cannot simply be added to this array.
  std::string options;
  for (const std::string_view block : blocks)
    options += fill(block, {text::languageCodes()}) + "\n";
  // The program name fills every {0} of the usage lines. Translated pieces that do not go through
  // fill are turned into std::string first, because a string_view cannot be joined with "+". The
  // sample layout code is written from the catalogue's first case at run time, and the length
  // limit comes from kLongestCode, so both keep up with the code's format.
  return fill(trCommandLine("Aufruf: {0} [--lang SPRACHE] [--scale S] [--layout CODE] [Optionen "
                            "des Fenstersystems]\n"
                            "        {0} [--lang SPRACHE] [--scale S] --lesson TEXT | --practice\n"
                            "        {0} --export FALL -o DATEI [--scale S] [--work-area]\n"
                            "        {0} --check FALL|CODE|- [--json]\n"
                            "        {0} --lesson-report STAND [--json]\n"
                            "        {0} --help | --version"),
              {kProgram}) +
         "\n\n" +
         std::string(
             trCommandLine("Eine Lehrtafel für AVL-Bäume: Knoten, Höhenangaben, Teilbäume und\n"
                           "Kanten zu Bäumen zusammenschieben, Kanten mit der rechten Maustaste\n"
                           "umdrehen und die Fälle des Ausgleichens aus dem Menü auslegen.")) +
         "\n\n" + std::string(trCommandLine("Optionen:")) + "\n" + options + "\n" +
         fill(trCommandLine("Die Fälle für --export und --check: {0}."), {caseList()}) + "\n\n" +
         std::string(trCommandLine(
             "Die eigenen Optionen des Fenstersystems (-platform, -display, -style und\n"
             "andere) wirken wie gewohnt.")) +
         "\n\n" + std::string(trCommandLine("Tasten auf dem Brett:")) + "\n" +
         keyList(text::commandLineLanguage(), kKeyColumn, kHelpWidth) + "\n" +
         fill(trCommandLine("Ein Layout-Code hält den Platz jedes Steins, die Richtung jeder\n"
                            "Kante und den zuletzt gewählten Fall fest, in höchstens {0} Zeichen;\n"
                            "„Fall 1“ ausgelegt ist zum Beispiel\n"
                            "  {1}"),
              {std::to_string(kLongestCode),
               writeCode(arrangementOfCase(cases::kCatalogue.front())).code}) +
         "\n\n" +
         std::string(trCommandLine(
             "Eine Lektion speichert ihren Fortschritt nach jeder Prüfung und jeder neuen Aufgabe\n"
             "in $XDG_STATE_HOME/avl-board/ (ohne XDG_STATE_HOME in ~/.local/state/avl-board/),\n"
             "eine Datei je Lektion, die den Fortschritt selbst enthält.")) +
         "\n\n" +
         std::string(trCommandLine(
             "Rückgabewert: 0 bei Erfolg, mit --check, wenn jedes Urteil richtig ist, mit\n"
             "--lesson-report, wenn jede Angabe hält; 1, wenn ein Bild nicht geschrieben oder\n"
             "kein Bildschirm geöffnet werden kann, --check einen Fehler findet oder eine Angabe\n"
             "nicht hält; 2 bei einer falschen Befehlszeile (auch bei einem Layout-Code oder\n"
             "einer Lektion, die sich nicht lesen lassen) oder einer Eingabe, die --check oder\n"
             "--lesson-report nicht lesen kann.")) +
         "\n";
}

// One line, the name and the version with a space between, the same in every language because no
// translation is asked for.
std::string versionText() {
  return std::string(kProgramName) + " " + std::string(kVersion) + "\n";
}

}  // namespace avl::app
