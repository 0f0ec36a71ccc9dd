// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/Progress.h"

#include "app/LayoutCode.h"
#include "lesson/Credit.h"
#include "text/Translation.h"

namespace avl::lesson {

namespace {

using text::fill;
using text::shortened;
using text::tr;

// A character's position is its value, for the numbers as well as for the base 64 of the lesson.
// Reordering the alphabet would change the meaning of every saved progress. The separator must
// stay outside it, since the reader splits at each point.
constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr char kSeparator = '.';
// The flags are separate bits in one digit: 0 to 3, written "A" to "D", with "D" for a task both
// solved and shown.
constexpr unsigned kSolvedFlag = 1;
constexpr unsigned kShownFlag = 2;
// Each field of a task in characters: misses, flags, credit.
constexpr std::size_t kMissesLength = 1;
constexpr std::size_t kFlagsLength = 1;
constexpr std::size_t kCreditLength = 2;
// Four characters in all; whatever follows them in a task's part is its layout code.
constexpr std::size_t kTaskFieldsLength = kMissesLength + kFlagsLength + kCreditLength;
constexpr std::size_t kCurrentLength = 1;
// Codes are stored without their prefix, so it does not count towards the length.
constexpr std::size_t kLongestCodeBody = app::kLongestCode - app::kCodePrefix.size();

// These limits keep putNumber from cutting off high bits: one digit holds 0 to 63, two hold 0 to
// 4095. The current task may equal the number of tasks, so kMostTasks itself must fit in a digit.
static_assert(kMostTries < 64, "one digit for the misses");
static_assert(kFullCredit < 64 * 64, "two digits for the credit");
static_assert(kMostTasks < 64, "one digit for the current task");

// The result is -1 for a character outside the alphabet, which readProgress uses to reject the
// text before anything is decoded.
int digitValue(char c) {
  const std::size_t at = kDigits.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

void putNumber(std::string& out, unsigned value, std::size_t length) {
  // Counts down so that the most significant digit comes first: 70 in two digits gives 70 >> 6 = 1
  // and 70 & 63 = 6, written "BG". Bits beyond the given length are dropped without notice.
  for (std::size_t i = length; i-- > 0;) out += kDigits[(value >> (6 * i)) & 63u];
}

// The characters were checked to be digits before.
unsigned numberAt(std::string_view text, std::size_t at, std::size_t length) {
  // The reverse of putNumber: "BG" gives (1 << 6) | 6 = 70. There is no bounds check, so the
  // caller must know that the text reaches to at + length.
  unsigned value = 0;
  for (std::size_t i = 0; i < length; ++i)
    value = (value << 6) | static_cast<unsigned>(digitValue(text[at + i]));
  return value;
}

constexpr std::size_t base64Length(std::size_t bytes) {
  // Rounds up, as there is no padding: 1 byte takes 2 characters, 2 take 3 and 3 take 4.
  return (bytes * 8 + 5) / 6;
}

std::string base64(std::string_view bytes) {
  std::string out;
  out.reserve(base64Length(bytes.size()));
  unsigned bits = 0;
  int held = 0;
  for (const char c : bytes) {
    // Bits already written are not cleared: they move up and out of the unsigned value, and the
    // mask ignores them. Going through unsigned char keeps a byte above 0x7F from being
    // sign-extended over the held bits.
    bits = (bits << 8) | static_cast<unsigned char>(c);
    held += 8;
    while (held >= 6) {
      held -= 6;
      out += kDigits[(bits >> held) & 63u];
    }
  }
  // The last 2 or 4 bits are filled up with zeros on the right: "A" (0x41) gives 16 and then 01
  // followed by four zeros, also 16, so "QQ".
  if (held > 0) out += kDigits[(bits << (6 - held)) & 63u];
  return out;
}

// The bytes, or none where the text is not what base64() writes: a length it never has, or bits
// left over that are not 0.
std::optional<std::string> fromBase64(std::string_view text) {
  // One character beyond a multiple of four carries only 6 bits, too few for another byte.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string out;
  unsigned bits = 0;
  int held = 0;
  for (const char c : text) {
    bits = (bits << 6) | static_cast<unsigned>(digitValue(c));
    held += 6;
    if (held >= 8) {
      held -= 8;
      out += static_cast<char>((bits >> held) & 0xFFu);
    }
  }
  // Refuses a second spelling of the same bytes: "QQ" and "QR" both decode to "A", but "QR" leaves
  // the bits 0001 over.
  if ((bits & ((1u << held) - 1)) != 0) return std::nullopt;
  return out;
}

ProgressReading refused(std::string message) {
  return {std::nullopt, std::move(message)};
}

std::string number(std::size_t value) {
  return std::to_string(value);
}

std::string characterShown(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Printable ASCII is shown as it is. Spaces, control characters and bytes from 0x7F up appear as
  // hex, such as \xC3, because a single byte of a UTF-8 character would not be valid text in the
  // message.
  if (byte > 0x20 && byte < 0x7f) return std::string(1, c);
  constexpr char kHex[] = "0123456789ABCDEF";
  return std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
}

std::string taskFault(std::size_t task, std::string_view what) {
  return fill(tr("Der Fortschritt ist nicht richtig geschrieben: Aufgabe {0}: {1}"),
              {number(task + 1), what});
}

// One task's part, or why it cannot be read.
std::optional<TaskProgress> readTask(std::string_view part, int tries, std::string& problem,
                                     std::size_t task) {
  // Must come first, as numberAt reads the four characters below without checking the length.
  if (part.size() < kTaskFieldsLength) {
    problem = taskFault(task, tr("ihre Angaben fehlen"));
    return std::nullopt;
  }
  TaskProgress read;
  read.misses = static_cast<int>(numberAt(part, 0, kMissesLength));
  const unsigned flags = numberAt(part, kMissesLength, kFlagsLength);
  read.credit = static_cast<int>(numberAt(part, kMissesLength + kFlagsLength, kCreditLength));
  // Misses equal to the tries are accepted: that is a task with every try used up.
  if (read.misses > tries) {
    problem = taskFault(task, fill(tr("{0} Versuche verbraucht, die Lektion gibt nur {1}"),
                                   {number(static_cast<std::size_t>(read.misses)),
                                    number(static_cast<std::size_t>(tries))}));
    return std::nullopt;
  }
  // Only the two known bits may be set, so a digit of 4 or more is refused rather than having its
  // extra bits dropped.
  if ((flags & ~(kSolvedFlag | kShownFlag)) != 0) {
    problem = taskFault(task, tr("unbekannte Angaben"));
    return std::nullopt;
  }
  read.solved = (flags & kSolvedFlag) != 0;
  read.solutionShown = (flags & kShownFlag) != 0;
  if (read.credit > kFullCredit) {
    problem = taskFault(task, tr("eine Anrechnung über der ganzen Aufgabe"));
    return std::nullopt;
  }
  const std::string_view body = part.substr(kTaskFieldsLength);
  if (!body.empty()) {
    // Puts back the prefix that writeProgress leaves off, so lastCode is a complete code, and has
    // readCode accept it before the task is. On failure the code's own message becomes the reason.
    read.lastCode = std::string(app::kCodePrefix) + std::string(body);
    if (const app::CodeReading code = app::readCode(read.lastCode); !code.arrangement) {
      problem = taskFault(task, code.message);
      return std::nullopt;
    }
  }
  return read;
}

}  // namespace

Progress freshProgress(Lesson lesson) {
  Progress progress;
  // The size has to be taken before the lesson is moved away on the next line.
  progress.tasks.resize(lesson.tasks.size());
  progress.lesson = std::move(lesson);
  return progress;
}

std::string writeProgress(const Progress& progress) {
  std::string out(kProgressPrefix);
  out += base64(writeLesson(progress.lesson));
  out += kSeparator;
  putNumber(out, static_cast<unsigned>(progress.current), kCurrentLength);
  for (const TaskProgress& task : progress.tasks) {
    out += kSeparator;
    putNumber(out, static_cast<unsigned>(task.misses), kMissesLength);
    putNumber(out, (task.solved ? kSolvedFlag : 0u) | (task.solutionShown ? kShownFlag : 0u),
              kFlagsLength);
    putNumber(out, static_cast<unsigned>(task.credit), kCreditLength);
    // A task without a checked code has an empty lastCode, which does not start with the prefix,
    // so its part ends after the four fields.
    if (task.lastCode.starts_with(app::kCodePrefix))
      out += std::string_view(task.lastCode).substr(app::kCodePrefix.size());
  }
  return out;
}

ProgressReading readProgress(std::string_view text) {
  // "avlp", the version's digits, a point.
  constexpr std::size_t kVersionAt = kProgressPrefix.size() - 2;
  // Skips the version's digits to tell two errors apart. "avlp2.AAA" has the right shape and is
  // reported as another version; text without digits or a point after "avlp" is reported as no
  // progress at all.
  std::size_t point = kVersionAt;
  while (point < text.size() && text[point] >= '0' && text[point] <= '9') ++point;
  if (!text.starts_with(kProgressPrefix.substr(0, kVersionAt)) || point == kVersionAt ||
      point == text.size() || text[point] != kSeparator)
    return refused(fill(tr("„{0}“ ist kein Fortschritt einer Lektion: er beginnt mit „{1}“."),
                        {shortened(text), kProgressPrefix}));
  if (!text.starts_with(kProgressPrefix))
    return refused(fill(tr("Dieser Fortschritt stammt aus einer anderen Version des Programms "
                           "(„{0}“); gelesen wird, was mit „{1}“ beginnt."),
                        {shortened(text.substr(0, point)), kProgressPrefix}));
  const std::string_view body = text.substr(kProgressPrefix.size());
  // Everything decoded below relies on this pass: digitValue cannot give -1 in numberAt or
  // fromBase64 afterwards. The position in the message counts from 1 and includes the prefix.
  for (std::size_t i = 0; i < body.size(); ++i)
    if (body[i] != kSeparator && digitValue(body[i]) < 0)
      return refused(fill(tr("Der Fortschritt enthält an Stelle {0} das Zeichen „{1}“, das in "
                             "keinem Fortschritt vorkommt."),
                          {number(kProgressPrefix.size() + i + 1), characterShown(body[i])}));

  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = body.find(kSeparator, start);
    // The last part has no separator after it and takes the rest. Neighbouring separators give an
    // empty part, which is kept so that the parts still line up with the tasks.
    parts.push_back(body.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (parts.size() < 2 || parts[1].size() != kCurrentLength)
    return refused(
        std::string(tr("Der Fortschritt ist unvollständig: es fehlt, bei welcher "
                       "Aufgabe er steht.")));

  const std::optional<std::string> lessonText = fromBase64(parts[0]);
  if (!lessonText)
    return refused(std::string(tr("Die Lektion im Fortschritt ist nicht richtig geschrieben.")));
  LessonReading lesson = readLesson(*lessonText);
  if (!lesson.lesson)
    return refused(fill(tr("Die Lektion im Fortschritt ist nicht lesbar: {0}"), {lesson.message}));
  // readLesson also accepts spaces, another order of keys and left-out defaults. Comparing with
  // the canonical text leaves one spelling for each lesson.
  if (writeLesson(*lesson.lesson) != *lessonText)
    return refused(
        std::string(tr("Die Lektion im Fortschritt ist nicht so geschrieben, wie das "
                       "Programm sie schreibt.")));

  Progress progress;
  progress.lesson = std::move(*lesson.lesson);
  const std::size_t taskCount = progress.lesson.tasks.size();
  progress.current = numberAt(parts[1], 0, kCurrentLength);
  // Equality is allowed and means that the lesson is done.
  if (progress.current > taskCount)
    return refused(fill(tr("Der Fortschritt steht bei Aufgabe {0}, die Lektion hat nur {1}."),
                        {number(progress.current + 1), number(taskCount)}));
  // The subtraction cannot wrap around, since at least two parts were required above. The counts
  // must match before parts[i + 2] is read for each task.
  if (parts.size() - 2 != taskCount)
    return refused(fill(tr("Der Fortschritt nennt {0} Aufgaben, seine Lektion hat {1}."),
                        {number(parts.size() - 2), number(taskCount)}));
  for (std::size_t i = 0; i < taskCount; ++i) {
    std::string problem;
    std::optional<TaskProgress> task = readTask(parts[i + 2], progress.lesson.tries, problem, i);
    if (!task) return refused(std::move(problem));
    progress.tasks.push_back(std::move(*task));
  }
  return {std::move(progress), {}};
}

std::size_t longestProgressOf(const Lesson& lesson) {
  // The 1 is the separator in front of each task's part; the single 1 in the sum below is the one
  // between the lesson and the current task.
  const std::size_t perTask = 1 + kTaskFieldsLength + kLongestCodeBody;
  return kProgressPrefix.size() + base64Length(writeLesson(lesson).size()) + 1 + kCurrentLength +
         lesson.tasks.size() * perTask;
}

std::string scorm12Refusal(const Lesson& lesson) {
  const std::size_t longest = longestProgressOf(lesson);
  // Judged by the longest progress possible rather than a typical one, so a lesson that is
  // accepted cannot outgrow the space later. Exactly kScorm12SuspendData characters still fit.
  if (longest <= kScorm12SuspendData) return {};
  return fill(tr("Diese Lektion passt nicht in ein SCORM-1.2-Paket: ihr Fortschritt kann {0} "
                 "Zeichen lang werden, SCORM 1.2 bewahrt nur {1} auf. Weniger Aufgaben mit "
                 "Layout-Code oder kürzere Titel helfen, oder ein Paket für SCORM 2004."),
              {number(longest), number(kScorm12SuspendData)});
}

}  // namespace avl::lesson
