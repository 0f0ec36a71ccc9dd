// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "app/LayoutCode.h"
#include "app/Session.h"
#include "board/HomeLayout.h"
#include "cases/Catalogue.h"
#include "cases/MenuTree.h"
#include "support/BoardState.h"
#include "support/FakeClock.h"

namespace avl::app {
namespace {

using platform::Point;

// An upper bound checked for each case separately, with room to spare. The exact length of the
// longest case code is pinned at the end of the first test.
constexpr std::size_t kCaseCodeLimit = 120;

// The place of a piece in the order the code names pieces by.
std::size_t placeOf(board::ControlId piece) {
  // The index found here serves two purposes: it is the piece's bit in the code's piece mask and
  // its slot in Arrangement::corners. Reordering kHomeLayout would therefore change what existing
  // codes mean.
  for (std::size_t i = 0; i < kPieceCount; ++i)
    if (board::kHomeLayout[i].piece == piece) return i;
  // ADD_FAILURE records the failure without leaving the function, so a valid index still has to be
  // returned.
  ADD_FAILURE() << "no piece " << static_cast<int>(piece);
  return 0;
}

// For arrangements that must have a code: an error message fails the test here, so the callers can
// go on with the text alone.
std::string writtenCode(const Arrangement& arrangement) {
  CodeWriting written = writeCode(arrangement);
  EXPECT_TRUE(written.message.empty()) << written.message;
  return written.code;
}

// The seventeen cases: each code is short, reads back as the case, and lays out on any board
// exactly what choosing the case lays out, the case last chosen included.
TEST(LayoutCode, EachCaseHasAShortCodeThatLaysOutTheCase) {
  std::size_t longest = 0;
  for (const cases::Case& listed : cases::kCatalogue) {
    SCOPED_TRACE(listed.caption);
    testing::FakeClock clock;
    Session chosen(clock);
    chosen.choose(*dynamic_cast<platform::TMenuItem*>(chosen.form().FindComponent(listed.item)));
    // Two independent ways to the same arrangement: read off the board after the menu command, and
    // worked out from the catalogue row without any board.
    EXPECT_EQ(chosen.arrangement(), arrangementOfCase(listed));
    EXPECT_EQ(chosen.chosenCase(), &listed);

    const std::string code = writtenCode(arrangementOfCase(listed));
    EXPECT_LE(code.size(), kCaseCodeLimit) << code;
    longest = std::max(longest, code.size());
    EXPECT_EQ(code.substr(0, kCodePrefix.size()), kCodePrefix);
    // The code the board gives for itself must equal the one written from the catalogue row,
    // recorded case included.
    EXPECT_EQ(chosen.layoutCode().code, code);

    Session opened(clock);
    // Something else first: the code replaces it whole.
    opened.choose(cases::menuItemNamed(opened.form(), "Fall5331"));
    opened.input().pointerMoved({{300, 300}}, 0);
    // An empty string means the code was opened; otherwise openWith returns the message. If it
    // fails, the comparisons below would say nothing, hence the assertion.
    ASSERT_EQ(opened.openWith(code), "");
    EXPECT_EQ(testing::boardState(opened.form()), testing::boardState(chosen.form()))
        << testing::differences(testing::boardState(opened.form()),
                                testing::boardState(chosen.form()));
    EXPECT_EQ(opened.chosenCase(), &listed);
  }
  // Puts the measured length into gtest's XML report.
  RecordProperty("longestCaseCode", static_cast<int>(longest));
  // The cases with three numbers move 16 pieces: 5 + 7 + 16 * 5 characters.
  EXPECT_EQ(longest, 92u);
}

// The codes of the seventeen cases as the board wrote them before cases had numbers of their own
// (layout codes then stored a case's place in the menu): links, slides and mails hold them, so
// each must still open its case, exactly as choosing the case lays it out.
struct SharedCode {
  // Finds the catalogue row, so the test does not depend on the order of the catalogue.
  std::string_view caption;
  std::string_view code;
};

// Fixed data, never to be regenerated from the current writer. After the prefix come one digit for
// the case, one for the edges, five for the piece mask and five for each moved piece. In the code
// of Fall 1, B is case 1, C turns edge bit 1, and AEQwJ sets six bits, so six places follow. The
// first, C-gQK, is 1524 * 32768 + 1034, that is (1524 - 1024, 1034 - 1024) = (500, 10).
constexpr SharedCode kCodesSharedBefore[] = {
    {"Fall 1", "avl1.BCAEQwJC-gQKDEwQKCyAQ8DEwQ8CrwSgDMQSg"},
    {"Fall 2", "avl1.CCAAwwJC-gQKDEwQKCyAQ8DEwQ8CrwSgDLASg"},
    {"Fall 3", "avl1.DCAEQwJC-gQKDEwQKCyAQ8DEwQ8DLASgCtASg"},
    {"Fall 4", "avl1.ECAQQwJC-gQKDEwQKCyAQ8DEwQ8CrwSgDNgSg"},
    {"Fall 4.1", "avl1.FKA0DwbC-gQKCuQSgDEwQKC0gSgCyAQ8DEwQ8ChwTSC0gTSCcwU2DNgSgC9QU2"},
    {"Fall 4.2", "avl1.GKAcDwbC-gQKCuQSgDEwQKC0gSgCyAQ8DEwQ8ChwTSC0gTSCcwU2C8AU2DNgSg"},
    {"Fall 4.3", "avl1.HKA0DwbC-gQKCuQSgDEwQKC0gSgCyAQ8DEwQ8ChwTSC0gTSC8AU2DNgSgCeAU2"},
    {"Fall 4.3.1",
     "avl1.IqBxPxfC-"
     "gQKCuQSgDBAU2DEwQKC0gSgDHQU2CyAQ8DEwQ8ChwTSC0gTSC0gVoDHQVoDQAXMDNgSgCeAU2CwIXM"},
    {"Fall 4.3.2",
     "avl1.JqDwPxfC-"
     "gQKCuQSgDBAU2DEwQKC0gSgDHQU2CyAQ8DEwQ8ChwTSC0gTSC0gVoDHQVoDNgSgCeAU2CwwXMDQAXM"},
    {"Fall 4.3.3",
     "avl1.KqBxPxfC-"
     "gQKCuQSgDBAU2DEwQKC0gSgDHQU2CyAQ8DEwQ8ChwTSC0gTSC0gVoDHQVoCwwXMDNgSgCeAU2DPYXM"},
    {"Fall 5", "avl1.LCAQQwJC-gQKDEwQKCyAQ8DEwQ8DLASgCuQSg"},
    {"Fall 5.1", "avl1.MKA0DwbC-gQKDRQSgDEwQKDXgSgCyAQ8DEwQ8DEwTSDXgTSDfAU2CuQSgDBAU2"},
    {"Fall 5.2", "avl1.NKAcDwbC-gQKDRQSgDEwQKDXgSgCyAQ8DEwQ8DEwTSDXgTSC_wU2DfAU2CuQSg"},
    {"Fall 5.3", "avl1.OKA0DwbC-gQKDRQSgDEwQKDXgSgCyAQ8DEwQ8DEwTSDXgTSC_wU2CuQSgDgQU2"},
    {"Fall 5.3.1",
     "avl1.PqBxPxfC-gQKDRQSgC-"
     "gU2DEwQKDXgSgDEwU2CyAQ8DEwQ8DEwTSDXgTSCyAVoDEwVoDNgXMCuQSgDgQU2CtoXM"},
    {"Fall 5.3.2",
     "avl1.QqDwPxfC-gQKDRQSgC-"
     "gU2DEwQKDXgSgDEwU2CyAQ8DEwQ8DEwTSDXgTSCyAVoDEwVoCuQSgDgQU2CuQXMDNgXM"},
    {"Fall 5.3.3",
     "avl1.RqBxPxfC-gQKDRQSgC-"
     "gU2DEwQKDXgSgDEwU2CyAQ8DEwQ8DEwTSDXgTSCyAVoDEwVoCuQXMCuQSgDgQU2DM4XM"},
};

TEST(LayoutCode, CodesSharedBeforeOpenTheirCasesAsTheyDid) {
  for (const SharedCode& shared : kCodesSharedBefore) {
    SCOPED_TRACE(shared.caption);
    testing::FakeClock clock;
    Session chosen(clock);
    const auto row =
        std::find_if(cases::kCatalogue.begin(), cases::kCatalogue.end(),
                     [&](const cases::Case& c) { return c.caption == shared.caption; });
    // Has to stop the test here, because the iterator is dereferenced next.
    ASSERT_NE(row, cases::kCatalogue.end());
    const cases::Case& listed = *row;
    chosen.choose(cases::menuItemNamed(chosen.form(), listed.item));
    Session opened(clock);
    ASSERT_EQ(opened.openWith(shared.code), "");
    EXPECT_EQ(testing::boardState(opened.form()), testing::boardState(chosen.form()))
        << testing::differences(testing::boardState(opened.form()),
                                testing::boardState(chosen.form()));
    EXPECT_EQ(opened.chosenCase(), &listed);
    // Opening alone would also pass if the reader merely accepted an old spelling. Writing the
    // same text back shows that the case numbers and the order of the pieces still hold.
    EXPECT_EQ(opened.layoutCode().code, shared.code) << "written back as it was";
  }
}

// Codes written down by hand from the format, so that the format cannot drift: a code in a link
// must lay out the same board in every later build, in the desktop and in the page alike (this
// suite also runs compiled for the page).
TEST(LayoutCode, HandWrittenCodesReadAsTheFormatSays) {
  // Seven zero digits: no case, no edge leaning right, no piece moved. With the prefix that makes
  // 12 characters, the shortest possible code.
  EXPECT_EQ(writtenCode(homeArrangement()), "avl1.AAAAAAA");

  // "Fall 1" chosen (case 1: B), holz1 leaning right (edge bit 0: B), only node X moved (piece
  // bit 0: AAAAB), to (-1024, 8191): Left + 1024 = 0 and Top + 1024 = 9215 = 2*64^2 + 15*64 + 63.
  const std::string code = "avl1.BBAAAABAACP_";
  const CodeReading read = readCode(code);
  ASSERT_TRUE(read.arrangement) << read.message;
  Arrangement expected = homeArrangement();
  expected.chosen = &cases::kCatalogue[0];
  expected.edgesLeaningRight = 1;
  expected.corners[placeOf(board::ControlId::Knotenx)] = {-1024, 8191};
  EXPECT_EQ(*read.arrangement, expected);
  EXPECT_EQ(writtenCode(expected), code);

  testing::FakeClock clock;
  Session board(clock);
  ASSERT_EQ(board.openWith(code), "");
  // The code carries only the corner; the size, 50 by 51, stays that of the control. The place
  // lies outside the client area, which a code may do although the arrow keys may not.
  EXPECT_EQ(board.form().Knotenx->BoundsRect(), (platform::Rect{-1024, 8191, 50, 51}));
  EXPECT_EQ(board.form().holz1->Tag, 1);
  EXPECT_EQ(board.form().holz1->Picture(), board.form().holz_rechts->Picture());
  // Edge bit 0 belongs to holz1 alone, so its neighbour keeps leaning left.
  EXPECT_EQ(board.form().holz2->Tag, -1);
  EXPECT_EQ(board.chosenCase(), &cases::kCatalogue[0]);

  // The last case (R: 17), every edge leaning right (_: 63), the last piece of the home layout,
  // baumh_3_4 (bit 25: 33554432 = 2*64^4, CAAAA), at (0, 0): 1024 * 32768 + 1024 =
  // 2*64^4 + 16*64, CAAQA.
  const CodeReading last = readCode("avl1.R_CAAAACAAQA");
  ASSERT_TRUE(last.arrangement) << last.message;
  EXPECT_EQ(last.arrangement->chosen, &cases::kCatalogue.back());
  EXPECT_EQ(last.arrangement->edgesLeaningRight, 63);
  EXPECT_EQ(last.arrangement->corners[kPieceCount - 1], (Point{0, 0}));
  // Ties the comment above to the table: if another piece came last in the home layout, bit 25
  // would stand for that one.
  EXPECT_EQ(board::kHomeLayout[kPieceCount - 1].piece, board::ControlId::baumh_3_4);
}

// The example that the README, the man page and --help give.
TEST(LayoutCode, TheExampleInTheDocumentationIsFall1) {
  // If this fails, the format or the first case has changed, and the documented example has to
  // change with it.
  EXPECT_EQ(writtenCode(arrangementOfCase(cases::kCatalogue.front())),
            "avl1.BCAEQwJC-gQKDEwQKCyAQ8DEwQ8CrwSgDMQSg");
  EXPECT_EQ(cases::kCatalogue.front().caption, "Fall 1");
}

TEST(LayoutCode, TheLongestCodeHasEveryPieceMovedToTheEdgesOfTheRange) {
  Arrangement far = homeArrangement();
  // Alternating the two ends makes left and top differ in every piece, so a swap of the
  // coordinates or of neighbouring pieces would be noticed. No piece is left at home, so all 26
  // are written.
  for (std::size_t i = 0; i < kPieceCount; ++i)
    far.corners[i] =
        i % 2 ? Point{kHighestPosition, kLowestPosition} : Point{kLowestPosition, kHighestPosition};
  far.edgesLeaningRight = 0b101010;
  far.chosen = &cases::kCatalogue[7];
  const std::string code = writtenCode(far);
  EXPECT_EQ(code.size(), kLongestCode);
  // 5 characters of prefix, 7 digits for case, edges and mask, and 26 * 5 for the places: 5 + 7 +
  // 130 = 142.
  EXPECT_EQ(kLongestCode, 142u);
  const CodeReading read = readCode(code);
  ASSERT_TRUE(read.arrangement) << read.message;
  EXPECT_EQ(*read.arrangement, far);
}

// Both ways round: the arrangement read from a code is the one it was written from, and writing
// it again gives the same text.
TEST(LayoutCode, RoundTrips) {
  struct Row {
    const char* name;
    Arrangement arrangement;
  };
  // This helper and the two after it take the arrangement by value and return the changed copy, so
  // home and fall4331 can serve several rows and the calls can be nested.
  const auto moved = [](Arrangement a, board::ControlId piece, Point to) {
    a.corners[placeOf(piece)] = to;
    return a;
  };
  const auto turned = [](Arrangement a, std::uint8_t edges) {
    a.edgesLeaningRight = edges;
    return a;
  };
  const auto chosen = [](Arrangement a, const cases::Case* c) {
    a.chosen = c;
    return a;
  };
  const Arrangement home = homeArrangement();
  const Arrangement fall4331 = arrangementOfCase(*cases::caseOfItem("Fall4331"));
  // Case, edges and places are stored independently, so the rows also mix them in ways no menu
  // command produces: a case with nothing moved, or a case's layout without its case. The corner
  // rows use both ends of the permitted range.
  const Row rows[] = {
      {"home", home},
      {"oneEdgeTurned", turned(home, 0b100000)},
      {"everyEdgeTurned", turned(home, 0b111111)},
      {"aCaseRecordedButNothingMoved", chosen(home, &cases::kCatalogue[3])},
      {"overTheMenuBar", moved(home, board::ControlId::Schrifth_2_3, {140, -30})},
      {"atTheLowestCorner", moved(home, board::ControlId::holz6, {-1024, -1024})},
      {"atTheHighestCorner", moved(home, board::ControlId::baumh_4_2, {8191, 8191})},
      {"aCaseWithADragAndATurn",
       turned(moved(fall4331, board::ControlId::Knotenz, {10, 10}), 0b000111)},
      {"aCaseWhoseCaseIsForgotten", chosen(fall4331, nullptr)},
      {"aPieceMovedOneStepFromHome", moved(home, board::ControlId::Knoteny, {71, 10})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string code = writtenCode(row.arrangement);
    const CodeReading read = readCode(code);
    ASSERT_TRUE(read.arrangement) << code << ": " << read.message;
    EXPECT_EQ(*read.arrangement, row.arrangement) << code;
    // Reading back correctly is not enough: the text must come out identical too, so that an
    // arrangement has one code only.
    EXPECT_EQ(writtenCode(*read.arrangement), code);
  }
}

TEST(LayoutCode, ABoardBeyondTheRangeHasNoCode) {
  // The first two points miss the range by a single pixel, on the low side of left and the high
  // side of top. One coordinate outside is enough to refuse the whole board.
  for (const Point far : {Point{-1025, 0}, Point{0, 8192}, Point{8192, 8192}, Point{-50000, 7}}) {
    Arrangement a = homeArrangement();
    a.corners[placeOf(board::ControlId::Schrifth)] = far;
    const CodeWriting written = writeCode(a);
    // Failure is shown twice, by an empty code and by a message; no partly written code may come
    // back.
    EXPECT_TRUE(written.code.empty()) << written.code;
    EXPECT_EQ(written.message, "Ein Teil liegt bei (" + std::to_string(far.x) + ", " +
                                   std::to_string(far.y) +
                                   "), außerhalb von -1024 bis 8191: Für diese Anordnung gibt "
                                   "es keinen Layout-Code.");
  }
}

// Anything else: a message that says what is wrong, and the board as it was.
struct BadCode {
  // Names the parameterised test, so it must be unique and free of spaces and punctuation.
  const char* name;
  std::string text;
  std::string message;
};

// gtest finds this function through the argument's namespace and uses it to print the parameter.
// Without it a failure would show the struct as raw bytes.
void PrintTo(const BadCode& bad, std::ostream* out) {
  *out << bad.name;
}

// Positions in the messages count bytes from 1, so the two-byte ä is reported by its first byte,
// at 11. The row with the NUL passes the length 13, since a plain literal would end at the NUL. In
// caseBeyondTheCatalogue S is 18, one past the last case. In pieceBeyondTheTwentySix the mask
// QAAAA is 16 * 64^4 = 2^28, so bit 28, while the last piece has bit 25. In topBeyondTheRange H__
// is 32767, and 32767 - 1024 = 31743.
const BadCode kBadCodes[] = {
    {"empty", "", "„“ ist kein Layout-Code: Ein Layout-Code beginnt mit „avl1.“."},
    {"aCaption", "Fall 1", "„Fall 1“ ist kein Layout-Code: Ein Layout-Code beginnt mit „avl1.“."},
    {"capitals", "AVL1.AAAAAAA",
     "„AVL1.AAAAAAA“ ist kein Layout-Code: Ein Layout-Code beginnt mit „avl1.“."},
    {"spaceBefore", " avl1.AAAAAAA",
     "„ avl1.AAAAAAA“ ist kein Layout-Code: Ein Layout-Code beginnt mit „avl1.“."},
    {"anotherVersion", "avl2.AAAAAAA",
     "Dieser Layout-Code stammt aus einer anderen Version des Programms („avl2“); gelesen "
     "werden Codes, die mit „avl1.“ beginnen."},
    {"aLaterVersion", "avl10.AAAAAAA",
     "Dieser Layout-Code stammt aus einer anderen Version des Programms („avl10“); gelesen "
     "werden Codes, die mit „avl1.“ beginnen."},
    {"versionWithALeadingZero", "avl01.AAAAAAA",
     "Dieser Layout-Code stammt aus einer anderen Version des Programms („avl01“); gelesen "
     "werden Codes, die mit „avl1.“ beginnen."},
    {"onlyTheVersion", "avl1",
     "Der Layout-Code ist zu kurz: 4 Zeichen, mindestens 12 gehören dazu."},
    {"cutShort", "avl1.AAAAAA",
     "Der Layout-Code ist zu kurz: 11 Zeichen, mindestens 12 gehören dazu."},
    {"noPointAfterTheVersion", "avl1-AAAAAAA",
     "Im Layout-Code muss nach „avl1“ ein Punkt stehen, nicht „-“."},
    {"aSpaceInside", "avl1.AAAA AAA",
     "Der Layout-Code enthält an Stelle 10 das Zeichen „\\x20“, das in keinem Layout-Code "
     "vorkommt."},
    {"aLineEndAfter", "avl1.AAAAAAA\n",
     "Der Layout-Code enthält an Stelle 13 das Zeichen „\\x0A“, das in keinem Layout-Code "
     "vorkommt."},
    {"base64Padding", "avl1.AAAAAA=",
     "Der Layout-Code enthält an Stelle 12 das Zeichen „=“, das in keinem Layout-Code vorkommt."},
    {"aLetterOutsideAscii", "avl1.AAAAA\xc3\xa4",
     "Der Layout-Code enthält an Stelle 11 das Zeichen „\\xC3“, das in keinem Layout-Code "
     "vorkommt."},
    {"aNulCharacter", std::string("avl1.AAA\0AAAA", 13),
     "Der Layout-Code enthält an Stelle 9 das Zeichen „\\x00“, das in keinem Layout-Code "
     "vorkommt."},
    {"caseBeyondTheCatalogue", "avl1.SAAAAAA",
     "Der Layout-Code nennt einen Fall, den es nicht gibt (Nummer 18)."},
    {"pieceBeyondTheTwentySix", "avl1.AAQAAAA",
     "Der Layout-Code nennt ein Teil, das es nicht gibt."},
    {"aMovedPieceWithoutItsPlace", "avl1.AAAAAAB",
     "Der Layout-Code ist 12 Zeichen lang, sollte aber 17 Zeichen lang sein: Er ist wohl "
     "unvollständig."},
    {"aPlaceTooMany", "avl1.AAAAAAAAAAAA",
     "Der Layout-Code ist 17 Zeichen lang, sollte aber 12 Zeichen lang sein: Er ist wohl "
     "unvollständig."},
    {"leftBeyondTheRange", "avl1.AAAAAABSAAAA",
     "Der Layout-Code legt ein Teil nach (8192, -1024); Stellen liegen zwischen -1024 und 8191."},
    {"topBeyondTheRange", "avl1.AAAAAABAAH__",
     "Der Layout-Code legt ein Teil nach (-1024, 31743); Stellen liegen zwischen -1024 und "
     "8191."},
    // Knotenx "moved" to its home (10, 10): 1034 * 32768 + 1034 = 2*64^4 + 1*64^3 + 16*64^2 +
    // 16*64 + 10.
    {"aPieceAtHomeNamedAsMoved", "avl1.AAAAAABCBQQK",
     "Der Layout-Code ist nicht richtig geschrieben: Er nennt ein Teil als verschoben, das an "
     "seinem Platz in der Grundstellung liegt."},
};

class BadCodes : public ::testing::TestWithParam<BadCode> {};

// Tries each text in up to three ways: through the reader alone, by openWith, and by paste. The
// first two must give the same message, and the board is compared only after all of them have had
// their chance to change it.
TEST_P(BadCodes, GetTheirMessageAndLeaveTheBoardAsItWas) {
  const BadCode& bad = GetParam();
  const CodeReading read = readCode(bad.text);
  EXPECT_FALSE(read.arrangement);
  EXPECT_EQ(read.message, bad.message);

  testing::FakeClock clock;
  Session board(clock);
  // The board is given a chosen case, a pointer position and a turned edge first. Had it been in
  // its home layout, a bad code that reset it would go unnoticed.
  board.choose(cases::menuItemNamed(board.form(), "Fall4321"));
  board.input().pointerMoved({{510, 20}}, 0);
  board.input().buttonPressed(platform::Button::Right, {{420, 70}}, 0);  // holz1 turned
  const testing::BoardState before = testing::boardState(board.form());
  // Taken after the preparation, so the check at the end sees only steps that a bad code might
  // have added.
  const std::size_t steps = board.history().undoSteps();
  EXPECT_EQ(board.openWith(bad.text), bad.message);
  // From the clipboard, the spaces and line ends around a code are no part of it; the reader
  // itself takes nothing but the code.
  const std::optional<std::string_view> inText = codeInText(bad.text);
  // Three outcomes. Text that holds no code is ignored, and a code without anything around it is
  // refused with the reader's message. Where trimming changes the text, as with the line end after
  // a code, paste is not tried: what remains is a valid code and would rightly be opened.
  if (!inText) {
    EXPECT_EQ(board.paste(bad.text).what, Pasted::Nothing) << "text that is no code does nothing";
  } else if (*inText == bad.text) {
    const PasteOutcome pasted = board.paste(bad.text);
    EXPECT_EQ(pasted.what, Pasted::Refused);
    EXPECT_EQ(pasted.message, bad.message);
  }
  EXPECT_EQ(testing::boardState(board.form()), before);
  EXPECT_EQ(board.chosenCase(), cases::caseOfItem("Fall4321"));
  EXPECT_EQ(board.history().undoSteps(), steps);
  // A refused code must not leave a step to redo either, as it would if it were applied and then
  // taken back.
  EXPECT_EQ(board.history().redoSteps(), 0u);
}

INSTANTIATE_TEST_SUITE_P(LayoutCode, BadCodes, ::testing::ValuesIn(kBadCodes),
                         [](const auto& param) { return std::string(param.param.name); });

// One spelling per arrangement: every code that differs from a case's code in one character
// either reads as another arrangement, written back the same way, or does not read at all.
TEST(LayoutCode, NoOtherSpellingReads) {
  // The 64 digits in the order of their values: A is 0, _ is 63.
  constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::size_t read = 0;
  std::size_t refused = 0;
  for (const cases::Case& listed : cases::kCatalogue) {
    const std::string code = writtenCode(arrangementOfCase(listed));
    // Starts behind the prefix, so the case, the edges, the mask and each place are all varied,
    // one digit at a time.
    for (std::size_t at = kCodePrefix.size(); at < code.size(); ++at) {
      for (const char digit : kDigits) {
        if (digit == code[at]) continue;
        std::string changed = code;
        changed[at] = digit;
        const CodeReading reading = readCode(changed);
        // Typical refusals are a mask digit that no longer fits the number of places, or a place
        // outside the range. Each must come with a message.
        if (!reading.arrangement) {
          ++refused;
          EXPECT_FALSE(reading.message.empty());
          continue;
        }
        ++read;
        // If a changed code reads, it must be the one spelling of what it reads as. Were a second
        // spelling accepted, writing would give a different text here.
        EXPECT_EQ(writtenCode(*reading.arrangement), changed);
        EXPECT_NE(*reading.arrangement, arrangementOfCase(listed)) << changed;
      }
    }
  }
  // The checks in the loop would also pass if nearly every change ended in the same branch. These
  // lower bounds show that both branches were really exercised.
  EXPECT_GT(read, 1000u) << "most single changes are other arrangements";
  EXPECT_GT(refused, 100u) << "and some are no code at all";
}

TEST(LayoutCode, WhatLooksLikeACodeAndWhereTheClipboardHoldsOne) {
  struct Row {
    std::string_view text;
    // Judges the text exactly as it stands: a space or a line end in front of or behind the code
    // already makes the answer differ from inText.
    bool looksLikeCode;
    std::optional<std::string_view> inText;
  };
  // A digit after avl is what counts, so avl2.x and a bare avl1 are taken for codes and can get a
  // fitting message, while avl-board is not. Only white space at the ends is removed: in avl1.B x
  // the inner space stays for the reader to refuse. From an address the part after # is used, but
  // not when a second # follows, and a code in the middle of a sentence is not searched for.
  const Row rows[] = {
      {"avl1.AAAAAAA", true, "avl1.AAAAAAA"},
      {"avl2.x", true, "avl2.x"},
      {"avl1", true, "avl1"},
      {"avl", false, std::nullopt},
      {"avl-board", false, std::nullopt},
      {"Fall 1", false, std::nullopt},
      {"Grundstellung", false, std::nullopt},
      {"", false, std::nullopt},
      {" avl1.AAAAAAA\r\n", false, "avl1.AAAAAAA"},
      {"\tavl1.B x\n", false, "avl1.B x"},
      {"https://uni.example/avl-board.html#avl1.AAAAAAA", false, "avl1.AAAAAAA"},
      {"file:///home/a/avl-board.html#avl1.BB\n", false, "avl1.BB"},
      {"page.html#top", false, std::nullopt},
      {"page.html#avl1.A#section", false, std::nullopt},
      {"Der Code: avl1.AAAAAAA", false, std::nullopt},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(looksLikeCode(row.text), row.looksLikeCode) << row.text;
    EXPECT_EQ(codeInText(row.text), row.inText) << row.text;
  }
  // Keeps menu captions and codes apart by their beginnings alone. A new menu entry whose caption
  // starts like a code would fail here.
  for (const cases::MenuEntry& entry : cases::kMainMenu1)
    EXPECT_FALSE(looksLikeCode(entry.caption)) << "no caption starts like a code";
}

}  // namespace
}  // namespace avl::app
