// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/LessonText.h"

#include <algorithm>
#include <array>

#include "app/LayoutCode.h"
#include "check/Judging.h"
#include "check/Names.h"
#include "lesson/Credit.h"
#include "text/Translation.h"

namespace avl::lesson {

namespace {

using text::fill;
using text::tr;
using text::trimmed;

// Turns a lesson's text, key=value parts separated by semicolons, into a Lesson and back.
// readLesson trims and checks each part and gives the entries of the task list to readTask, which
// takes them as layout codes or as case numbers; the first fault ends the reading with a
// translated message and no lesson. Input quoted in these messages goes through shown(), which
// limits its length and masks what cannot be printed. writeLesson puts out the same keys, and
// startOf finds the arrangement a task begins with.
constexpr std::string_view kTitleKey = "title";
constexpr std::string_view kTasksKey = "tasks";
constexpr std::string_view kTriesKey = "tries";
constexpr std::string_view kMasteryKey = "mastery";
constexpr std::array<std::string_view, 4> kKeys{kTitleKey, kTasksKey, kTriesKey, kMasteryKey};
constexpr int kFullScore = 100;
// ASCII in a title beyond letters and digits.
constexpr std::string_view kTitlePunctuation = " -.!?:'/";

// The parts are views into the text and live no longer than it does. Empty parts are kept: "a,,b"
// gives three, and an empty text gives one. readLesson skips empty parts between semicolons but
// refuses them between commas.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// One character of UTF-8 text: its code point and how many bytes it takes; none where the bytes
// are not UTF-8 (cut short, too long a form, a surrogate, beyond U+10FFFF).
struct Decoded {
  char32_t point = 0;
  std::size_t length = 0;
};

// Needs `at` below text.size(), since the lead byte is read unchecked. The lead byte gives the
// length and the highest bits, and each further byte adds six: C3 A4 starts with 3, and 3 << 6 |
// 0x24 makes 0xE4.
std::optional<Decoded> decodeAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return Decoded{lead, 1};
  std::size_t length = 0;
  char32_t point = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    point = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    point = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    point = lead & 0x07u;
  } else {
    return std::nullopt;
  }
  // Has to precede the loop, which reads the length - 1 bytes after the lead byte.
  if (at + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    point = (point << 6) | (byte(i) & 0x3Fu);
  }
  // Indexed by length: the smallest code point that needs so many bytes. C0 AF decodes to 0x2F,
  // which is below the 0x80 for two bytes, and is refused as too long a form.
  constexpr std::array<char32_t, 5> kShortest{0, 0, 0x80, 0x800, 0x10000};
  if (point < kShortest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
    return std::nullopt;
  return Decoded{point, length};
}

// Input shown back in a message: at most 40 characters, anything that is not printable text as
// "?".
std::string shown(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string out;
  std::size_t count = 0;
  std::size_t at = 0;
  while (at < text.size() && count < kShown) {
    const std::optional<Decoded> c = decodeAt(text, at);
    // The code points from 0x80 to 0x9F are control characters too, which is why a second range is
    // left out beside 0x7F.
    const bool printable =
        c && c->point >= 0x20 && c->point != 0x7F && (c->point < 0x80 || c->point >= 0xA0);
    if (printable) {
      out += text.substr(at, c->length);
    } else {
      out += '?';
    }
    // A byte that does not decode is stepped over alone, so decoding can pick up again at the very
    // next one.
    at += c ? c->length : 1;
    ++count;
  }
  // Text is left over only when the limit ended the loop; input of exactly 40 characters gets no
  // ellipsis.
  if (at < text.size()) out += "…";
  return out;
}

std::string quotedText(std::string_view text) {
  return fill(tr("„{0}“"), {shown(text)});
}

bool asciiLetterOrDigit(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Beyond ASCII, everything but the control characters and the invisible ones that break a line,
// steer the writing direction or mark a byte order.
bool titleCharacter(char32_t c) {
  // Semicolon, comma, equals sign and parentheses are not among the ASCII characters let through,
  // so a title needs no escaping where writeLesson and writeTask put it between them.
  if (c < 0x80)
    return asciiLetterOrDigit(c) ||
           kTitlePunctuation.find(static_cast<char>(c)) != std::string_view::npos;
  if (c < 0xA0) return false;
  // The zero-width joiner lies in this range, so emoji that are joined by it are refused as well.
  if (c >= 0x200B && c <= 0x200F) return false;
  if (c >= 0x2028 && c <= 0x202E) return false;
  if (c >= 0x2066 && c <= 0x2069) return false;
  return c != 0xFEFF && c != 0xFFFE && c != 0xFFFF;
}

// Printable ASCII stands for itself; the rest, the space included, is named by its code point,
// because it may be invisible in a message. Four hex digits are used, or six above 0xFFFF: a tab
// gives U+0009, and 0x1F600 gives U+01F600.
std::string characterShown(char32_t c) {
  if (c > 0x20 && c < 0x7F) return std::string(1, static_cast<char>(c));
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string code = "U+";
  for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4) code += kHex[(c >> shift) & 15u];
  return code;
}

// What is wrong with a title; empty when nothing is.
std::string titleProblem(std::string_view title) {
  if (title.empty()) return std::string(tr("Der Titel ist leer"));
  // Counted apart from the byte index, so that the limit holds for characters: "ä" counts once
  // although it takes two bytes. The limit is tested after the loop, so a forbidden character is
  // reported before an excess of length.
  std::size_t characters = 0;
  for (std::size_t at = 0; at < title.size();) {
    const std::optional<Decoded> c = decodeAt(title, at);
    // The position in the message counts bytes from 1: a bad byte right after "ä" is at 3.
    if (!c)
      return fill(tr("Der Titel {0} ist kein UTF-8-Text: Stelle {1}"),
                  {quotedText(title), std::to_string(at + 1)});
    if (!titleCharacter(c->point))
      return fill(tr("Der Titel {0} enthält „{1}“; erlaubt sind Buchstaben, Ziffern, Leerzeichen "
                     "und - . ! ? : ' /"),
                  {quotedText(title), characterShown(c->point)});
    at += c->length;
    ++characters;
  }
  if (characters > kLongestTitle)
    return fill(tr("Der Titel {0} ist {1} Zeichen lang, erlaubt sind höchstens {2}"),
                {quotedText(title), std::to_string(characters), std::to_string(kLongestTitle)});
  return {};
}

LessonReading refused(std::string message) {
  return {std::nullopt, std::move(message)};
}

// The number is the task's place in the list counted from 1, so callers add one to their index.
std::string inTask(std::size_t number, std::string_view problem) {
  return fill(tr("Aufgabe {0}: {1}"), {std::to_string(number), problem});
}

// The cases a lecturer can set instead of one its own pieces cannot finish: every case below it
// in the menu that can be a task.
std::string refusedCase(const cases::Case& listed) {
  // The dot keeps out captions that merely start with the same digits: one ending in 1 matches
  // those that go on with "1.", but not one ending in 12.
  const std::string prefix = std::string(listed.caption) + ".";
  std::vector<std::string> instead;
  for (const cases::Case& refined : cases::kCatalogue)
    if (refined.caption.starts_with(prefix) && canBeTask(refined))
      instead.emplace_back(caseNumber(refined));
  return fill(tr("{0} kann keine Aufgabe sein: seine eigenen Teile ergeben keinen ausgeglichenen "
                 "Baum. Aufgaben sind die Fälle, die seinen höheren Teilbaum öffnen: {1}"),
              {check::quoted(listed.caption), check::alternatives(instead)});
}

std::string notACase(std::string_view written) {
  std::vector<std::string> numbers;
  for (const cases::Case& listed : cases::kCatalogue)
    if (canBeTask(listed)) numbers.emplace_back(caseNumber(listed));
  return fill(tr("{0} ist kein Fall: eine Aufgabe ist einer der Fälle {1} oder ein Layout-Code"),
              {quotedText(written), check::listed(numbers)});
}

// A task, or why it is none (without the task's number).
struct TaskReading {
  std::optional<Task> task;
  std::string problem;
};

// Reads a layout code, with or without a title in parentheses. The code must name a case, and that
// case must be able to be a task. The task keeps the code as text and not the arrangement read
// from it, so startOf reads it again.
TaskReading codeTask(std::string_view written) {
  Task task;
  std::string_view code = written;
  const std::size_t open = written.find('(');
  if (open != std::string_view::npos) {
    code = trimmed(written.substr(0, open));
    // Also guards the subtraction below: with ')' last, at least two characters stand from `open`
    // on, so size - open - 2 cannot wrap. For "avl1.x(Baum)" it is 12 - 6 - 2 = 4, the length of
    // the title.
    if (written.back() != ')')
      return {std::nullopt, std::string(tr("Der Titel einer Aufgabe steht in Klammern gleich nach "
                                           "ihrem Layout-Code: „avl1.…(Mein Baum)“"))};
    task.title = std::string(trimmed(written.substr(open + 1, written.size() - open - 2)));
    // Empty parentheses are refused here, so an empty title in a task read from text means that
    // none was written.
    if (std::string problem = titleProblem(task.title); !problem.empty())
      return {std::nullopt, std::move(problem)};
  }
  const app::CodeReading read = app::readCode(code);
  if (!read.arrangement) return {std::nullopt, read.message};
  if (!read.arrangement->chosen)
    return {std::nullopt,
            std::string(tr("Der Layout-Code nennt keinen Fall, gegen den geprüft wird: eine "
                           "Anordnung für eine Aufgabe beginnt mit einem Fall aus dem Menü"))};
  if (!canBeTask(*read.arrangement->chosen))
    return {std::nullopt, refusedCase(*read.arrangement->chosen)};
  task.chosen = read.arrangement->chosen;
  task.code = std::string(code);
  return {task, {}};
}

TaskReading readTask(std::string_view written) {
  // Whatever does not look like a code must match a case number exactly, and such a task leaves
  // its title and code empty.
  if (app::looksLikeCode(written)) return codeTask(written);
  const cases::Case* listed = caseNumbered(written);
  if (!listed) return {std::nullopt, notACase(written)};
  if (!canBeTask(*listed)) return {std::nullopt, refusedCase(*listed)};
  return {Task{listed, {}, {}}, {}};
}

// A whole number from its decimal digits, if it is one no greater than `highest`.
std::optional<int> wholeNumber(std::string_view text, int highest) {
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Tested after every digit, so a long input stops before the value can overflow: with a
    // highest of 100 it never gets beyond 1009. Signs and inner spaces are refused as non-digits,
    // while leading zeros pass, so "03" is 3.
    if (value > highest) return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace

// Takes what follows the caption's last space. Without a space, rfind gives npos, which wraps to 0
// when one is added, and the whole caption is returned. The result is a view into the caption.
std::string_view caseNumber(const cases::Case& listed) {
  return listed.caption.substr(listed.caption.rfind(' ') + 1);
}

// The pointer leads to the catalogue's own entry, and a task keeps it as its chosen case; null
// means that no caption ends in that number.
const cases::Case* caseNumbered(std::string_view number) {
  for (const cases::Case& listed : cases::kCatalogue)
    if (caseNumber(listed) == number) return &listed;
  return nullptr;
}

bool canBeTask(const cases::Case& listed) {
  return check::factsOf(listed).finishable;
}

// The parts may come in any order, and only the tasks are required; a key that is left out keeps
// the value a new Lesson starts with.
LessonReading readLesson(std::string_view text) {
  Lesson lesson;
  std::vector<std::string_view> seen;
  for (const std::string_view rawPart : split(text, ';')) {
    const std::string_view part = trimmed(rawPart);
    // Lets a semicolon at the end, or two in a row, pass without a message.
    if (part.empty()) continue;
    // The first equals sign divides the part; any later one belongs to the value.
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos)
      return refused(fill(tr("{0} ist kein Teil einer Lektion: jeder Teil ist Schlüssel=Wert, "
                             "etwa „tries=3“"),
                          {quotedText(part)}));
    const std::string_view key = trimmed(part.substr(0, equals));
    const std::string_view value = trimmed(part.substr(equals + 1));
    const auto known = std::find(kKeys.begin(), kKeys.end(), key);
    if (known == kKeys.end())
      return refused(fill(tr("Unbekannter Schlüssel {0}: eine Lektion kennt title, tasks, tries "
                             "und mastery"),
                          {quotedText(key)}));
    // A repeated key is refused rather than letting the later value win, or, for tasks, adding to
    // the list.
    if (std::find(seen.begin(), seen.end(), *known) != seen.end())
      return refused(fill(tr("{0} steht zweimal in der Lektion"), {quotedText(key)}));
    seen.push_back(*known);

    if (*known == kTitleKey) {
      if (std::string problem = titleProblem(value); !problem.empty())
        return refused(std::move(problem));
      lesson.title = std::string(value);
    } else if (*known == kTriesKey) {
      // The upper bound is tested while reading, so only the lower one is left to test: "10" gives
      // no number, and "0" fails the comparison.
      const std::optional<int> tries = wholeNumber(value, kMostTries);
      if (!tries || *tries < kFewestTries)
        return refused(
            fill(tr("tries ist die Zahl der Versuche je Aufgabe, von {0} bis {1}, "
                    "nicht {2}"),
                 {std::to_string(kFewestTries), std::to_string(kMostTries), quotedText(value)}));
      lesson.tries = *tries;
    } else if (*known == kMasteryKey) {
      const std::optional<int> mastery = wholeNumber(value, kFullScore);
      if (!mastery)
        return refused(fill(tr("mastery ist die Punktzahl zum Bestehen, von 0 bis {0}, nicht {1}"),
                            {std::to_string(kFullScore), quotedText(value)}));
      lesson.mastery = mastery;
    } else {
      // An empty value would split into one empty entry, so it is caught here to get a message
      // about the whole list.
      if (value.empty())
        return refused(
            std::string(tr("Die Aufgabenliste ist leer: nach „tasks=“ steht "
                           "mindestens eine Aufgabe, etwa „tasks=4.1,5.2“")));
      const std::vector<std::string_view> written = split(value, ',');
      // Tested before any entry is read, and empty entries count too.
      if (written.size() > kMostTasks)
        return refused(fill(tr("Die Lektion hat {0} Aufgaben, erlaubt sind höchstens {1}"),
                            {std::to_string(written.size()), std::to_string(kMostTasks)}));
      for (std::size_t i = 0; i < written.size(); ++i) {
        const std::string_view task = trimmed(written[i]);
        // A comma at the end leads here as well: "4.1," fails at its second task.
        if (task.empty())
          return refused(inTask(i + 1, tr("sie ist leer: zwischen zwei Kommas steht nichts")));
        TaskReading read = readTask(task);
        if (!read.task) return refused(inTask(i + 1, read.problem));
        lesson.tasks.push_back(std::move(*read.task));
      }
    }
  }
  // An empty list was refused above, so what arrives here without tasks had no tasks key at all.
  if (lesson.tasks.empty())
    return refused(
        std::string(tr("Die Lektion nennt keine Aufgaben: „tasks=…“ fehlt, etwa "
                       "„tasks=4.1,5.2“")));
  return {std::move(lesson), {}};
}

std::string writeTask(const Task& task) {
  if (!task.fromCode()) return std::string(caseNumber(*task.chosen));
  if (task.title.empty()) return task.code;
  return task.code + "(" + task.title + ")";
}

// Writes the keys in a fixed order, whatever order they were read in. The tries are written even
// where the text read named none; title and mastery appear only when set.
std::string writeLesson(const Lesson& lesson) {
  std::string text;
  if (!lesson.title.empty()) text += std::string(kTitleKey) + "=" + lesson.title + ";";
  text += std::string(kTasksKey) + "=";
  for (std::size_t i = 0; i < lesson.tasks.size(); ++i) {
    if (i > 0) text += ",";
    text += writeTask(lesson.tasks[i]);
  }
  text += ";" + std::string(kTriesKey) + "=" + std::to_string(lesson.tries);
  if (lesson.mastery)
    text += ";" + std::string(kMasteryKey) + "=" + std::to_string(*lesson.mastery);
  return text;
}

// Takes the cases in catalogue order, without those whose table is judged correct as it stands,
// since they would leave the student nothing to do.
Lesson defaultLesson() {
  Lesson lesson;
  for (const cases::Case& listed : cases::kCatalogue)
    if (canBeTask(listed) && !check::judge(listed.table, &listed).correct())
      lesson.tasks.push_back({&listed, {}, {}});
  return lesson;
}

// A code that does not read falls back on the layout of the task's case, so `chosen` must be set
// for tasks from a code too, as codeTask does.
app::Arrangement startOf(const Task& task) {
  if (task.fromCode())
    if (const app::CodeReading read = app::readCode(task.code); read.arrangement)
      return *read.arrangement;
  return app::arrangementOfCase(*task.chosen);
}

}  // namespace avl::lesson
