// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cases/CaseTables.h"
#include "lesson/LessonRun.h"

// Every text of a lesson that a host shows, in the board's language, made here and nowhere else:
// the task panel, the status after a check, the summary, the captions of the solution's steps,
// and what the report says of a progress.

namespace avl::lesson {

// A task as the texts name it: its case's caption ("Fall 4.3.1"), or its title, or the case its
// code starts from.
std::string taskName(const Task& task);

// "Aufgabe 3 von 10: Fall 4.3.1 – gleiche den Baum an x aus"; once the lesson is done, the
// summary's first line.
std::string taskPanelText(const Progress& progress);

// The status after a check: the verdict's own message ("Richtig: ..."), then what the check
// counted, the credit and the tries left.
std::string statusAfterCheck(std::string_view verdictMessage, CheckEffect effect,
                             const Progress& progress);

// A saved progress that belongs to another lesson than the one running.
std::string progressOfAnotherLesson();

// A credit as a fraction of a task: "1", "1/2", "1/4", "0".
std::string creditText(int credit);

// "bestanden", "nicht bestanden", "abgeschlossen".
std::string outcomeText(Outcome outcome);

// The summary: its first line with the tasks solved, the score and the outcome, then one line per
// task with its tries, whether it was solved and its credit.
std::string summaryHeadline(const Progress& progress);
std::string summaryText(const Progress& progress);

// The caption of a step of the solution: "Schritt 1 von 2: Linksrotation an y"; for a case that
// is balanced as it stands, that there is nothing to turn.
std::string stepCaption(std::size_t step, std::size_t stepCount,
                        const cases::tables::RotationStep& rotation);
std::string nothingToTurnCaption();

// What the report says of one task's claims.
std::string reportCodeLine(std::size_t task, std::string_view verdictMessage);
std::string reportNoCodeLine(std::size_t task);
std::string reportSolvedWithoutCode(std::size_t task);
std::string reportSolvedButNotCorrect(std::size_t task);
std::string reportCreditTooHigh(std::size_t task, int credit, int allowed);
std::string reportAllHold();
std::string reportSomeFail(std::size_t failing);

}  // namespace avl::lesson
