// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HelpText.h"
#include "app/LayoutCode.h"
#include "app/Version.h"
#include "cases/Catalogue.h"
#include "lesson/LessonText.h"
#include "support/ScopedLanguage.h"

namespace avl::app {
namespace {

using Action = Options::Action;
using Format = Options::PictureFormat;

// A few of the toolkit's own options, as a host would pass them.
constexpr ToolkitOption kToolkit[] = {{"platform", true}, {"display", true}, {"reverse", false}};

// Messages in English, the command line's language where no locale is set.
ParsedCommandLine parse(std::vector<std::string> arguments,
                        text::Language messages = text::Language::English) {
  // The guard is a named local so that it lives until this function returns: parseCommandLine
  // builds its error text during the call, and the text has to come out in the language asked for
  // here.
  const testing::ScopedLanguage language(messages);
  // The list was taken by value, so the program name goes into a private copy and the table rows
  // stay as written. It stands first, as argv[0] does, and the rows therefore leave it out.
  arguments.insert(arguments.begin(), "avl-board");
  return parseCommandLine(arguments, kToolkit);
}

// One command line and what it should parse to. The rows fill the members by position, so a member
// added in the middle shifts the values of the rows below; one added at the end with a default
// does not.
struct Accepted {
  const char* name;
  std::vector<std::string> arguments;
  Action action;
  // Empty means that no --scale was given, which is a different result from a scale of 1.
  std::optional<double> scale;
  // Compared for every row, not just for exports: helpWinsOverEverythingElse expects "Fall 1" here
  // although its action is ShowHelp.
  std::string caption;
  // This member, format and workArea are compared only in rows whose action is Export. In the
  // other rows "", Png and false merely fill the positions.
  std::string output;
  Format format;
  bool workArea;
  std::vector<std::string> toolkit;  // after the program name
  // Has a default so that only rows about --lang need to name it. Empty means the command line
  // asked for no language, even though parse sets one for the messages.
  std::optional<text::Language> language = {};
};

// Where an option is repeated, the last one counts: "--scale 1 --scale 4" gives 4.0, and it also
// shows that both ends of the range are accepted. Each name becomes part of a test name, so it
// must be unique and made of letters, digits and underscores.
const Accepted kAccepted[] = {
    {"nothingOpensTheWindow", {}, Action::OpenWindow, {}, "", "", Format::Png, false, {}},
    {"scaleAsNextArgument",
     {"--scale", "2"},
     Action::OpenWindow,
     2.0,
     "",
     "",
     Format::Png,
     false,
     {}},
    {"scaleAfterEquals", {"--scale=1.5"}, Action::OpenWindow, 1.5, "", "", Format::Png, false, {}},
    {"scaleAtTheBounds",
     {"--scale", "1", "--scale", "4"},
     Action::OpenWindow,
     4.0,
     "",
     "",
     Format::Png,
     false,
     {}},
    {"toolkitOptionsPassOnInOrder",
     {"-platform", "offscreen", "--scale", "3", "-reverse", "--display=:3"},
     Action::OpenWindow,
     3.0,
     "",
     "",
     Format::Png,
     false,
     {"-platform", "offscreen", "-reverse", "--display=:3"}},
    {"exportToPng",
     {"--export", "Fall 4.3.1", "-o", "case.png"},
     Action::Export,
     {},
     "Fall 4.3.1",
     "case.png",
     Format::Png,
     false,
     {}},
    {"exportToSvgWithEverything",
     {"--work-area", "--output=slides/x.SVG", "--scale", "2.5", "--export=Grundstellung"},
     Action::Export,
     2.5,
     "Grundstellung",
     "slides/x.SVG",
     Format::Svg,
     true,
     {}},
    {"helpWinsOverEverythingElse",
     {"--export", "Fall 1", "--help"},
     Action::ShowHelp,
     {},
     "Fall 1",
     "",
     Format::Png,
     false,
     {}},
    {"shortHelp", {"-h"}, Action::ShowHelp, {}, "", "", Format::Png, false, {}},
    {"version", {"--version"}, Action::ShowVersion, {}, "", "", Format::Png, false, {}},
    {"languageEnglish",
     {"--lang", "en"},
     Action::OpenWindow,
     {},
     "",
     "",
     Format::Png,
     false,
     {},
     text::Language::English},
    {"languageGermanAfterEquals",
     {"--scale=2", "--lang=de"},
     Action::OpenWindow,
     2.0,
     "",
     "",
     Format::Png,
     false,
     {},
     text::Language::German},
    {"theLastLanguageCounts",
     {"--lang", "de", "--lang", "en", "--help"},
     Action::ShowHelp,
     {},
     "",
     "",
     Format::Png,
     false,
     {},
     text::Language::English},
    {"exportByTheEnglishCaption",
     {"--export", "Case 4.3.1", "-o", "case.svg", "--lang", "de"},
     Action::Export,
     {},
     "Case 4.3.1",
     "case.svg",
     Format::Svg,
     false,
     {},
     text::Language::German},
    {"exportTheHomePositionInEnglish",
     {"--export=Home Position", "-o", "home.png"},
     Action::Export,
     {},
     "Home Position",
     "home.png",
     Format::Png,
     false,
     {}},
};

// Holds no state; it ties the parameter type to the suite so that TEST_P can use GetParam.
class AcceptedCommandLine : public ::testing::TestWithParam<Accepted> {};

// Parses the row's arguments and compares the result member by member. Members that mean something
// only for an export are left to the block for that action.
TEST_P(AcceptedCommandLine, ReadsAsMeant) {
  const Accepted& expected = GetParam();
  const ParsedCommandLine parsed = parse(expected.arguments);
  // Has to be an ASSERT, because the optional is dereferenced below. On failure the parser's own
  // message says why the line was refused.
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_TRUE(parsed.error.empty());
  const Options& options = *parsed.options;
  EXPECT_EQ(options.action, expected.action);
  // Two empty optionals compare equal, and an empty one never equals a number, so this also checks
  // whether a scale was given. The scales in the table, such as 1.5 and 2.5, are exact in binary,
  // so no tolerance is needed.
  EXPECT_EQ(options.scale, expected.scale);
  EXPECT_EQ(options.exportLayout, expected.caption);
  // Whether a language was given is compared by itself first. If just one side has one, this line
  // reports it and the condition below keeps the empty side from being dereferenced.
  EXPECT_EQ(options.language.has_value(), expected.language.has_value());
  if (options.language && expected.language) {
    EXPECT_EQ(options.language->code(), expected.language->code());
  }
  // For other actions the output path, format and work area flag are not looked at, so a row there
  // makes no promise about them.
  if (expected.action == Action::Export) {
    EXPECT_EQ(options.outputPath, expected.output);
    EXPECT_EQ(options.format, expected.format);
    EXPECT_EQ(options.workAreaOnly, expected.workArea);
  }
  // The toolkit's list begins with the program name and then keeps its own options in the order
  // typed. For "-platform offscreen --scale 3 -reverse --display=:3" the scale and its value drop
  // out, and "--display=:3" stays one argument with both dashes.
  std::vector<std::string> toolkit{"avl-board"};
  toolkit.insert(toolkit.end(), expected.toolkit.begin(), expected.toolkit.end());
  EXPECT_EQ(options.toolkitArguments, toolkit);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Accepted. Without it a failing row would be shown as a dump of the object's bytes.
void PrintTo(const Accepted& accepted, std::ostream* os) {
  *os << accepted.name;
}

// The last argument names each test after its row instead of its index, giving for example
// CommandLine/AcceptedCommandLine.ReadsAsMeant/shortHelp. Two rows with the same name would make
// GoogleTest stop when it registers them.
INSTANTIATE_TEST_SUITE_P(CommandLine, AcceptedCommandLine, ::testing::ValuesIn(kAccepted),
                         [](const auto& param) { return std::string(param.param.name); });

// --check with the input it takes and whether it asks for JSON; the other options of a window or
// a picture do not go with it.
struct AcceptedCheck {
  // Ends up in the test name, so the same rule holds as for the rows above: unique, with letters,
  // digits and underscores.
  const char* name;
  std::vector<std::string> arguments;
  // The input exactly as typed. The command line does not judge it: "v1.xyz" is accepted here, and
  // "-" stays "-".
  std::string input;
  bool json;
};

// --json appears both before and after --check, so the parser cannot settle whether the two belong
// together until it has read the whole line.
const AcceptedCheck kAcceptedChecks[] = {
    {"aCase", {"--check", "Fall 4.1"}, "Fall 4.1", false},
    {"aCaseAfterEquals", {"--check=Fall 5.3.3"}, "Fall 5.3.3", false},
    {"standardInputAsJson", {"--json", "--check", "-"}, "-", true},
    {"jsonAfterTheInput", {"--check", "Grundstellung", "--json"}, "Grundstellung", true},
    {"anythingElseIsForTheCheckToRead", {"--check", "v1.xyz"}, "v1.xyz", false},
    {"toolkitOptionsPassOn", {"-platform", "offscreen", "--check", "-"}, "-", false},
};

// Shows a failing row by its name; it must be in the same namespace as AcceptedCheck to be found.
void PrintTo(const AcceptedCheck& accepted, std::ostream* os) {
  *os << accepted.name;
}

// A separate fixture is needed because a parameterized suite has one parameter type, and these
// rows are AcceptedCheck.
class AcceptedCheckCommandLine : public ::testing::TestWithParam<AcceptedCheck> {};

// Each row must give the action Check, whichever options stand around it, together with the input
// and the JSON flag.
TEST_P(AcceptedCheckCommandLine, ReadsAsMeant) {
  const ParsedCommandLine parsed = parse(GetParam().arguments);
  // Stops the test here when the line was refused, since the options are dereferenced next.
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->action, Action::Check);
  EXPECT_EQ(parsed.options->checkInput, GetParam().input);
  EXPECT_EQ(parsed.options->json, GetParam().json);
}

// The prefix CommandLine can be used again for this suite, because the full test name also
// contains the name of the fixture.
INSTANTIATE_TEST_SUITE_P(CommandLine, AcceptedCheckCommandLine,
                         ::testing::ValuesIn(kAcceptedChecks),
                         [](const auto& param) { return std::string(param.param.name); });

// A command line that must be turned down and what the refusal has to say.
struct Refused {
  const char* name;
  std::vector<std::string> arguments;
  // Only a part, so that a row can pin the words that matter to it and leave the rest of the
  // message free, as "not '1,5'" does.
  std::string says;  // part of the message
};

// The messages are the English ones, which is the language parse sets by default. Pairs of options
// that exclude each other need the same answer in either order, hence both lessonAndPractice and
// practiceAndLesson. The length in layoutCutShort counts the prefix too: 5 characters of "avl1."
// and 7 after it make 12.
const Refused kRefused[] = {
    {"unknownOption", {"--fullscreen"}, "unknown option '--fullscreen'"},
    {"unknownSingleDashOption", {"-x"}, "unknown option '-x'"},
    {"argumentThatIsNoOption", {"tree.txt"}, "unexpected argument 'tree.txt'"},
    {"scaleWithoutValue", {"--scale"}, "option '--scale' needs a value"},
    {"scaleNotANumber", {"--scale", "big"}, "--scale needs a number from 1 to 4, not 'big'"},
    {"scaleWithAComma", {"--scale", "1,5"}, "not '1,5'"},
    {"scaleBelowOne", {"--scale", "0.5"}, "not '0.5'"},
    {"scaleAboveFour", {"--scale=4.01"}, "not '4.01'"},
    {"scaleNegative", {"--scale", "-2"}, "not '-2'"},
    {"scaleNotFinite", {"--scale", "inf"}, "not 'inf'"},
    {"unknownCase", {"--export", "Fall 6", "-o", "a.png"}, "no menu command is called 'Fall 6'"},
    {"captionsAreCaseSensitive",
     {"--export", "fall 1", "-o", "a.png"},
     "no menu command is called 'fall 1'"},
    {"exportWithoutOutput", {"--export", "Fall 1"}, "--export needs -o FILE"},
    {"outputWithoutExport", {"-o", "a.png"}, "-o is for --export"},
    {"workAreaWithoutExport", {"--work-area"}, "--work-area is for --export"},
    {"outputEmpty", {"--export", "Fall 1", "-o", ""}, "needs a file name"},
    {"otherExtension", {"--export", "Fall 1", "-o", "a.jpg"}, "must end in .png or .svg"},
    {"noExtension", {"--export", "Fall 1", "-o", "picture"}, "must end in .png or .svg"},
    {"flagWithValue", {"--work-area=yes"}, "'--work-area' takes no value"},
    {"toolkitOptionWithoutValue", {"-platform"}, "option '-platform' needs a value"},
    {"languageNotSpoken", {"--lang", "fr"}, "--lang needs one of the languages de, en, not 'fr'"},
    {"languageAsALocale", {"--lang", "en_US"}, "not 'en_US'"},
    {"languageInCapitals", {"--lang=EN"}, "not 'EN'"},
    {"languageEmpty", {"--lang="}, "not ''"},
    {"languageWithoutValue", {"--lang"}, "option '--lang' needs a value"},
    {"anEnglishSubmenuIsNoCommandEither",
     {"--export", "Case 9", "-o", "a.png"},
     "no menu command is called 'Case 9'"},
    {"layoutWithoutValue", {"--layout"}, "option '--layout' needs a value"},
    {"layoutThatIsACaption",
     {"--layout", "Fall 1"},
     "--layout: 'Fall 1' is no layout code: a layout code begins with 'avl1.'."},
    {"layoutCutShort",
     {"--layout=avl1.AAAAAAB"},
     "--layout: The layout code is 12 characters long but should be 17"},
    {"exportOfABrokenCode",
     {"--export", "avl1.SAAAAAA", "-o", "a.png"},
     "--export: The layout code names a case that does not exist (number 18)."},
    {"exportOfACodeOfAnotherVersion",
     {"--export", "avl2.AAAAAAA", "-o", "a.svg"},
     "--export: This layout code comes from another version"},
    {"layoutBesideExport",
     {"--layout", "avl1.AAAAAAA", "--export", "Fall 1", "-o", "a.png"},
     "--layout is for the window; --export takes the layout code itself"},
    {"checkWithoutInput", {"--check"}, "option '--check' needs a value"},
    {"checkWithAnEmptyInput", {"--check="}, "--check needs a case, a layout code or -"},
    {"checkAndExport",
     {"--check", "Fall 1", "--export", "Fall 1", "-o", "a.png"},
     "--check and --export do not go together"},
    {"checkWithOutput", {"--check", "Fall 1", "-o", "a.png"}, "-o is not for --check"},
    {"checkWithWorkArea", {"--check", "Fall 1", "--work-area"}, "--work-area is not for --check"},
    {"checkWithScale", {"--check", "Fall 1", "--scale", "2"}, "--scale is not for --check"},
    {"jsonWithoutCheck", {"--json"}, "--json is for --check"},
    {"jsonForAnExport", {"--json", "--export", "Fall 1", "-o", "a.png"}, "--json is for --check"},
    {"jsonWithValue", {"--check", "-", "--json=yes"}, "'--json' takes no value"},
    {"checkWithLayout",
     {"--check", "Fall 1", "--layout", "avl1.AAAAAAA"},
     "--layout is not for --check"},
    {"lessonUnreadable",
     {"--lesson", "tasks="},
     "--lesson: The task list is empty: after 'tasks=' comes at least one task"},
    {"lessonOfACaseThatCannotBeATask", {"--lesson=tasks=4.3"}, "--lesson: Task 1: \"Case 4.3\""},
    {"lessonWithoutValue", {"--lesson"}, "option '--lesson' needs a value"},
    {"lessonAndPractice",
     {"--lesson", "tasks=4.1", "--practice"},
     "--lesson and --practice do not go together"},
    {"practiceAndLesson",
     {"--practice", "--lesson", "tasks=4.1"},
     "--lesson and --practice do not go together"},
    {"practiceWithValue", {"--practice=yes"}, "'--practice' takes no value"},
    {"lessonWithLayout",
     {"--lesson", "tasks=4.1", "--layout", "avl1.AAAAAAA"},
     "--lesson lays out the lesson's tasks itself; --layout does not go with it"},
    {"practiceWithCheck",
     {"--practice", "--check", "Fall 1"},
     "--practice is for the window, not for --check"},
    {"lessonWithExport",
     {"--lesson", "tasks=4.1", "--export", "Fall 1", "-o", "a.png"},
     "--lesson is for the window, not for --export"},
    {"lessonReportWithoutValue", {"--lesson-report"}, "option '--lesson-report' needs a value"},
    {"lessonReportEmpty", {"--lesson-report="}, "--lesson-report needs a saved progress"},
    {"lessonReportAndCheck",
     {"--lesson-report", "-", "--check", "Fall 1"},
     "--lesson-report and --check do not go together"},
    {"lessonReportWithScale",
     {"--lesson-report", "-", "--scale", "2"},
     "--scale is not for --lesson-report, which opens no window"},
    {"lessonReportWithPractice",
     {"--practice", "--lesson-report", "-"},
     "--practice is not for --lesson-report"},
    {"lessonReportWithOutput",
     {"--lesson-report", "-", "-o", "a.png"},
     "-o is not for --lesson-report"},
    {"jsonWithALesson", {"--practice", "--json"}, "--json is for --check or --lesson-report"},
};

// Prints the row's name in failures in place of its bytes.
void PrintTo(const Refused& refused, std::ostream* os) {
  *os << refused.name;
}

// Carries the Refused rows; like the fixtures above it has no state of its own.
class RefusedCommandLine : public ::testing::TestWithParam<Refused> {};

// A refusal has two halves: no options are returned, and the error names both the program and the
// reason.
TEST_P(RefusedCommandLine, SaysWhatIsWrong) {
  const Refused& refused = GetParam();
  const ParsedCommandLine parsed = parse(refused.arguments);
  // EXPECT is enough here, since nothing below reads the options, and the message is still checked
  // when the line was wrongly accepted.
  EXPECT_FALSE(parsed.options);
  EXPECT_NE(parsed.error.find(refused.says), std::string::npos) << parsed.error;
  // With a start position of 0, rfind can match at the very beginning and nowhere else, so the
  // result is 0 when the message starts with the program name and npos otherwise.
  EXPECT_EQ(parsed.error.rfind("avl-board: ", 0), 0u) << "names the program first";
}

// Generates one test for each refused line, so a failing message can be run alone by the row's
// name.
INSTANTIATE_TEST_SUITE_P(CommandLine, RefusedCommandLine, ::testing::ValuesIn(kRefused),
                         [](const auto& param) { return std::string(param.param.name); });

// A lesson goes to the window in its canonical text, read already; --practice names the default
// lesson. --lesson-report takes its input as given, for the report to read.
TEST(CommandLine, LessonsAndTheirReport) {
  // The expected lesson texts are made by reading and writing the lesson, not typed in, so the
  // rows hold whatever canonical form writeLesson uses. The texts must be ones readLesson accepts,
  // because its result is dereferenced while the table is built.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    // Empty where no lesson was asked for, which is how the free board and the report rows differ
    // from a lesson in the window.
    std::string lessonText;
    // The saved progress as typed, or "-". "avlp1.x" passes through unread, so an input the report
    // could not use is not refused at this stage.
    std::string reportInput;
    bool json;
  } cases[] = {
      {"a lesson as written",
       {"--lesson", "tasks=4.1,4.2,5.3.1;tries=3;mastery=80"},
       Action::OpenWindow,
       lesson::writeLesson(*lesson::readLesson("tasks=4.1,4.2,5.3.1;tries=3;mastery=80").lesson),
       "",
       false},
      {"a lesson with the scale",
       {"--scale", "2", "--lesson=tasks=5.1"},
       Action::OpenWindow,
       lesson::writeLesson(*lesson::readLesson("tasks=5.1").lesson),
       "",
       false},
      {"practice",
       {"--practice"},
       Action::OpenWindow,
       lesson::writeLesson(lesson::defaultLesson()),
       "",
       false},
      {"practice twice",
       {"--practice", "--practice"},
       Action::OpenWindow,
       lesson::writeLesson(lesson::defaultLesson()),
       "",
       false},
      {"a report", {"--lesson-report", "avlp1.x"}, Action::LessonReport, "", "avlp1.x", false},
      {"a report as JSON", {"--json", "--lesson-report=-"}, Action::LessonReport, "", "-", true},
      {"the free board", {}, Action::OpenWindow, "", "", false},
  };
  for (const auto& c : cases) {
    // The rows share a single test, so the trace is what tells in a failure which of them was
    // being checked.
    SCOPED_TRACE(c.name);
    const ParsedCommandLine parsed = parse(c.arguments);
    // Leaves the whole test, so rows after one that fails to parse are not tried.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->action, c.action);
    // In "--lesson=tasks=5.1" the value itself contains an equals sign. The row passes only if the
    // option is split at the first one, into "--lesson" and "tasks=5.1".
    EXPECT_EQ(parsed.options->lessonText, c.lessonText);
    EXPECT_EQ(parsed.options->reportInput, c.reportInput);
    EXPECT_EQ(parsed.options->json, c.json);
  }
}

// The same code can follow --layout or --export, and each option stores it in a member of its own.
TEST(CommandLine, LayoutAndExportTakeALayoutCode) {
  // Built from the catalogue, so that the test needs no change if codes come to look different.
  // The item name must exist, as the pointer found for it is dereferenced.
  const std::string code = writeCode(arrangementOfCase(*cases::caseOfItem("Fall4331"))).code;
  // Not const, because the variable is assigned again for the two command lines that follow.
  ParsedCommandLine parsed = parse({"--layout", code, "--scale", "2"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->action, Action::OpenWindow);
  EXPECT_EQ(parsed.options->layoutCode, code);
  EXPECT_EQ(parsed.options->scale, 2.0);

  // --export takes either a caption or a code in the same place; the code reaches exportLayout
  // unchanged.
  parsed = parse({"--export", code, "-o", "case.svg", "--work-area"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  EXPECT_EQ(parsed.options->action, Action::Export);
  EXPECT_EQ(parsed.options->exportLayout, code);
  EXPECT_EQ(parsed.options->format, Format::Svg);
  // The code of an export must not also appear as the layout for the window.
  EXPECT_TRUE(parsed.options->layoutCode.empty());

  // With no arguments of its own, the line holds just the program name.
  parsed = parse({});
  ASSERT_TRUE(parsed.options);
  EXPECT_TRUE(parsed.options->layoutCode.empty()) << "the home layout unless asked";
}

TEST(CommandLine, AnUnknownCaseListsTheValidOnes) {
  // The rest of the line is complete, with an output file of a known format, so the caption is the
  // one thing left to refuse.
  const ParsedCommandLine parsed = parse({"--export", "Fall 9", "-o", "a.png"});
  // The quotes are part of the text searched for. A caption that is merely the beginning of a
  // longer one is therefore not mistaken for it.
  for (std::string_view caption : exportableCaptions())
    EXPECT_NE(parsed.error.find("\"" + std::string(caption) + "\""), std::string::npos) << caption;
  // The German captions, then the English ones.
  EXPECT_NE(parsed.error.find("one of \"Grundstellung\", \"Fall 1\", \"Fall 2\""),
            std::string::npos);
  // Pins the place where the two lists meet: the last German caption, the words between them, and
  // the start of the English list.
  EXPECT_NE(
      parsed.error.find("\"Fall 5.3.3\", or in English \"Home Position\", \"Case 1\", \"Case 2\""),
      std::string::npos);
  // Nothing may follow the last caption: no full stop and no hint about --help, unlike the message
  // for an unknown option.
  EXPECT_TRUE(parsed.error.ends_with("\"Case 5.3.2\", \"Case 5.3.3\"")) << parsed.error;
}

// Under a German locale the command line speaks German; the program's name and what the user
// typed stay as they are.
TEST(CommandLine, MessagesAndHelpSpeakTheLanguageOfTheMessages) {
  // One command line with its complete message in both languages.
  struct Row {
    std::vector<std::string> arguments;
    const char* english;
    const char* german;
  };
  // These messages are compared whole, unlike the parts in kRefused. They show that the hint about
  // --help comes as a second line after an unknown option or language, but not after a bad scale
  // or picture format.
  const Row rows[] = {
      {{"--fullscreen"},
       "avl-board: unknown option '--fullscreen'\nTry 'avl-board --help' for more information.",
       "avl-board: Unbekannte Option „--fullscreen“\n„avl-board --help“ sagt mehr."},
      {{"--scale", "9"},
       "avl-board: --scale needs a number from 1 to 4, not '9'",
       "avl-board: --scale braucht eine Zahl von 1 bis 4, nicht „9“"},
      {{"--lang", "it"},
       "avl-board: --lang needs one of the languages de, en, not 'it'\n"
       "Try 'avl-board --help' for more information.",
       "avl-board: --lang braucht eine der Sprachen de, en, nicht „it“\n"
       "„avl-board --help“ sagt mehr."},
      {{"--export", "Fall 1", "-o", "a.gif"},
       "avl-board: cannot tell the picture format of 'a.gif': the file name must end in .png or "
       ".svg",
       "avl-board: Das Bildformat von „a.gif“ ist nicht zu erkennen: Der Dateiname muss auf .png "
       "oder .svg enden"},
  };
  for (const Row& row : rows) {
    // The same arguments are parsed twice, and parse sets the language for the one call only, so
    // the two results do not depend on each other.
    EXPECT_EQ(parse(row.arguments).error, row.english);
    EXPECT_EQ(parse(row.arguments, text::Language::German).error, row.german);
  }
  // Declared outside the block so that the text outlives the guard for the language.
  std::string help;
  {
    // helpText takes no language and uses the one in force, so the guard has to exist before the
    // call. The block ends it before the checks.
    const testing::ScopedLanguage german(text::Language::German);
    help = helpText();
  }
  // Checks the beginning of the text: rfind from position 0 finds "Aufruf" there or not at all.
  EXPECT_EQ(help.rfind("Aufruf: avl-board [--lang SPRACHE]", 0), 0u) << help;
  // The runs of blanks are part of what is expected. Both descriptions start after 23 characters:
  // 2 + 14 + 7 for "--lang SPRACHE" and 2 + 18 + 3 for "-o, --output DATEI". A different column
  // width in the help breaks these strings.
  for (const char* part : {"  --lang SPRACHE       die Sprache des Bretts, eine von diesen: de, en",
                           "  -o, --output DATEI   das Bild", "\nOptionen:\n",
                           "\"Fall 5.3.3\", oder auf Englisch \"Home Position\""})
    EXPECT_NE(help.find(part), std::string::npos) << part;
}

TEST(CommandLine, EveryMenuCommandCanBeExportedAndNoSubmenu) {
  const std::vector<std::string_view> captions = exportableCaptions();
  // An ASSERT, since front and back below must not be called on an empty list. The count is 1 +
  // 17, so the list holds one caption for each command; the English captions are accepted by
  // --export but are not in it.
  ASSERT_EQ(captions.size(), 18u) << "Grundstellung and the seventeen cases";
  // The order counts as well, because the error for an unknown case shows the captions in this
  // order.
  EXPECT_EQ(captions.front(), "Grundstellung");
  EXPECT_EQ(captions.back(), "Fall 5.3.3");
}

TEST(CommandLine, HelpNamesEveryOptionAndVersionTheVersion) {
  // Lasts to the end of the test, so the help is in English whatever the environment says.
  const testing::ScopedLanguage english(text::Language::English);
  const std::string help = helpText();
  // Besides the options, the list holds example captions, key names and placeholders, so rewording
  // the help can fail here without an option having gone missing.
  for (const char* option : {"--scale",       "--export",
                             "-o, --output",  "--work-area",
                             "--help",        "--version",
                             "Fall 4.3.1",    "Grundstellung",
                             "--lang LANG",   "one of de, en",
                             "Case 4.3.1",    "Home Position",
                             "--layout CODE", "Ctrl+Z",
                             "Ctrl+Shift+Z",  "Ctrl+Y",
                             "Ctrl+C",        "Ctrl+V",
                             "142",           "--check INPUT",
                             "--json",        "--check CASE|CODE|- [--json]"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
  // The example code is the one "Fall 1" has.
  EXPECT_NE(help.find("\n  " + writeCode(arrangementOfCase(cases::kCatalogue.front())).code + "\n"),
            std::string::npos);
  // Compared whole: one line, ended by a single line break.
  EXPECT_EQ(versionText(), "avl-board " + std::string(kVersion) + "\n");
  // Needed beside the comparison above, which would also hold for an empty version, since both
  // sides are built from it.
  EXPECT_FALSE(kVersion.empty());
}

TEST(CommandLine, HelpNamesTheBoardsKeys) {
  // No guard here: the English heading below relies on the language that is in force when no test
  // has set one.
  const std::string help = helpText();
  const std::size_t keys = help.find("Keys on the board:");
  // The position is the starting point of the searches below. With npos they would all fail and
  // hide the real cause, a missing heading.
  ASSERT_NE(keys, std::string::npos);
  // Searching from the heading keeps a mention of a key earlier in the help from counting. The
  // line break and blanks around M, F10 and Esc tie them to the start of an entry, as a bare "M"
  // would match in many words.
  for (const char* key :
       {"Tab, Shift+Tab", "arrow keys", "Space, Enter", "\n  M  ", "\n  F10  ", "\n  Esc  "})
    EXPECT_NE(help.find(key, keys), std::string::npos) << key;
}

// A text and the number it stands for, or no value where it is not a plain decimal.
struct Decimal {
  const char* text;
  std::optional<double> value;
};

TEST(CommandLine, DecimalsReadTheSameInEveryLocale) {
  // One side of the point may be empty, as in "3." and ".5", but not both, so "." has no value.
  // Signs, blanks, exponents and "nan" are refused too. The range is not parseDecimal's concern:
  // it reads ".5" as 0.5, while --scale turns down 0.5 afterwards.
  const Decimal decimals[] = {{"2", 2.0},  {"1.5", 1.5}, {"1.25", 1.25}, {"04", 4.0},   {"3.", 3.0},
                              {".5", 0.5}, {"", {}},     {".", {}},      {"1.2.3", {}}, {"1e1", {}},
                              {"+2", {}},  {" 2", {}},   {"nan", {}}};
  // Exact comparison works because values such as 1.25 and 0.5 have exact binary forms. Comparing
  // optionals also covers the texts that must give no value.
  for (const Decimal& d : decimals) EXPECT_EQ(parseDecimal(d.text), d.value) << d.text;
}

}  // namespace
}  // namespace avl::app
