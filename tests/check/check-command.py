#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""avl-board --check as a whole program, with no display: the seventeen cases, one at a time and
all on standard input, as text and as JSON read by Python's own JSON parser; the exit codes a
script grades by; a grader's file with blank lines and comments; and input the check cannot
read.

Usage: check-command.py PROGRAM
"""
import json
import os
import subprocess
import sys

PROGRAM = sys.argv[1]
ENVIRONMENT = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
CASES = ["Fall 1", "Fall 2", "Fall 3", "Fall 4", "Fall 4.1", "Fall 4.2", "Fall 4.3",
         "Fall 4.3.1", "Fall 4.3.2", "Fall 4.3.3", "Fall 5", "Fall 5.1", "Fall 5.2", "Fall 5.3",
         "Fall 5.3.1", "Fall 5.3.2", "Fall 5.3.3"]
BALANCED = {"Fall 1", "Fall 2", "Fall 3"}
# The cases whose higher subtree is still one triangle, and the cases that open it up.
UNOPENED = {"Fall 4": ["Fall 4.1", "Fall 4.2", "Fall 4.3"],
            "Fall 4.3": ["Fall 4.3.1", "Fall 4.3.2", "Fall 4.3.3"],
            "Fall 5": ["Fall 5.1", "Fall 5.2", "Fall 5.3"],
            "Fall 5.3": ["Fall 5.3.1", "Fall 5.3.2", "Fall 5.3.3"]}
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(*arguments, stdin=""):
    return subprocess.run([PROGRAM, *arguments], input=stdin.encode(), capture_output=True,
                          env=ENVIRONMENT, timeout=60)


def nodes(tree):
    """The nodes of a tree read, as (lettering, label's text, height)."""
    if tree["kind"] != "node":
        return []
    found = [(tree["lettering"], tree["labelSays"], tree["height"])]
    for child in tree["children"]:
        found += nodes(child["child"])
    return found


def check_verdict(caption, verdict):
    what = f"{caption}: "
    check(verdict["input"] == caption and verdict["case"] == caption, what + "input and case")
    check(verdict["correct"] == (caption in BALANCED), what + "correct")
    check(verdict["kind"] == ("correct" if caption in BALANCED else "unbalanced"), what + "kind")
    check(verdict["height"] == "h" and verdict["heightBefore"] == "h", what + "heights")
    check(verdict["pieces"] == ([] if caption in BALANCED else ["Knotenx"] + (
        [verdict["openFirst"]["piece"]] if caption in UNOPENED else [])), what + "pieces named")
    if caption in UNOPENED:
        check(verdict["openFirst"] is not None
              and verdict["openFirst"]["cases"] == UNOPENED[caption], what + "what to open")
    else:
        check(verdict["openFirst"] is None, what + "nothing to open")
    check(len(verdict["tree"]) == 1 and verdict["loose"] == [], what + "one tree, nothing loose")
    root = verdict["tree"][0]
    check(root["piece"] == "Knotenx" and root["label"] == "Schrifth", what + "x at the root")
    check([(c["side"], c["edge"]) for c in root["children"]]
          == [("left", "holz1"), ("right", "holz2")], what + "x's two edges")
    # x, y and z as far as the case opens them up, each labelled with its height.
    depth = caption.count(".") + 1
    expected = [("X", "h", "h"), ("Y", "h-1", "h-1"), ("Z", "h-2", "h-2")][:depth]
    check(sorted(nodes(root)) == expected, what + f"nodes {nodes(root)}")


# One case at a time, as text and as JSON.
for caption in CASES:
    text = run("--check", caption)
    code = 0 if caption in BALANCED else 1
    check(text.returncode == code, f"{caption}: exit code {text.returncode}")
    lines = text.stdout.decode().splitlines()
    check(len(lines) == 1 and text.stderr == b"", f"{caption}: one line, nothing on stderr")
    as_json = run("--check", caption, "--json")
    check(as_json.returncode == code, f"{caption} --json: exit code {as_json.returncode}")
    verdict = json.loads(as_json.stdout)
    check_verdict(caption, verdict)
    check(verdict["message"] == lines[0], f"{caption}: the same message as text and JSON")

# All of them on standard input, with the home layout and two lines it cannot read.
lines = CASES + ["Grundstellung", "Fall 6", "\x1b[1m\"quoted\"\\ \xff"]
graded = run("--check", "-", "--json", stdin="\n".join(lines) + "\n")
check(graded.returncode == 2, f"stdin: exit code {graded.returncode}")
verdicts = [json.loads(line) for line in graded.stdout.decode("utf-8").splitlines()]
check(len(verdicts) == len(lines), f"stdin: {len(verdicts)} verdicts for {len(lines)} lines")
for caption, verdict in zip(CASES, verdicts):
    check_verdict(caption, verdict)
home, unknown, garbled = verdicts[len(CASES):]
check(home["kind"] == "empty" and home["case"] is None and home["tree"] == [], "home layout")
check(unknown == {"input": "Fall 6", "correct": False, "kind": "bad-input",
                  "message": "„Fall 6“ ist weder ein Fall noch ein Layout-Code"},
      f"unknown case: {unknown}")
check(garbled["kind"] == "bad-input" and garbled["input"] == lines[-1], f"garbled: {garbled}")

# Exit codes of standard input: every verdict correct, or a fault among them.
check(run("--check", "-", stdin="Fall 1\nFall 2\n").returncode == 0, "stdin: all correct")
check(run("--check", "-", stdin="Fall 1\nFall 4\n").returncode == 1, "stdin: one fault")
# A grader's file with blank lines and comments: they are skipped, every real line is judged,
# and standard error counts the verdicts while standard output keeps one a line.
graders = "# Übung 3\n\nFall 1\n\n  # zweite Gruppe\nFall 2\r\n\nFall 3\n"
for arguments in (["--check", "-"], ["--check", "-", "--json"]):
    file = run(*arguments, stdin=graders)
    check(file.returncode == 0, f"{arguments} with comments: exit code {file.returncode}")
    check(len(file.stdout.decode().splitlines()) == 3, f"{arguments} with comments: three verdicts")
    check(file.stderr == b"avl-board: --check -: verdicts: 3, of them correct: 3, with a fault: 0, "
                         b"unreadable: 0; lines skipped: 5\n", f"{arguments}: {file.stderr!r}")
unread = run("--check", "-", stdin=graders + "Fall 3.5\nFall 4\n")
check(unread.returncode == 2 and len(unread.stdout.decode().splitlines()) == 5,
      f"a line it cannot read among others: {unread.returncode} {unread.stdout!r}")

# A wrong command line, and input that cannot be read, end with 2.
for arguments, says in [(["--check"], "option '--check' needs a value"),
                        (["--json"], "--json is for --check"),
                        (["--check", "Fall 1", "-o", "a.png"], "-o is not for --check")]:
    wrong = run(*arguments)
    check(wrong.returncode == 2 and says in wrong.stderr.decode() and wrong.stdout == b"",
          f"{arguments}: {wrong.returncode} {wrong.stderr!r}")
empty = run("--check", "-")
check(empty.returncode == 2 and b"read no input" in empty.stderr, "stdin without a line")

for failure in failures:
    print("FAILED:", failure)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
