#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the board's accessible tree over AT-SPI from a process of its own, as a screen reader
does: the board with its 26 pieces (names, roles, places) and the status area; then Tab and
Shift+Right as real key events, after which the focused piece's place has changed and the status
area's name-change event has come with the new place.

Usage: accessible-tree.py PROGRAM, on an X display with a session bus (dbus-run-session).
Exits 77 (skipped) where pyatspi is missing."""

import collections
import os
import subprocess
import sys
import time

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    print("skipped: python3-pyatspi is not installed (scripts/install-deps.sh test installs it)")
    sys.exit(77)

CAPTION = "AVL-Bäume - lokale Betrachtung bei Korrekturoperationen"
PIECES = collections.Counter({
    "Knoten X": 1, "Knoten Y": 1, "Knoten Z": 1,
    "Höhe h": 1, "Höhe h-1": 2, "Höhe h-2": 4,
    "Teilbaum h-1, blau": 2, "Teilbaum h-2, rot": 2, "Teilbaum h-3, grün": 4,
    "Teilbaum h-4, magenta": 2,
    "Kante, nach links geneigt": 6,
})

failures = []


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what)
    if not condition:
        failures.append(what)


def wait_for(find, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = find()
        except Exception:  # the tree is still being built
            found = None
        if found:
            return found
        time.sleep(0.2)
    return None


def find_frame():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == CAPTION:
                return window
    return None


def find_board(frame):
    return pyatspi.findDescendant(
        frame, lambda a: a is not None and a.getRoleName() == "canvas" and a.name == "Pinnwand")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)
    time.sleep(0.08)


def main():
    program = sys.argv[1]
    # The board's language pinned to its own, German; Qt's bridge to AT-SPI switched on.
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="C", LC_ALL="C")
    environment.pop("LANGUAGE", None)
    board_process = subprocess.Popen([program], env=environment)
    try:
        frame = wait_for(find_frame)
        check(frame is not None, "the window is in the accessible tree")
        if frame is None:
            return
        board = wait_for(lambda: find_board(frame))
        check(board is not None, "the board is a canvas named \"Pinnwand\"")
        if board is None:
            return
        children = [board.getChildAtIndex(i) for i in range(board.childCount)]
        check(len(children) == 27, f"27 children: the 26 pieces and the status area ({len(children)})")
        pieces = [c for c in children if c.getRoleName() != "status bar"]
        names = collections.Counter(c.name for c in pieces)
        check(names == PIECES, f"the pieces' names: {dict(names)}")
        for piece in pieces:
            role = "push button" if piece.name.startswith("Kante") else "image"
            check(piece.getRoleName() == role, f"{piece.name}: role {piece.getRoleName()}")
            check(piece.description == "in der Ablage", f"{piece.name}: {piece.description}")
        status = [c for c in children if c.getRoleName() == "status bar"]
        check(len(status) == 1, "one status area")
        x = next(c for c in pieces if c.name == "Knoten X")
        print("excerpt of the tree:")
        for child in children[15:19] + children[-1:]:
            print(f"  {child.getRoleName():12} {child.name!r:32} {child.description!r}")

        heard = []

        def listen(event):
            heard.append((event.type, event.source.getRoleName(), event.source.name,
                          str(event.any_data)))

        def press_keys():
            window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                     "Korrekturoperationen"], capture_output=True, text=True,
                                    check=True).stdout.split()[0]
            xdotool("windowactivate", "--sync", window)
            xdotool("key", "Tab")
            for _ in range(20):
                xdotool("key", "shift+Right")
            GLib.timeout_add(1500, lambda: pyatspi.Registry.stop())
            return False

        pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name",
                                               "object:property-change:accessible-description",
                                               "object:state-changed:focused")
        GLib.timeout_add(500, press_keys)
        GLib.timeout_add(20000, lambda: pyatspi.Registry.stop())
        pyatspi.Registry.start()

        check(x.getState().contains(pyatspi.STATE_FOCUSED), "node X has the focus after Tab")
        check(x.description == "im Arbeitsbereich bei 210, 10. Wurzel",
              f"node X's place after 20 x Shift+Right: {x.description}")
        status_changes = [e for e in heard if e[0] == "object:property-change:accessible-name"
                          and e[1] == "status bar"]
        check(len(status_changes) >= 20 and status_changes[-1][2] == "im Arbeitsbereich bei 210, 10",
              f"the status area's name changed with each move, as events ({len(status_changes)})")
        check(any(e[0] == "object:property-change:accessible-description" and e[2] == "Knoten X"
                  for e in heard), "node X's place changed, as an event")
        print("events heard (last five):")
        for event in heard[-5:]:
            print("  ", event)
    finally:
        board_process.kill()
        board_process.wait()


main()
if failures:
    print(f"{len(failures)} checks failed")
    sys.exit(1)
print("every check held")
