// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LayoutCode.h"

#include <bit>
#include <cstdint>

#include "text/Translation.h"

namespace avl::app {

namespace {

using text::fill;
using text::shortened;
using text::tr;

// A character's place is its value: A is 0, a is 26, 0 is 52, - is 62 and _ is 63. Another order
// would change what codes already written mean.
constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// Compared as text, so "01" is another version.
constexpr std::string_view kVersion = "1";

// Each field's length in characters of 6 bits.
constexpr std::size_t kCaseLength = 1;
constexpr std::size_t kEdgesLength = 1;
constexpr std::size_t kPiecesLength = 5;
// 5 characters are 30 bits: two coordinates of 15 bits each.
constexpr std::size_t kPositionLength = 5;
constexpr std::size_t kFixedLength = kCaseLength + kEdgesLength + kPiecesLength;

// The largest offset, 8191 + 1024 = 9215, fits below 32768.
constexpr int kCoordinateBits = 15;
constexpr std::uint32_t kCoordinateMask = (1u << kCoordinateBits) - 1;
// One bit set for each of the 26 pieces; the reader refuses a mask with bits above them.
constexpr std::uint32_t kPieceBits = (1u << kPieceCount) - 1;

static_assert(kPieceCount <= 6 * kPiecesLength, "one bit for each piece");
static_assert(kEdgeCount <= 6 * kEdgesLength, "one bit for each edge");
static_assert(cases::highestCodeId() < static_cast<int>(kDigits.size()), "one digit for the case");
static_assert(kHighestPosition - kLowestPosition < (1 << kCoordinateBits));

int digitValue(char c) {
  const std::size_t at = kDigits.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Writes the most significant digit first: 5 in two characters is "AF". Bits that do not fit into
// the length are dropped, so the caller must keep the value in range.
void putNumber(std::string& out, std::uint32_t value, std::size_t length) {
  for (std::size_t i = length; i-- > 0;) out += kDigits[(value >> (6 * i)) & 63u];
}

// The characters were checked to be digits before.
std::uint32_t numberAt(std::string_view body, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < length; ++i)
    value = (value << 6) | static_cast<std::uint32_t>(digitValue(body[at + i]));
  return value;
}

bool inRange(int value) {
  return value >= kLowestPosition && value <= kHighestPosition;
}

std::string number(std::int64_t value) {
  return std::to_string(value);
}

// A character as a message can show it: printable ASCII as it is, anything else by its code.
std::string shown(char c) {
  // Unsigned, because a plain char may be negative and would then index kHex out of bounds.
  const auto byte = static_cast<unsigned char>(c);
  // The space counts as unprintable too and is shown as \x20, since it would be hard to see
  // between quotation marks.
  if (byte > 0x20 && byte < 0x7f) return std::string(1, c);
  constexpr char kHex[] = "0123456789ABCDEF";
  return std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
}

CodeReading refused(std::string message) {
  return {std::nullopt, std::move(message)};
}

// at counts from 0, the message from 1.
CodeReading badCharacter(std::size_t at, char c) {
  return refused(fill(tr("Der Layout-Code enthält an Stelle {0} das Zeichen „{1}“, das in keinem "
                         "Layout-Code vorkommt."),
                      {number(static_cast<std::int64_t>(at + 1)), shown(c)}));
}

// The least a code can have is 5 characters of prefix and 7 of fixed fields, 12 in all: an
// arrangement with no piece moved.
CodeReading tooShort(std::string_view text) {
  return refused(fill(tr("Der Layout-Code ist zu kurz: {0} Zeichen, mindestens {1} gehören dazu."),
                      {number(static_cast<std::int64_t>(text.size())),
                       number(static_cast<std::int64_t>(kCodePrefix.size() + kFixedLength))}));
}

}  // namespace

bool looksLikeCode(std::string_view text) {
  // The size is tested first, so that text[3] exists. Only the beginning is looked at; whether the
  // rest is a code is for readCode to say.
  return text.size() > 3 && text.substr(0, 3) == "avl" && text[3] >= '0' && text[3] <= '9';
}

std::optional<std::string_view> codeInText(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  if (looksLikeCode(text)) return text;
  // The last # counts, whatever comes before it in the link. With nothing after it the rest is
  // empty and is no code.
  const std::size_t hash = text.rfind('#');
  if (hash != std::string_view::npos && looksLikeCode(text.substr(hash + 1)))
    return text.substr(hash + 1);
  return std::nullopt;
}

CodeWriting writeCode(const Arrangement& arrangement) {
  const Arrangement home = homeArrangement();
  std::uint32_t moved = 0;
  for (std::size_t i = 0; i < kPieceCount; ++i) {
    const platform::Point at = arrangement.corners[i];
    // Skipped before the range test: a piece at home is not written, so its place cannot prevent a
    // code.
    if (at == home.corners[i]) continue;
    if (!inRange(at.x) || !inRange(at.y))
      return {{},
              fill(tr("Ein Teil liegt bei ({0}, {1}), außerhalb von -1024 bis 8191: Für diese "
                      "Anordnung gibt es keinen Layout-Code."),
                   {number(at.x), number(at.y)})};
    moved |= 1u << i;
  }
  std::string code(kCodePrefix);
  code.reserve(kLongestCode);
  putNumber(code, arrangement.chosen ? static_cast<std::uint32_t>(arrangement.chosen->codeId) : 0u,
            kCaseLength);
  putNumber(code, arrangement.edgesLeaningRight, kEdgesLength);
  putNumber(code, moved, kPiecesLength);
  for (std::size_t i = 0; i < kPieceCount; ++i) {
    if ((moved & (1u << i)) == 0) continue;
    const platform::Point at = arrangement.corners[i];
    // Counted from the lowest position, the offset is never negative: -1024 becomes 0.
    const auto x = static_cast<std::uint32_t>(at.x - kLowestPosition);
    const auto y = static_cast<std::uint32_t>(at.y - kLowestPosition);
    // A piece at (100, 50) has the offsets 1124 and 1074; 1124 * 32768 + 1074 = 36832306, written
    // "CMgQy".
    putNumber(code, (x << kCoordinateBits) | y, kPositionLength);
  }
  return {code, {}};
}

CodeReading readCode(std::string_view text) {
  if (!looksLikeCode(text))
    return refused(fill(tr("„{0}“ ist kein Layout-Code: Ein Layout-Code beginnt mit „avl1.“."),
                        {shortened(text)}));
  // Takes in all the digits, so that "avl12." is refused as version 12 and not for a missing
  // point.
  std::size_t at = 3;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  if (text.substr(3, at - 3) != kVersion)
    return refused(fill(tr("Dieser Layout-Code stammt aus einer anderen Version des Programms "
                           "(„{0}“); gelesen werden Codes, die mit „avl1.“ beginnen."),
                        {shortened(text.substr(0, at))}));
  // Must come before text[at] is read: "avl1" alone ends here.
  if (at == text.size()) return tooShort(text);
  if (text[at] != '.')
    return refused(fill(tr("Im Layout-Code muss nach „avl1“ ein Punkt stehen, nicht „{0}“."),
                        {shown(text[at])}));
  const std::string_view body = text.substr(kCodePrefix.size());
  // Has to precede every numberAt, which does not test for the -1 that digitValue gives for a
  // foreign character.
  for (std::size_t i = 0; i < body.size(); ++i)
    if (digitValue(body[i]) < 0) return badCharacter(kCodePrefix.size() + i, body[i]);
  if (body.size() < kFixedLength) return tooShort(text);

  // Starts from the home layout, so pieces the code does not name are already in place.
  Arrangement read = homeArrangement();
  const std::uint32_t chosen = numberAt(body, 0, kCaseLength);
  read.chosen = cases::caseWithCodeId(static_cast<int>(chosen));
  // 0 stands for no case; any other number must be in the catalogue.
  if (chosen != 0 && !read.chosen)
    return refused(fill(tr("Der Layout-Code nennt einen Fall, den es nicht gibt (Nummer {0})."),
                        {number(chosen)}));
  read.edgesLeaningRight = static_cast<std::uint8_t>(numberAt(body, kCaseLength, kEdgesLength));
  const std::uint32_t moved = numberAt(body, kCaseLength + kEdgesLength, kPiecesLength);
  // The field holds 30 bits for 26 pieces, so the top four must be 0.
  if ((moved & ~kPieceBits) != 0)
    return refused(std::string(tr("Der Layout-Code nennt ein Teil, das es nicht gibt.")));
  // With two pieces moved: 5 + 7 + 2 * 5 = 22 characters.
  const std::size_t expected = kCodePrefix.size() + kFixedLength +
                               kPositionLength * static_cast<std::size_t>(std::popcount(moved));
  // The exact length is required before the positions are read, so the loop below stays within the
  // body and nothing is left over after it.
  if (text.size() != expected)
    return refused(fill(tr("Der Layout-Code ist {0} Zeichen lang, sollte aber {1} Zeichen lang "
                           "sein: Er ist wohl unvollständig."),
                        {number(static_cast<std::int64_t>(text.size())),
                         number(static_cast<std::int64_t>(expected))}));

  std::size_t next = kFixedLength;
  for (std::size_t i = 0; i < kPieceCount; ++i) {
    if ((moved & (1u << i)) == 0) continue;
    const std::uint32_t value = numberAt(body, next, kPositionLength);
    next += kPositionLength;
    const platform::Point corner{static_cast<int>(value >> kCoordinateBits) + kLowestPosition,
                                 static_cast<int>(value & kCoordinateMask) + kLowestPosition};
    // 15 bits reach up to 32767 - 1024 = 31743, beyond the highest position, so the range has to
    // be tested here too.
    if (!inRange(corner.x) || !inRange(corner.y))
      return refused(fill(tr("Der Layout-Code legt ein Teil nach ({0}, {1}); Stellen liegen "
                             "zwischen -1024 und 8191."),
                          {number(corner.x), number(corner.y)}));
    // read still holds the home corner at this point, so the comparison must come before the
    // assignment.
    if (corner == read.corners[i])
      return refused(
          std::string(tr("Der Layout-Code ist nicht richtig geschrieben: Er nennt ein "
                         "Teil als verschoben, das an seinem Platz in der "
                         "Grundstellung liegt.")));
    read.corners[i] = corner;
  }
  return {read, {}};
}

}  // namespace avl::app
