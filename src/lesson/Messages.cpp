// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/Messages.h"

#include <cctype>
#include <numeric>

#include "check/Names.h"
#include "check/Pieces.h"
#include "text/Translation.h"

namespace avl::lesson {

namespace {

using text::fill;
using text::tr;

// The two overloads let counts of type std::size_t and plain ints both be passed as they are; a
// single unsigned version would turn a negative int into a huge number.
std::string number(std::size_t value) {
  return std::to_string(value);
}

std::string number(int value) {
  return std::to_string(value);
}

// A verdict's message and what follows it, as two sentences.
std::string followed(std::string_view message, std::string_view more) {
  // An empty message leaves only the second text, with no stray space or point in front. Otherwise
  // a message that already ends in a sentence mark gets just a space, and one without gets ". ",
  // so "Richtig" becomes "Richtig. Gelöst ...". Testing the last byte is enough, since a byte of a
  // multi-byte UTF-8 character never equals an ASCII mark.
  std::string joined(message);
  if (!joined.empty()) {
    const char last = joined.back();
    joined += last == '.' || last == '!' || last == '?' ? " " : ". ";
  }
  joined += more;
  return joined;
}

// Expects the progress as it stands after the check was counted, with current still on the task
// that was checked. Moving on to the next task first would report that one's misses and credit
// instead.
std::string whatACheckCounted(CheckEffect effect, const Progress& progress) {
  const int tries = progress.lesson.tries;
  // Once the lesson is done, current equals the number of tasks, so this has to come before the
  // indexing below.
  if (progress.current >= progress.tasks.size())
    return std::string(tr("Das zählt nicht: alle Aufgaben sind bearbeitet."));
  const TaskProgress& task = progress.tasks[progress.current];
  // With 3 tries and 1 miss already counted for this check, this is 2. It and stillEarns are
  // worked out for every effect, but only NoTryCost and TryUsed use them.
  const std::string left = number(tries - task.misses);
  const std::string stillEarns = creditText(creditEarned(true, task.misses, tries));
  switch (effect) {
    case CheckEffect::Solved:
      // The solving check is not among the misses, hence the + 1: two misses before it make it the
      // third try.
      return fill(tr("Gelöst im {0}. Versuch, angerechnet: {1}."),
                  {number(task.misses + 1), creditText(task.credit)});
    case CheckEffect::SolvedWithoutCredit:
      return std::string(tr("Gelöst, aber ohne Anrechnung: es war kein Versuch mehr übrig."));
    case CheckEffect::AlreadySolved:
      return fill(tr("Die Aufgabe ist schon gelöst, angerechnet: {0}; diese Prüfung ändert "
                     "nichts."),
                  {creditText(task.credit)});
    case CheckEffect::AfterSolutionShown:
      return std::string(tr("Die Lösung wurde gezeigt: diese Prüfung zählt nicht mehr."));
    case CheckEffect::NoTryCost:
      return fill(tr("Das kostet keinen Versuch: {0} von {1} übrig, richtig gelöst bringt die "
                     "Aufgabe {2}."),
                  {left, number(tries), stillEarns});
    case CheckEffect::TryUsed:
      return fill(tr("Das kostet einen Versuch: {0} von {1} übrig, richtig gelöst bringt die "
                     "Aufgabe jetzt {2}."),
                  {left, number(tries), stillEarns});
    case CheckEffect::LastTryUsed:
      return std::string(
          tr("Das kostet den letzten Versuch: die Aufgabe bringt keine Anrechnung mehr."));
    case CheckEffect::NoTryLeft:
      return std::string(tr("Kein Versuch mehr übrig: die Aufgabe bringt keine Anrechnung mehr."));
    case CheckEffect::OtherCase:
      // Reads the case from the lesson's task rather than from its progress, so both lists must
      // have the same order and length.
      return fill(tr("Das zählt nicht für die Aufgabe: sie wird gegen {0} geprüft."),
                  {check::quoted(progress.lesson.tasks[progress.current].chosen->caption)});
  }
  // Reached only by a value that none of the cases above handles.
  return {};
}

std::string nodeName(board::ControlId node) {
  std::string name(check::lettering(node));
  // std::tolower is undefined for negative values other than EOF, and char may be signed, so each
  // character passes through unsigned char first.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

std::string taskName(const Task& task) {
  // The order decides which name wins: a case task has no title of its own and uses its translated
  // caption; for a code task the lecturer's title, shown untranslated, comes before the
  // description built from the case.
  if (!task.fromCode()) return std::string(tr(task.chosen->caption));
  if (!task.title.empty()) return task.title;
  return fill(tr("eine Anordnung aus {0}"), {check::quoted(task.chosen->caption)});
}

std::string taskPanelText(const Progress& progress) {
  // A finished lesson has no current task to index, so the panel falls back to the summary's
  // headline.
  if (progress.current >= progress.tasks.size()) return summaryHeadline(progress);
  const Task& task = progress.lesson.tasks[progress.current];
  // The request depends on what there is to do. A task from a code always asks for an AVL tree to
  // be built; a case task whose solution has no steps asks only whether the tree is balanced,
  // because there is nothing to rotate; the remaining case tasks ask for balancing at x.
  std::string_view what = tr("gleiche den Baum an x aus");
  if (task.fromCode())
    what = tr("lege daraus einen AVL-Baum");
  else if (task.chosen->solution.empty())
    what = tr("prüfe, ob der Baum ausgeglichen ist");
  return fill(tr("Aufgabe {0} von {1}: {2} – {3}"),
              {number(progress.current + 1), number(progress.tasks.size()), taskName(task), what});
}

std::string statusAfterCheck(std::string_view verdictMessage, CheckEffect effect,
                             const Progress& progress) {
  // The progress passed in must already include this check, as whatACheckCounted reads the misses
  // and credit from it.
  return followed(verdictMessage, whatACheckCounted(effect, progress));
}

std::string progressOfAnotherLesson() {
  return std::string(tr("Der gespeicherte Fortschritt gehört zu einer anderen Lektion."));
}

std::string creditText(int credit) {
  // Zero and below are settled first, so the reduction below works on positive numbers only.
  if (credit <= 0) return "0";
  // Dividing both sides by their greatest common divisor gives the lowest terms: a credit of half
  // of kFullCredit has itself as the divisor and becomes "1/2". A full credit would come out as
  // "1/1", so it is written as "1" separately.
  const int common = std::gcd(credit, kFullCredit);
  if (credit == kFullCredit) return "1";
  return number(credit / common) + "/" + number(kFullCredit / common);
}

std::string outcomeText(Outcome outcome) {
  switch (outcome) {
    case Outcome::Passed:
      return std::string(tr("bestanden"));
    case Outcome::Failed:
      return std::string(tr("nicht bestanden"));
    case Outcome::Completed:
      return std::string(tr("abgeschlossen"));
  }
  return {};
}

std::string summaryHeadline(const Progress& progress) {
  // Score, outcome and mastery come from summaryOf, so the headline does no scoring of its own; it
  // only counts the solved tasks.
  const Summary summary = summaryOf(progress);
  std::size_t solved = 0;
  for (const TaskSummary& task : summary.tasks)
    if (task.solved) ++solved;
  const std::string counts = number(solved);
  const std::string all = number(summary.tasks.size());
  // The pass mark is mentioned only where the lesson sets one. The arguments are matched to the
  // placeholders by position, so a change to a text must keep its numbers in step with the list.
  std::string headline =
      summary.mastery
          ? fill(tr("{0} von {1} Aufgaben gelöst, {2} von 100 Punkten: {3} (zum Bestehen {4})"),
                 {counts, all, number(summary.score), outcomeText(summary.outcome),
                  number(*summary.mastery)})
          : fill(tr("{0} von {1} Aufgaben gelöst, {2} von 100 Punkten: {3}"),
                 {counts, all, number(summary.score), outcomeText(summary.outcome)});
  if (progress.lesson.title.empty()) return headline;
  // The title goes in front as typed, outside fill, and is not translated.
  return progress.lesson.title + ": " + headline;
}

std::string summaryText(const Progress& progress) {
  const Summary summary = summaryOf(progress);
  std::string text = summaryHeadline(progress);
  // summary.tasks and progress.lesson.tasks are walked with the same index, so the summary must
  // list the tasks in the lesson's order.
  for (std::size_t i = 0; i < summary.tasks.size(); ++i) {
    const TaskSummary& task = summary.tasks[i];
    std::string details(task.solved ? tr("gelöst") : tr("nicht gelöst"));
    details += ", ";
    // One try needs its own text for the German singular; 0 takes the plural, "0 Versuche".
    details += task.tries == 1 ? std::string(tr("1 Versuch"))
                               : fill(tr("{0} Versuche"), {number(task.tries)});
    if (task.solutionShown) details += ", " + std::string(tr("Lösung gezeigt"));
    details += ", " + fill(tr("angerechnet: {0}"), {creditText(task.credit)});
    const std::string line = fill(tr("Aufgabe {0}, {1}: {2}"),
                                  {number(i + 1), taskName(progress.lesson.tasks[i]), details});
    // The line break goes before each line, so the text ends without one.
    text += "\n" + line;
  }
  return text;
}

std::string stepCaption(std::size_t step, std::size_t stepCount,
                        const cases::tables::RotationStep& rotation) {
  // The step is counted from 0 and shown from 1: step 0 of 2 reads "Schritt 1 von 2". The node is
  // written in lower case, as in "Linksrotation an y".
  const std::string node = nodeName(rotation.pivot);
  std::string turned;
  switch (rotation.turn) {
    case cases::tables::Turn::Left:
      turned = fill(tr("Linksrotation an {0}"), {node});
      break;
    case cases::tables::Turn::Right:
      turned = fill(tr("Rechtsrotation an {0}"), {node});
      break;
  }
  return fill(tr("Schritt {0} von {1}: {2}"), {number(step + 1), number(stepCount), turned});
}

std::string nothingToTurnCaption() {
  return std::string(tr("Der Baum ist schon ausgeglichen: nichts zu drehen"));
}

// In this and the following report lines the task is an index from 0, shown as a number from 1, so
// callers must not add 1 themselves.
std::string reportCodeLine(std::size_t task, std::string_view verdictMessage) {
  return fill(tr("Aufgabe {0}, letzter Layout-Code: {1}"), {number(task + 1), verdictMessage});
}

std::string reportNoCodeLine(std::size_t task) {
  return fill(tr("Aufgabe {0}: kein Layout-Code geprüft"), {number(task + 1)});
}

std::string reportSolvedWithoutCode(std::size_t task) {
  return fill(tr("Aufgabe {0}: als gelöst vermerkt, aber kein Layout-Code belegt es"),
              {number(task + 1)});
}

std::string reportSolvedButNotCorrect(std::size_t task) {
  return fill(tr("Aufgabe {0}: als gelöst vermerkt, aber ihr letzter Layout-Code ist nicht "
                 "richtig"),
              {number(task + 1)});
}

std::string reportCreditTooHigh(std::size_t task, int credit, int allowed) {
  // Both credits are written as fractions of a task, so the claimed and the allowed value can be
  // compared directly.
  return fill(tr("Aufgabe {0}: angerechnet {1}, die Regel erlaubt höchstens {2}"),
              {number(task + 1), creditText(credit), creditText(allowed)});
}

std::string reportAllHold() {
  return std::string(tr("Jede Angabe hält der Prüfung stand."));
}

std::string reportSomeFail(std::size_t failing) {
  // The singular has its own sentence. A count of 0 would take the plural text; the message for
  // that situation is reportAllHold.
  if (failing == 1) return std::string(tr("Eine Angabe hält der Prüfung nicht stand."));
  return fill(tr("{0} Angaben halten der Prüfung nicht stand."), {number(failing)});
}

}  // namespace avl::lesson
