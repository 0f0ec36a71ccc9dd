// SPDX-License-Identifier: GPL-3.0-or-later

// The progress string: a fair record (read back, every state is exactly what was written, and
// every string that reads is written back as itself), its characters, its longest length and the
// lessons too long for SCORM 1.2, and strings that cannot be read, each with its reason.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/LayoutCode.h"
#include "check/CheckTestSupport.h"
#include "lesson/Credit.h"
#include "lesson/Progress.h"

namespace avl::lesson {
namespace {

using check::test::caseCaptioned;

// Collects pointers into cases::kCatalogue rather than copies, so a task built from them refers to
// the catalogue's own entry. Cases that canBeTask refuses are left out, because a lesson holding
// one would not be a fair record to read back.
std::vector<const cases::Case*> taskCases() {
  std::vector<const cases::Case*> found;
  for (const cases::Case& listed : cases::kCatalogue)
    if (canBeTask(listed)) found.push_back(&listed);
  return found;
}

// Any arrangement a board can have a code for.
app::Arrangement randomArrangement(std::mt19937& random, const cases::Case* chosen) {
  app::Arrangement arranged = app::homeArrangement();
  // Both bounds are included, so the extreme positions can occur too.
  std::uniform_int_distribution<int> position(app::kLowestPosition, app::kHighestPosition);
  // About a third of the corners move and the others stay at home, which mixes moved and unmoved
  // pieces in one code.
  for (auto& corner : arranged.corners)
    if (random() % 3 == 0) corner = {position(random), position(random)};
  // Values 0 to 63 cover each combination of the six low bits.
  arranged.edgesLeaningRight = static_cast<std::uint8_t>(random() % 64);
  arranged.chosen = chosen;
  return arranged;
}

// Builds a title of 2 to kLongestTitle characters: one at each end and 0 to kLongestTitle - 2
// between them. The length is counted in characters, not bytes, so a title with "€" or "𝄞" takes
// more bytes than its length says.
std::string randomTitle(std::mt19937& random) {
  const std::vector<std::string> characters{"a", "Z", "7", " ", "-", ".", "!", "?",
                                            ":", "'", "/", "ä", "ß", "€", "𝄞", "É"};
  // The first and last characters come from the first three entries, "a", "Z" and "7", so no title
  // begins or ends with a space or punctuation. Keep those three in front when extending the list.
  std::string title = characters[random() % 3];
  const std::size_t length = random() % (kLongestTitle - 1);
  for (std::size_t i = 0; i < length; ++i) title += characters[random() % characters.size()];
  return title + characters[random() % 3];
}

// Draws a lesson that the program itself could write: 1 to kMostTasks tasks, where the same case
// may come up more than once, and mastery and title each present about half the time.
Lesson randomLesson(std::mt19937& random) {
  const std::vector<const cases::Case*> cases = taskCases();
  Lesson lesson;
  const std::size_t count = 1 + random() % kMostTasks;
  for (std::size_t i = 0; i < count; ++i) {
    const cases::Case* chosen = cases[random() % cases.size()];
    Task task{chosen, {}, {}};
    // About a third of the tasks carry a layout code, and only those can get a title. The code is
    // written with the task's own case as the chosen one, so the code and task.chosen agree.
    if (random() % 3 == 0) {
      task.code = app::writeCode(randomArrangement(random, chosen)).code;
      if (random() % 2 == 0) task.title = randomTitle(random);
    }
    lesson.tasks.push_back(task);
  }
  lesson.tries = kFewestTries + static_cast<int>(random() % kMostTries);
  // The remainder runs from 0 to 100, so both ends of the mastery range are tried, and an unset
  // mastery stays distinct from 0.
  if (random() % 2 == 0) lesson.mastery = static_cast<int>(random() % 101);
  if (random() % 2 == 0) lesson.title = randomTitle(random);
  return lesson;
}

// Draws the fields independently of each other, so it also makes states that no run would reach,
// such as a solved task with no code. Writing and reading have to keep such states as they are;
// whether a claim is true is judged by the report.
Progress randomProgress(std::mt19937& random) {
  Progress progress = freshProgress(randomLesson(random));
  // The range includes tasks.size(), one past the last task, which is a valid place for a progress
  // to stand.
  progress.current = random() % (progress.tasks.size() + 1);
  for (TaskProgress& task : progress.tasks) {
    // The + 1 lets misses reach the lesson's full number of tries, the highest count the reader
    // accepts.
    task.misses = static_cast<int>(random() % static_cast<unsigned>(progress.lesson.tries + 1));
    task.solved = random() % 2 == 0;
    task.solutionShown = random() % 2 == 0;
    task.credit = static_cast<int>(random() % (kFullCredit + 1));
    // The last code may name a case from the whole catalogue or none at all, since a learner's
    // board need not match the task.
    const cases::Case* chosen =
        random() % 2 == 0 ? nullptr : &cases::kCatalogue[random() % cases::kCatalogue.size()];
    // About a quarter of the tasks keep the code field that freshProgress gave them.
    if (random() % 4 != 0) task.lastCode = app::writeCode(randomArrangement(random, chosen)).code;
  }
  return progress;
}

// Accepts the 64 characters of URL-safe base 64 and the dot that separates the parts. The ranges
// are compared directly instead of through isalnum, so the answer does not depend on the locale,
// and bytes of non-ASCII characters are refused.
bool urlAndJsonSafe(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.';
}

// Every state read back is the state written, and the string is the one spelling of it.
TEST(Progress, ReadsBackExactlyTheStateItWasWrittenFrom) {
  // A fixed seed repeats the same sequence of engine values in each run, so a failure can be
  // reproduced.
  std::mt19937 random(20261218);
  for (int i = 0; i < 500; ++i) {
    const Progress progress = randomProgress(random);
    const std::string text = writeProgress(progress);
    const ProgressReading read = readProgress(text);
    // This has to be an ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(read.progress.has_value()) << text << ": " << read.message;
    EXPECT_EQ(read.message, "");
    EXPECT_EQ(*read.progress, progress) << text;
    EXPECT_EQ(writeProgress(*read.progress), text);
    // The bound is computed from the lesson alone, so it must cover whatever state its tasks are
    // in.
    EXPECT_LE(text.size(), longestProgressOf(progress.lesson)) << text;
    for (const char c : text) ASSERT_TRUE(urlAndJsonSafe(c)) << text;
  }
}

TEST(Progress, StartsWithItsVersionAndHoldsAFreshLessonInFewCharacters) {
  const LessonReading lesson = readLesson("tasks=4.1,4.2,5.3.1;tries=3;mastery=80");
  ASSERT_TRUE(lesson.lesson.has_value());
  const std::string text = writeProgress(freshProgress(*lesson.lesson));
  // The lesson text has 38 bytes: 12 groups of three give 48 characters and the last two bytes
  // give 3, so 51 in all. The "=" padding of ordinary base 64 is left out, as it is not among the
  // allowed characters.
  EXPECT_TRUE(text.starts_with("avlp1.")) << text;
  // The lesson's text in base 64, the task shown, and three tasks of four characters.
  EXPECT_EQ(text, "avlp1.dGFza3M9NC4xLDQuMiw1LjMuMTt0cmllcz0zO21hc3Rlcnk9ODA.A.AAAA.AAAA.AAAA");
  // Layout codes begin with "avl1.", so the two prefixes differ in a single letter and must not be
  // taken for each other.
  EXPECT_FALSE(app::looksLikeCode(text));
}

// The longest lesson of case tasks: seventeen of the longest numbers, the longest title of
// four-byte characters, nine tries, mastery 100; every task holding a code of every piece moved.
Lesson longestCaseLesson() {
  Lesson lesson;
  for (std::size_t i = 0; i < kMostTasks; ++i)
    lesson.tasks.push_back({&caseCaptioned("Fall 5.3.3"), {}, {}});
  // The title limit counts characters while base 64 works on bytes, so four-byte characters give
  // the longest encoded title.
  for (std::size_t i = 0; i < kLongestTitle; ++i) lesson.title += "𝄞";
  lesson.tries = kMostTries;
  lesson.mastery = 100;
  return lesson;
}

// Moves each piece away from home to get a code of the greatest length. The size check is an
// EXPECT because ASSERT cannot be used in a function that returns a value.
std::string longestCode() {
  app::Arrangement everyPieceMoved = app::homeArrangement();
  // Subtracting i gives each piece a different left position.
  for (std::size_t i = 0; i < app::kPieceCount; ++i)
    everyPieceMoved.corners[i] = {app::kHighestPosition - static_cast<int>(i),
                                  app::kLowestPosition};
  everyPieceMoved.chosen = &cases::kCatalogue.back();
  const std::string code = app::writeCode(everyPieceMoved).code;
  EXPECT_EQ(code.size(), app::kLongestCode);
  return code;
}

TEST(Progress, TheLongestLessonOfCaseTasksStaysWithinSCORM12) {
  static_assert(kLongestCaseLessonProgress <= kScorm12SuspendData);
  const Lesson lesson = longestCaseLesson();
  // Proves that the lesson is one the reader accepts; otherwise the length below would be measured
  // on a lesson that cannot exist.
  ASSERT_TRUE(readLesson(writeLesson(lesson)).lesson.has_value()) << writeLesson(lesson);
  Progress progress = freshProgress(lesson);
  for (TaskProgress& task : progress.tasks) {
    // The values are, in order, misses, solved, solutionShown, credit and last code. The first
    // four fill a fixed four characters whatever they hold, so it is the code that makes the task
    // long.
    task = {kMostTries, true, true, kFullCredit, longestCode()};
  }
  const std::string text = writeProgress(progress);
  EXPECT_EQ(text.size(), kLongestCaseLessonProgress);
  // Equality, not just an upper bound: for this lesson the computed limit is actually reached.
  EXPECT_EQ(longestProgressOf(lesson), kLongestCaseLessonProgress);
  // An empty refusal means that the lesson fits.
  EXPECT_EQ(scorm12Refusal(lesson), "");
  const ProgressReading read = readProgress(text);
  ASSERT_TRUE(read.progress.has_value()) << read.message;
  EXPECT_EQ(*read.progress, progress);
}

// Many layout-code tasks with long titles: the progress could pass what SCORM 1.2 keeps.
TEST(Progress, ALessonOfManyCodeTasksIsRefusedForSCORM12WithItsReason) {
  Lesson lesson;
  const std::string code = app::writeCode(app::arrangementOfCase(caseCaptioned("Fall 4.1"))).code;
  for (std::size_t i = 0; i < kMostTasks; ++i)
    lesson.tasks.push_back({&caseCaptioned("Fall 4.1"), code, "Eine lange Aufgabe mit Titel"});
  // Makes sure the lesson really is over the limit before its refusal text is compared.
  ASSERT_GT(longestProgressOf(lesson), kScorm12SuspendData);
  EXPECT_EQ(scorm12Refusal(lesson),
            "Diese Lektion passt nicht in ein SCORM-1.2-Paket: ihr Fortschritt kann " +
                std::to_string(longestProgressOf(lesson)) +
                " Zeichen lang werden, SCORM 1.2 bewahrt nur 4096 auf. Weniger Aufgaben mit "
                "Layout-Code oder kürzere Titel helfen, oder ein Paket für SCORM 2004.");
  // The same kind of task passes when there are only three, so the refusal depends on the length
  // and not on the use of layout codes.
  lesson.tasks.resize(3);
  EXPECT_EQ(scorm12Refusal(lesson), "");
}

// A progress as the tests below break it: "4.1" and "5.2" with three tries, the first solved on
// its second try with the code of its solution, the second with a code checked.
struct Sample {
  Progress progress;
  std::string text;
};

Sample sample() {
  Sample made;
  made.progress = freshProgress(*readLesson("tasks=4.1,5.2").lesson);
  // Index 1, the second task, is written as "B". The case currentBeyondTheLesson searches for
  // ".B.", so changing this value breaks it.
  made.progress.current = 1;
  made.progress.tasks[0] = {1, true, false, kFullCredit / 2,
                            app::writeCode(app::arrangementOfCase(caseCaptioned("Fall 5.2"))).code};
  // The last task holds a code so that the text ends inside one, which codeCutShort needs when it
  // drops the final character.
  made.progress.tasks[1].lastCode =
      app::writeCode(app::arrangementOfCase(caseCaptioned("Fall 5.2"))).code;
  made.text = writeProgress(made.progress);
  return made;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct Unreadable {
  const char* name;
  std::string text;
  std::string message;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the short name instead of
// the struct's raw bytes.
void PrintTo(const Unreadable& u, std::ostream* os) {
  *os << u.name;
}

// Replaces only the first occurrence. The text must contain what is searched for.
std::string replaced(std::string text, std::string_view what, std::string_view by) {
  const std::size_t at = text.find(what);
  EXPECT_NE(at, std::string::npos) << what << " in " << text;
  return text.replace(at, what.size(), by);
}

// The sample's text with one task's four fields replaced.
std::string withFields(std::size_t task, std::string_view fields) {
  std::string text = sample().text;
  // Starts at 6 to skip "avlp1." and finds the dot after the lesson; the next search finds the dot
  // after the current task. For task 0 the loop does not run and at + 1 is its first field, while
  // each further round moves one task on. This works because a task's code is stored without its
  // "avl1." and so has no dot.
  std::size_t at = text.find('.', 6);
  at = text.find('.', at + 1);
  for (std::size_t i = 0; i < task; ++i) at = text.find('.', at + 1);
  return text.replace(at + 1, 4, fields);
}

// Positions in the messages count from 1, and long input is quoted up to 40 characters. In
// lessonCutShort the ninth character alone carries six bits, too few for a byte. In
// lessonWithBitsLeftOver "BB" gives one byte and the four bits 0001, which must be zero. For the
// task fields, "E" is 4: above three tries as misses, and beyond the two known bits as flags.
std::vector<Unreadable> unreadables() {
  const std::string text = sample().text;
  // The dot before the second task. From it to the end are the dot, four fields and the rest of
  // the code; "avl1." also has five characters, so text.size() - secondTask is exactly the length
  // of the full code.
  const std::size_t secondTask = text.rfind('.');
  return {
      {"empty", "", "„“ ist kein Fortschritt einer Lektion: er beginnt mit „avlp1.“."},
      {"aLayoutCode", "avl1.BCAEQwJC-gQKDEwQKCyAQ8DEwQ8CrwSgDMQSg",
       "„avl1.BCAEQwJC-gQKDEwQKCyAQ8DEwQ8CrwSgDMQ...“ ist kein Fortschritt einer Lektion: er "
       "beginnt mit „avlp1.“."},
      {"aLesson", "tasks=4.1",
       "„tasks=4.1“ ist kein Fortschritt einer Lektion: er beginnt mit „avlp1.“."},
      {"noVersion", "avlp.AAAA",
       "„avlp.AAAA“ ist kein Fortschritt einer Lektion: er beginnt mit "
       "„avlp1.“."},
      {"anotherVersion", "avlp2." + text.substr(6),
       "Dieser Fortschritt stammt aus einer anderen Version des Programms („avlp2“); gelesen wird, "
       "was mit „avlp1.“ beginnt."},
      {"aSpaceAtTheEnd", text + " ",
       "Der Fortschritt enthält an Stelle " + std::to_string(text.size() + 1) +
           " das Zeichen „\\x20“, das in keinem Fortschritt vorkommt."},
      {"aPlus", replaced(text, "A", "+"),
       "Der Fortschritt enthält an Stelle " + std::to_string(text.find('A') + 1) +
           " das Zeichen „+“, das in keinem Fortschritt vorkommt."},
      {"onlyTheLesson", text.substr(0, text.find('.', 6)),
       "Der Fortschritt ist unvollständig: es fehlt, bei welcher Aufgabe er steht."},
      // "tasks=4.1" in base 64 is "dGFza3M9NC4x".
      {"lessonCutShort", "avlp1.dGFza3M9N.A.AAAA",
       "Die Lektion im Fortschritt ist nicht richtig geschrieben."},
      {"lessonWithBitsLeftOver", "avlp1.dGFza3M9NC4xBB.A.AAAA",
       "Die Lektion im Fortschritt ist nicht richtig geschrieben."},
      // "tasks=".
      {"lessonNotALesson", "avlp1.dGFza3M9.A.AAAA",
       "Die Lektion im Fortschritt ist nicht lesbar: Die Aufgabenliste ist leer: nach „tasks=“ "
       "steht mindestens eine Aufgabe, etwa „tasks=4.1,5.2“"},
      // "tasks=4.1" reads, but the program writes it "tasks=4.1;tries=3".
      {"lessonNotCanonical", "avlp1.dGFza3M9NC4x.A.AAAA",
       "Die Lektion im Fortschritt ist nicht so geschrieben, wie das Programm sie schreibt."},
      {"currentBeyondTheLesson", replaced(text, ".B.", ".D."),
       "Der Fortschritt steht bei Aufgabe 4, die Lektion hat nur 2."},
      {"aTaskTooFew", text.substr(0, secondTask),
       "Der Fortschritt nennt 1 Aufgaben, seine Lektion hat 2."},
      {"aTaskTooMany", text + ".AAAA", "Der Fortschritt nennt 3 Aufgaben, seine Lektion hat 2."},
      {"aTaskWithoutFields", text.substr(0, secondTask) + ".AAA",
       "Der Fortschritt ist nicht richtig geschrieben: Aufgabe 2: ihre Angaben fehlen"},
      {"moreMissesThanTries", withFields(1, "EAAA"),
       "Der Fortschritt ist nicht richtig geschrieben: Aufgabe 2: 4 Versuche verbraucht, die "
       "Lektion gibt nur 3"},
      {"unknownFlags", withFields(1, "AEAA"),
       "Der Fortschritt ist nicht richtig geschrieben: Aufgabe 2: unbekannte Angaben"},
      {"creditAboveAWholeTask", withFields(0, "BBEB"),
       "Der Fortschritt ist nicht richtig geschrieben: Aufgabe 1: eine Anrechnung über der ganzen "
       "Aufgabe"},
      {"codeCutShort", text.substr(0, text.size() - 1),
       // The second task's code is "avl1." and what follows its four fields.
       "Der Fortschritt ist nicht richtig geschrieben: Aufgabe 2: Der Layout-Code ist " +
           std::to_string(text.size() - secondTask - 1) + " Zeichen lang, sollte aber " +
           std::to_string(text.size() - secondTask) +
           " Zeichen lang sein: Er ist wohl unvollständig."},
  };
}

class UnreadableProgress : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableProgress, IsRefusedWithItsReason) {
  const ProgressReading read = readProgress(GetParam().text);
  EXPECT_FALSE(read.progress.has_value()) << GetParam().text;
  // The whole message is compared, so a string refused for some other reason fails too.
  EXPECT_EQ(read.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Strings, UnreadableProgress, ::testing::ValuesIn(unreadables()),
                         [](const auto& param) { return std::string(param.param.name); });

// The sample itself reads, so each of the strings above is refused for its one fault.
TEST(Progress, TheSampleTheFaultsAreMadeFromReads) {
  const Sample made = sample();
  const ProgressReading read = readProgress(made.text);
  ASSERT_TRUE(read.progress.has_value()) << read.message;
  EXPECT_EQ(*read.progress, made.progress);
}

// Every single character changed gives a string that is refused or reads as another progress:
// never the same one, so no two spellings of one state exist.
TEST(Progress, EveryCharacterChangedReadsAsAnotherProgressOrNone) {
  const Sample made = sample();
  // The 64 base-64 characters and the dot, the same set that urlAndJsonSafe accepts. Each position
  // is therefore tried with 64 replacements.
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.";
  for (std::size_t at = 0; at < made.text.size(); ++at)
    for (const char c : alphabet) {
      if (c == made.text[at]) continue;
      std::string changed = made.text;
      changed[at] = c;
      const ProgressReading read = readProgress(changed);
      if (read.progress) {
        EXPECT_NE(*read.progress, made.progress) << changed;
        // A changed string that still reads must also be the one spelling of its new state.
        // Turning the current task "B" into "A", for instance, gives a progress standing at the
        // first task.
        EXPECT_EQ(writeProgress(*read.progress), changed);
      } else {
        EXPECT_NE(read.message, "") << changed;
      }
    }
}

}  // namespace
}  // namespace avl::lesson
