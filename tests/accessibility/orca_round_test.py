"""A round of the game heard through the real Orca: the question, the verdict
and the correction of a round played by keys must be among Orca's speech, and
so must the controls a Tab walk reaches. Prints the speech of the round.
Usage: orca_round_test.py GAME_DIR WORK_DIR"""

import os
import re
import shutil
import subprocess
import sys
import time

import pyatspi

import talmiron_a11y as a11y
from talmiron_a11y import Failure

# The text is quoted and followed by the voice: SPEECH OUTPUT: 'text' {...}
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{[^{}]*\}$")

# Orca writes its debug file in blocks of 8 KiB; line by line it can be
# followed while the round is played.
CUSTOMIZATIONS = """import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
"""


class Orca:
    """One Orca with a settings folder of its own, and what it has said."""

    def __init__(self, work_dir):
        settings = os.path.join(work_dir, "orca-settings")
        shutil.rmtree(settings, ignore_errors=True)
        os.makedirs(settings)
        with open(os.path.join(settings, "orca-customizations.py"), "w") as customizations:
            customizations.write(CUSTOMIZATIONS)
        self.debug_path = os.path.join(work_dir, "orca-debug.out")
        # What an earlier run said must not be taken for this Orca's speech.
        if os.path.exists(self.debug_path):
            os.remove(self.debug_path)
        # Only one Orca runs per user; one that is still ending refuses to start.
        a11y.wait_for("an earlier Orca to exit", lambda: not other_orcas(), timeout=60)
        self.process = subprocess.Popen(
            ["orca", "-u", settings, "--debug-file", self.debug_path],
            stdout=open(os.path.join(work_dir, "orca.out"), "w"), stderr=subprocess.STDOUT)
        self.heard = 0
        self.wait_to_say("Orca to start speaking", lambda line: True)

    def spoken(self):
        try:
            with open(self.debug_path, encoding="utf-8", errors="replace") as debug:
                return [m.group(1) for m in map(SPEECH.search, debug) if m]
        except FileNotFoundError:
            return []

    def wait_to_say(self, what, predicate, timeout=20.0):
        """Waits for a line said after the last one waited for."""
        def said():
            if self.process.poll() is not None:
                raise Failure(f"Orca ended with status {self.process.returncode}")
            lines = self.spoken()
            for index in range(self.heard, len(lines)):
                if predicate(lines[index]):
                    self.heard = index + 1
                    return lines[index]
            return None
        try:
            return a11y.wait_for(f"Orca to say {what}", said, timeout)
        except Failure as failure:
            lines = "\n".join(f"  {line}" for line in self.spoken()[self.heard:])
            raise Failure(f"{failure}; Orca said since:\n{lines}") from None

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def other_orcas():
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                           capture_output=True, text=True)
    return found.stdout.split()


def says(text):
    return lambda line: text in line


def play_round(orca, window):
    answer_box = a11y.find(window, pyatspi.ROLE_TEXT, "Antwort")
    orca.wait_to_say("the focused button", says("neue Aufgabe"))
    for right in (False, True):
        a11y.keys("Return")
        orca.wait_to_say("the answer box", says("Antwort"))
        question = a11y.wait_for("the question", lambda: answer_box.description)
        orca.wait_to_say(f"the question {question!r}", says(question))
        answer = a11y.right_answer(question) if right else a11y.wrong_answer(question)
        a11y.type_text(a11y.typed(answer))
        a11y.keys("Return")
        if right:
            orca.wait_to_say("the praise", says(a11y.RIGHT_HINT))
        else:
            orca.wait_to_say("the verdict", says(a11y.WRONG_HINT))
            orca.wait_to_say("the correction",
                             says(f"Richtig: {a11y.right_answer(question)}."))
    for name in ("Ende", "Hilfetext", "Antwort", "neue Aufgabe"):
        a11y.keys("Tab")
        orca.wait_to_say(f"{name!r} on Tab", says(name))


def main():
    game_dir, work_dir = sys.argv[1], sys.argv[2]
    orca = Orca(work_dir)
    game = None
    try:
        start = len(orca.spoken())
        game = a11y.start_game(game_dir, os.path.join(work_dir, "game.log"))
        application = a11y.wait_for("the game on the accessibility bus", a11y.find_application)
        window = a11y.wait_for("the game's window",
                               lambda: a11y.find(application, pyatspi.ROLE_FRAME, "TalmiRon"))
        orca.wait_to_say("the window's name", says("TalmiRon"))
        play_round(orca, window)
        print("Orca said:")
        for line in orca.spoken()[start:]:
            print(f"  SPEECH OUTPUT: '{line}'")
    finally:
        if game:
            game.terminate()
            game.wait(timeout=10)
        orca.stop()
    print("orca round: passed")


if __name__ == "__main__":
    a11y.run_checks(main)
