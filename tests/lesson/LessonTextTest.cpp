// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson as text: good lessons and the canonical text they are written as, bad ones with
// their messages, the default lesson, a case's number, titles that survive a link's query, and
// lessons read back as written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LayoutCode.h"
#include "check/CheckTestSupport.h"
#include "lesson/LessonText.h"
#include "support/ScopedLanguage.h"
#include "support/TestNames.h"

namespace avl::lesson {
namespace {

using check::test::caseCaptioned;

std::string codeOf(std::string_view caption) {
  return app::writeCode(app::arrangementOfCase(caseCaptioned(caption))).code;
}

// A code of the home layout with node X moved: it names no case.
std::string codeWithoutACase() {
  // The start is the home layout and not a case's, because a code made from a case's layout names
  // that case, as the code tasks below show.
  app::Arrangement moved = app::homeArrangement();
  moved.corners[0] = {400, 300};
  return app::writeCode(moved).code;
}

// For texts that must be good. ASSERT cannot be used in a function that returns a value, so a
// failed reading is recorded and an empty Lesson stands in for it. A caller that indexes into the
// tasks therefore has to check their number first.
Lesson read(std::string_view text) {
  const LessonReading reading = readLesson(text);
  EXPECT_TRUE(reading.lesson.has_value()) << text << ": " << reading.message;
  EXPECT_EQ(reading.message, "");
  return reading.lesson.value_or(Lesson{});
}

// Follows each task's case pointer without a check, so every task must have a case. The captions
// come in the order of the tasks, with a case named twice listed twice.
std::vector<std::string> captionsOf(const Lesson& lesson) {
  std::vector<std::string> captions;
  for (const Task& task : lesson.tasks) captions.emplace_back(task.chosen->caption);
  return captions;
}

// One text that must be read. The name becomes the end of the test's name, so it has to be unique
// in its table and made of letters, digits and underscores only, as GoogleTest demands.
struct Good {
  const char* name;
  std::string text;
  std::string canonical;  // what writing the lesson read gives
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Good.
// Without it a failure would show the row as raw bytes.
void PrintTo(const Good& g, std::ostream* os) {
  *os << g.name;
}

// The canonical order is title, tasks, tries, mastery, whatever order the text had. The tries are
// written even when the text left them out, while a mastery appears only when one was given:
// "tasks=4.1" gains ";tries=3" and nothing else, but "mastery=0" stays. A case may be repeated,
// unlike a key. The rows with codes call codeOf while the table is initialised, before a test body
// runs.
const Good kGood[] = {
    {"threeCasesWithTheirRules", "tasks=4.1,4.2,5.3.1;tries=3;mastery=80",
     "tasks=4.1,4.2,5.3.1;tries=3;mastery=80"},
    {"triesByDefault", "tasks=4.1", "tasks=4.1;tries=3"},
    {"keysInAnyOrder", "mastery=50;tries=9;tasks=5.2;title=Rotationen",
     "title=Rotationen;tasks=5.2;tries=9;mastery=50"},
    {"spacesAndLineEnds", "  tasks = 4.1 , 5.1 ;\n tries= 2 ;\r\n", "tasks=4.1,5.1;tries=2"},
    {"emptyPartsLeftOut", ";;tasks=4.1;;", "tasks=4.1;tries=3"},
    {"balancedCasesByName", "tasks=1,2,3", "tasks=1,2,3;tries=3"},
    {"aCaseTwice", "tasks=4.1,4.1", "tasks=4.1,4.1;tries=3"},
    {"leadingZeros", "tasks=4.1;tries=01;mastery=007", "tasks=4.1;tries=1;mastery=7"},
    {"masteryBounds", "tasks=4.1;mastery=0", "tasks=4.1;tries=3;mastery=0"},
    {"fullMastery", "tasks=4.1;mastery=100", "tasks=4.1;tries=3;mastery=100"},
    {"germanTitle", "title=Übung 3: Doppelrotation!;tasks=4.3.1",
     "title=Übung 3: Doppelrotation!;tasks=4.3.1;tries=3"},
    {"codeTask", "tasks=" + codeOf("Fall 4.1"), "tasks=" + codeOf("Fall 4.1") + ";tries=3"},
    {"codeTaskWithTitle", "tasks=" + codeOf("Fall 5.2") + " ( Mein Baum ) ,4.2",
     "tasks=" + codeOf("Fall 5.2") + "(Mein Baum),4.2;tries=3"},
};

// Empty because it only carries the row type; TEST_P and the instantiation below are tied together
// by its name.
class GoodLesson : public ::testing::TestWithParam<Good> {};

TEST_P(GoodLesson, IsReadAndWrittenCanonically) {
  const Lesson lesson = read(GetParam().text);
  // For "tasks=4.1" this expects "tasks=4.1;tries=3", so a default taken in reading turns into an
  // explicit value in writing. The next check then shows that the explicit value and the default
  // give equal lessons.
  EXPECT_EQ(writeLesson(lesson), GetParam().canonical);
  // The canonical text reads as the same lesson, and is written as itself.
  EXPECT_EQ(read(GetParam().canonical), lesson);
  EXPECT_EQ(writeLesson(read(GetParam().canonical)), GetParam().canonical);
}

INSTANTIATE_TEST_SUITE_P(Lessons, GoodLesson, ::testing::ValuesIn(kGood),
                         [](const auto& param) { return std::string(param.param.name); });

// Looks at the fields themselves. A round trip alone would miss a reader and a writer that make
// matching mistakes, such as both swapping tries and mastery.
TEST(LessonText, ThreeCasesWithThreeTriesAndMastery80AreReadAsWritten) {
  const Lesson lesson = read("tasks=4.1,4.2,5.3.1;tries=3;mastery=80");
  EXPECT_EQ(captionsOf(lesson), (std::vector<std::string>{"Fall 4.1", "Fall 4.2", "Fall 5.3.1"}));
  EXPECT_EQ(lesson.tries, 3);
  EXPECT_EQ(lesson.mastery, 80);
  EXPECT_EQ(lesson.title, "");
  for (const Task& task : lesson.tasks) EXPECT_FALSE(task.fromCode());
}

// Without a mastery the lesson is completed rather than passed or failed.
TEST(LessonText, MissingKeysTakeTheirDefaults) {
  const Lesson lesson = read("tasks=4.1");
  EXPECT_EQ(lesson.tries, kDefaultTries);
  // An absent mastery is not the same as 0: with 0 the lesson still has a pass mark, and the
  // canonical text keeps it.
  EXPECT_FALSE(lesson.mastery.has_value());
}

// A code task is judged against the case its code was laid out from, and keeps its code and title
// as written.
TEST(LessonText, ACodeTaskTakesTheCaseItsCodeNames) {
  const std::string code = codeOf("Fall 4.3.2");
  const Lesson lesson = read("tasks=" + code + "(Doppelt)");
  // ASSERT stops the test here when the count is wrong, since the lines below index the first
  // task.
  ASSERT_EQ(lesson.tasks.size(), 1u);
  // Compares addresses: the task must point at the catalogue's own entry, not at an equal copy.
  EXPECT_EQ(lesson.tasks[0].chosen, &caseCaptioned("Fall 4.3.2"));
  EXPECT_EQ(lesson.tasks[0].code, code);
  EXPECT_EQ(lesson.tasks[0].title, "Doppelt");
  EXPECT_TRUE(lesson.tasks[0].fromCode());
  // The task starts from the arrangement its code describes, obtained here by reading the code
  // independently of the lesson.
  EXPECT_EQ(startOf(lesson.tasks[0]), app::readCode(code).arrangement);
}

// One text that must be refused, with the complete message. The messages are German, the language
// in force where a test sets no other.
struct Bad {
  const char* name;
  std::string text;
  std::string message;
};

void PrintTo(const Bad& b, std::ostream* os) {
  *os << b.name;
}

// Each "ä" takes two bytes in UTF-8, so 61 characters are 122 bytes. A limit counted in bytes
// would already refuse the longest title allowed, at 120 bytes, and a quotation cut at 40 bytes
// would show only 20 characters.
std::string longTitle(std::size_t characters) {
  std::string title;
  for (std::size_t i = 0; i < characters; ++i) title += "ä";
  return title;
}

// The first task is in the starting text and the loop adds the other count - 1, so 18 gives one
// "4.1" and seventeen ",4.1". A count of 0 would still give one task.
std::string tasksOf(std::size_t count) {
  std::string list = "tasks=4.1";
  for (std::size_t i = 1; i < count; ++i) list += ",4.1";
  return list;
}

// Task faults are numbered from 1 and name the task at fault, so "tasks=4.1,,4.2" blames task 2.
// Lengths and positions are counted the same way: "avl1.AAAA" has 9 characters, and the bad byte
// after "Stra" is at position 5. That literal is split after \xDF because the "e" that follows is
// itself a hex digit and would be drawn into the escape. Long titles are quoted up to 40
// characters and then "…", though the length told is the full 61.
const Bad kBad[] = {
    {"nothing", "", "Die Lektion nennt keine Aufgaben: „tasks=…“ fehlt, etwa „tasks=4.1,5.2“"},
    {"noTasksKey", "tries=3;mastery=80",
     "Die Lektion nennt keine Aufgaben: „tasks=…“ fehlt, etwa „tasks=4.1,5.2“"},
    {"emptyTaskList", "tasks=;tries=3",
     "Die Aufgabenliste ist leer: nach „tasks=“ steht mindestens eine Aufgabe, etwa "
     "„tasks=4.1,5.2“"},
    {"blankTaskList", "tasks=  ",
     "Die Aufgabenliste ist leer: nach „tasks=“ steht mindestens eine Aufgabe, etwa "
     "„tasks=4.1,5.2“"},
    {"emptyTask", "tasks=4.1,,4.2", "Aufgabe 2: sie ist leer: zwischen zwei Kommas steht nichts"},
    {"trailingComma", "tasks=4.1,", "Aufgabe 2: sie ist leer: zwischen zwei Kommas steht nichts"},
    {"unknownKey", "tasks=4.1;versuche=3",
     "Unbekannter Schlüssel „versuche“: eine Lektion kennt title, tasks, tries und mastery"},
    {"keyInCapitals", "Tasks=4.1",
     "Unbekannter Schlüssel „Tasks“: eine Lektion kennt title, tasks, tries und mastery"},
    {"noEquals", "tasks=4.1;tries",
     "„tries“ ist kein Teil einer Lektion: jeder Teil ist Schlüssel=Wert, etwa „tries=3“"},
    {"duplicateKey", "tasks=4.1;tries=2;tries=3", "„tries“ steht zweimal in der Lektion"},
    {"duplicateTasks", "tasks=4.1;tasks=4.2", "„tasks“ steht zweimal in der Lektion"},
    {"triesZero", "tasks=4.1;tries=0",
     "tries ist die Zahl der Versuche je Aufgabe, von 1 bis 9, nicht „0“"},
    {"triesTen", "tasks=4.1;tries=10",
     "tries ist die Zahl der Versuche je Aufgabe, von 1 bis 9, nicht „10“"},
    {"triesNegative", "tasks=4.1;tries=-1",
     "tries ist die Zahl der Versuche je Aufgabe, von 1 bis 9, nicht „-1“"},
    {"triesWord", "tasks=4.1;tries=drei",
     "tries ist die Zahl der Versuche je Aufgabe, von 1 bis 9, nicht „drei“"},
    {"triesEmpty",
     "tasks=4.1;tries=", "tries ist die Zahl der Versuche je Aufgabe, von 1 bis 9, nicht „“"},
    {"triesHuge", "tasks=4.1;tries=99999999999999999999",
     "tries ist die Zahl der Versuche je Aufgabe, von 1 bis 9, nicht „99999999999999999999“"},
    {"masteryAbove100", "tasks=4.1;mastery=101",
     "mastery ist die Punktzahl zum Bestehen, von 0 bis 100, nicht „101“"},
    {"masteryPercent", "tasks=4.1;mastery=80%",
     "mastery ist die Punktzahl zum Bestehen, von 0 bis 100, nicht „80%“"},
    {"masteryFraction", "tasks=4.1;mastery=0.8",
     "mastery ist die Punktzahl zum Bestehen, von 0 bis 100, nicht „0.8“"},
    {"unknownCase", "tasks=4.1,4.4",
     "Aufgabe 2: „4.4“ ist kein Fall: eine Aufgabe ist einer der Fälle 1, 2, 3, 4.1, 4.2, 4.3.1, "
     "4.3.2, 4.3.3, 5.1, 5.2, 5.3.1, 5.3.2 und 5.3.3 oder ein Layout-Code"},
    {"caseByCaption", "tasks=Fall 4.1",
     "Aufgabe 1: „Fall 4.1“ ist kein Fall: eine Aufgabe ist einer der Fälle 1, 2, 3, 4.1, 4.2, "
     "4.3.1, 4.3.2, 4.3.3, 5.1, 5.2, 5.3.1, 5.3.2 und 5.3.3 oder ein Layout-Code"},
    {"case4", "tasks=4",
     "Aufgabe 1: „Fall 4“ kann keine Aufgabe sein: seine eigenen Teile ergeben keinen "
     "ausgeglichenen Baum. Aufgaben sind die Fälle, die seinen höheren Teilbaum öffnen: 4.1, 4.2, "
     "4.3.1, 4.3.2 oder 4.3.3"},
    {"case43", "tasks=4.1,4.3",
     "Aufgabe 2: „Fall 4.3“ kann keine Aufgabe sein: seine eigenen Teile ergeben keinen "
     "ausgeglichenen Baum. Aufgaben sind die Fälle, die seinen höheren Teilbaum öffnen: 4.3.1, "
     "4.3.2 oder 4.3.3"},
    {"case5", "tasks=5",
     "Aufgabe 1: „Fall 5“ kann keine Aufgabe sein: seine eigenen Teile ergeben keinen "
     "ausgeglichenen Baum. Aufgaben sind die Fälle, die seinen höheren Teilbaum öffnen: 5.1, 5.2, "
     "5.3.1, 5.3.2 oder 5.3.3"},
    {"case53", "tasks=5.3",
     "Aufgabe 1: „Fall 5.3“ kann keine Aufgabe sein: seine eigenen Teile ergeben keinen "
     "ausgeglichenen Baum. Aufgaben sind die Fälle, die seinen höheren Teilbaum öffnen: 5.3.1, "
     "5.3.2 oder 5.3.3"},
    {"codeOfCase4", "tasks=" + codeOf("Fall 4"),
     "Aufgabe 1: „Fall 4“ kann keine Aufgabe sein: seine eigenen Teile ergeben keinen "
     "ausgeglichenen Baum. Aufgaben sind die Fälle, die seinen höheren Teilbaum öffnen: 4.1, 4.2, "
     "4.3.1, 4.3.2 oder 4.3.3"},
    {"codeWithoutACase", "tasks=" + codeWithoutACase(),
     "Aufgabe 1: Der Layout-Code nennt keinen Fall, gegen den geprüft wird: eine Anordnung für "
     "eine Aufgabe beginnt mit einem Fall aus dem Menü"},
    {"brokenCode", "tasks=4.1,avl1.AAAA",
     "Aufgabe 2: Der Layout-Code ist zu kurz: 9 Zeichen, mindestens 12 gehören dazu."},
    {"codeOfAnotherVersion", "tasks=avl2.AAAAAAA",
     "Aufgabe 1: Dieser Layout-Code stammt aus einer anderen Version des Programms („avl2“); "
     "gelesen werden Codes, die mit „avl1.“ beginnen."},
    {"titleNotClosed", "tasks=" + codeOf("Fall 4.1") + "(Mein Baum",
     "Aufgabe 1: Der Titel einer Aufgabe steht in Klammern gleich nach ihrem Layout-Code: "
     "„avl1.…(Mein Baum)“"},
    {"titleEmpty", "tasks=" + codeOf("Fall 4.1") + "( )", "Aufgabe 1: Der Titel ist leer"},
    {"titleWithPlus", "tasks=" + codeOf("Fall 4.1") + "(a+b)",
     "Aufgabe 1: Der Titel „a+b“ enthält „+“; erlaubt sind Buchstaben, Ziffern, Leerzeichen und - "
     ". ! ? : ' /"},
    {"titleWithParenthesis", "tasks=" + codeOf("Fall 4.1") + "(f(x))",
     "Aufgabe 1: Der Titel „f(x)“ enthält „(“; erlaubt sind Buchstaben, Ziffern, Leerzeichen und - "
     ". ! ? : ' /"},
    {"lessonTitleEmpty", "title=;tasks=4.1", "Der Titel ist leer"},
    {"lessonTitleWithAmpersand", "title=Bäume & Wälder;tasks=4.1",
     "Der Titel „Bäume & Wälder“ enthält „&“; erlaubt sind Buchstaben, Ziffern, Leerzeichen und - "
     ". ! ? : ' /"},
    {"lessonTitleWithHash", "title=Nr#1;tasks=4.1",
     "Der Titel „Nr#1“ enthält „#“; erlaubt sind Buchstaben, Ziffern, Leerzeichen und - . ! ? : ' "
     "/"},
    {"lessonTitleWithPercent", "title=80%;tasks=4.1",
     "Der Titel „80%“ enthält „%“; erlaubt sind Buchstaben, Ziffern, Leerzeichen und - . ! ? : ' "
     "/"},
    {"lessonTitleWithTab", "title=a\tb;tasks=4.1",
     "Der Titel „a?b“ enthält „U+0009“; erlaubt sind Buchstaben, Ziffern, Leerzeichen und - . ! ? "
     ": "
     "' /"},
    {"lessonTitleWithBidiControl", "title=abc\u202Edef;tasks=4.1",
     "Der Titel „abc\u202Edef“ enthält „U+202E“; erlaubt sind Buchstaben, Ziffern, Leerzeichen und "
     "- . ! ? : ' /"},
    {"lessonTitleNotUtf8",
     "title=Stra\xDF"
     "e;tasks=4.1",
     "Der Titel „Stra?e“ ist kein UTF-8-Text: Stelle 5"},
    {"lessonTitleTooLong", "title=" + longTitle(61) + ";tasks=4.1",
     "Der Titel „" + longTitle(40) + "…“ ist 61 Zeichen lang, erlaubt sind höchstens 60"},
    {"tooManyTasks", tasksOf(18), "Die Lektion hat 18 Aufgaben, erlaubt sind höchstens 17"},
    {"controlCharactersShownSafely", "tasks=4.1\x01",
     "Aufgabe 1: „4.1?“ ist kein Fall: eine Aufgabe ist einer der Fälle 1, 2, 3, 4.1, 4.2, 4.3.1, "
     "4.3.2, 4.3.3, 5.1, 5.2, 5.3.1, 5.3.2 und 5.3.3 oder ein Layout-Code"},
};

// A fixture of its own, since a parameterised fixture has one parameter type. It also means that
// row names need to be unique only among the bad texts.
class BadLesson : public ::testing::TestWithParam<Bad> {};

TEST_P(BadLesson, IsRefusedWithItsReason) {
  const LessonReading reading = readLesson(GetParam().text);
  EXPECT_FALSE(reading.lesson.has_value());
  // The whole message is compared, so a change of wording, or of the list of cases it recites, has
  // to be made in the table as well.
  EXPECT_EQ(reading.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Lessons, BadLesson, ::testing::ValuesIn(kBad),
                         [](const auto& param) { return std::string(param.param.name); });

// The edges of the ranges and of the title's length are inside.
TEST(LessonText, TakesTheLimitsThemselves) {
  // Counterparts to the rows triesZero, triesTen, tooManyTasks and lessonTitleTooLong, which lie
  // one step outside. Together they pin each limit from both sides.
  EXPECT_EQ(read("tasks=4.1;tries=1").tries, 1);
  EXPECT_EQ(read("tasks=4.1;tries=9").tries, 9);
  EXPECT_EQ(read(tasksOf(kMostTasks)).tasks.size(), kMostTasks);
  EXPECT_EQ(read("title=" + longTitle(kLongestTitle) + ";tasks=4.1").title,
            longTitle(kLongestTitle));
}

TEST(LessonText, SaysWhatIsWrongInTheBoardsLanguage) {
  // Declared before the first reading because the message is worded while the text is read. The
  // other tests compare German messages and rely on English not outlasting this scope.
  const testing::ScopedLanguage english(text::Language::English);
  EXPECT_EQ(readLesson("tasks=4.1;tries=10").message,
            "tries is the number of tries per task, from 1 to 9, not \"10\"");
  EXPECT_EQ(
      readLesson("tasks=4.3").message,
      "Task 1: \"Case 4.3\" cannot be a task: its own pieces make no balanced tree. The cases "
      "that open its higher subtree are tasks: 4.3.1, 4.3.2 or 4.3.3");
  EXPECT_EQ(readLesson("tasks=").message,
            "The task list is empty: after 'tasks=' comes at least one task, such as "
            "'tasks=4.1,5.2'");
}

// The ten cases that their own pieces can finish and that are out of balance, in the menu's
// order; the default tries and no mastery.
TEST(LessonText, TheDefaultLessonIsTheTenCasesThatNeedRebalancing) {
  const Lesson lesson = defaultLesson();
  // Cases 1, 2 and 3 may be tasks too, but they are balanced from the start and so are not in this
  // list. The vectors are compared in order, so reordering the catalogue's cases would show here.
  EXPECT_EQ(
      captionsOf(lesson),
      (std::vector<std::string>{"Fall 4.1", "Fall 4.2", "Fall 4.3.1", "Fall 4.3.2", "Fall 4.3.3",
                                "Fall 5.1", "Fall 5.2", "Fall 5.3.1", "Fall 5.3.2", "Fall 5.3.3"}));
  EXPECT_EQ(lesson.tries, kDefaultTries);
  EXPECT_FALSE(lesson.mastery.has_value());
  // The default tries are written out, and no mastery key appears because the lesson has none.
  EXPECT_EQ(writeLesson(lesson),
            "tasks=4.1,4.2,4.3.1,4.3.2,4.3.3,5.1,5.2,5.3.1,5.3.2,5.3.3;tries=3");
  EXPECT_EQ(read(writeLesson(lesson)), lesson);
}

// A case's number is its caption's: unique, and found again by it.
TEST(LessonText, EveryCaseIsFoundByItsNumber) {
  for (const cases::Case& listed : cases::kCatalogue) {
    SCOPED_TRACE(listed.caption);
    EXPECT_EQ("Fall " + std::string(caseNumber(listed)), listed.caption);
    // Comparing the address also proves the numbers unique: if two entries shared one, the search
    // could return only one of them, and the other would fail here.
    EXPECT_EQ(caseNumbered(caseNumber(listed)), &listed);
  }
  EXPECT_EQ(caseNumber(caseCaptioned("Fall 1")), "1");
  // A number has to match in full. The caption with its "Fall ", an empty text and a number with a
  // trailing dot all find nothing and give a null pointer, which callers must expect.
  EXPECT_EQ(caseNumbered("Fall 1"), nullptr);
  EXPECT_EQ(caseNumbered(""), nullptr);
  EXPECT_EQ(caseNumbered("4.3.1."), nullptr);
}

TEST(LessonText, EveryCaseThatCanBeATaskIsOneAndNoOtherIs) {
  // Views of the captions are enough, as the catalogue outlives the test.
  std::vector<std::string_view> refused;
  for (const cases::Case& listed : cases::kCatalogue) {
    const LessonReading reading = readLesson("tasks=" + std::string(caseNumber(listed)));
    // Reader and canBeTask must agree on every case. They could still agree on a wrong answer, so
    // the refused cases are also collected and compared with a fixed list at the end.
    EXPECT_EQ(reading.lesson.has_value(), canBeTask(listed)) << listed.caption;
    if (!reading.lesson) refused.push_back(listed.caption);
  }
  EXPECT_EQ(refused, (std::vector<std::string_view>{"Fall 4", "Fall 4.3", "Fall 5", "Fall 5.3"}));
}

// A lesson in a link: "?lesson=" and the text percent-encoded as a browser encodes a query value
// (encodeURIComponent), then decoded as URLSearchParams decodes it ("+" is a space), reads as
// the same lesson.
std::string percentEncoded(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // char may be signed, and a byte above 127 would then be negative and index outside the
    // digits. As an unsigned char the first byte of "ü", 0xC3, gives 12 and 3, hence "%C3".
    const auto byte = static_cast<unsigned char>(c);
    // Letters are tested by plain ASCII ranges, so no locale can let a byte of an umlaut through.
    // The lesson's own "=", ";" and "," are not in the set and come out as %3D, %3B and %2C.
    const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') ||
                            std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

std::string queryDecoded(std::string_view query) {
  std::string out;
  for (std::size_t i = 0; i < query.size(); ++i) {
    // Only characters of the query are examined, never the output, so a "%2B" becomes a plus sign
    // that is not turned into a space afterwards.
    if (query[i] == '+') {
      out += ' ';
    } else if (query[i] == '%' && i + 2 < query.size()) {
      // The condition asks for two characters after the "%"; one closer to the end is copied as it
      // is. Those two must be hex digits, since std::stoi throws when it finds no number. Skipping
      // 2 here and 1 in the loop header passes the whole triplet.
      out += static_cast<char>(std::stoi(std::string(query.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += query[i];
    }
  }
  return out;
}

// The value of "lesson" in a query as URLSearchParams splits it: up to the next "&", and the
// address up to "#".
std::string lessonInQuery(std::string_view address) {
  // Takes the first "?", so one inside an unencoded title does no harm. Without any "?", npos + 1
  // wraps to 0 and the whole address is used.
  std::string_view query = address.substr(address.find('?') + 1);
  query = query.substr(0, query.find('#'));
  // Drops the key by its length without looking at it, so "lesson" must be the first parameter.
  query = query.substr(std::string_view("lesson=").size());
  // The split at "&" comes before decoding; the other way round, an encoded "%26" in the value
  // would cut it short. When there is no "&", substr takes everything that is left.
  return queryDecoded(query.substr(0, query.find('&')));
}

TEST(LessonText, ALessonWithTitlesSurvivesALinksQuery) {
  // Uses the punctuation a title may have, along with umlauts and spaces, and has one title for
  // the lesson and one for a code task.
  const std::string text =
      "title=Übung 3: Doppelrotation! Wer's kann/weiß?;tasks=" + codeOf("Fall 4.3.1") +
      "(Ölbaum - groß.),5.2;tries=2;mastery=75";
  const Lesson lesson = read(text);
  // Encoded as the page writes it into a link, and as a lecturer types it into the address bar.
  EXPECT_EQ(read(lessonInQuery("https://example.org/avl.html?lesson=" + percentEncoded(text) +
                               "&lang=en#avl1.AAAAAAA")),
            lesson);
  // Here nothing is encoded: the title's own "?" comes after the address's, and spaces and UTF-8
  // bytes pass through the decoder unchanged.
  EXPECT_EQ(read(lessonInQuery("file:///avl.html?lesson=" + text)), lesson);
}

// The characters that a query changes or cuts, and the lesson's separators, are no title's: a
// title with one is refused rather than read as something else.
TEST(LessonText, RefusesTitlesWithCharactersAQueryChanges) {
  // Only the refusal is checked, as the reasons differ: "title=a;b" ends the title at the
  // semicolon and leaves "b" as a part without "=", while "a+b" is refused for the character
  // itself.
  for (const char c : std::string_view("+&#%;,=()\"<>\\`")) {
    const std::string text = std::string("title=a") + c + "b;tasks=4.1";
    EXPECT_FALSE(readLesson(text).lesson.has_value()) << text;
  }
}

}  // namespace
}  // namespace avl::lesson
