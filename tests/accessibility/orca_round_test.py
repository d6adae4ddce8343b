"""A game played by keys through the real Orca, heard and read on its braille
line: the question, the verdict with the correction, the praise, a new level
and the end of the game must be among Orca's speech and on its braille line,
and the controls a Tab walk reaches among its speech. Prints what Orca said and
brailled. Usage: orca_round_test.py GAME_DIR WORK_DIR"""

import os
import re
import shutil
import subprocess
import sys

import pyatspi

import talmiron_a11y as a11y
from talmiron_a11y import Failure

# The text is quoted and followed by the voice: SPEECH OUTPUT: 'text' {...}
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{[^{}]*\}$")
# What the braille line shows: BRAILLE LINE:  'text'
BRAILLE = re.compile(r"BRAILLE LINE:  '(.*)'$")

CONGRATULATION = "Herzlichen Glückwunsch! Ich kann nicht mehr! Das Spiel ist zu Ende!"

# Orca writes its debug file in blocks of 8 KiB; line by line it can be
# followed while the round is played.
CUSTOMIZATIONS = """import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
"""


class Output:
    """One kind of Orca's output, as its debug log has it, followed in order."""

    def __init__(self, orca, pattern, verb):
        self.orca, self.pattern, self.verb = orca, pattern, verb
        self.heard = 0

    def lines(self):
        try:
            with open(self.orca.debug_path, encoding="utf-8", errors="replace") as debug:
                return [m.group(1) for m in map(self.pattern.search, debug) if m]
        except FileNotFoundError:
            return []

    def wait_for(self, what, predicate, timeout=20.0):
        """Waits for a line after the last one waited for."""
        def found():
            if self.orca.process.poll() is not None:
                raise Failure(f"Orca ended with status {self.orca.process.returncode}")
            lines = self.lines()
            for index in range(self.heard, len(lines)):
                if predicate(lines[index]):
                    self.heard = index + 1
                    return lines[index]
            return None
        try:
            return a11y.wait_for(f"Orca to {self.verb} {what}", found, timeout)
        except Failure as failure:
            lines = "\n".join(f"  {line}" for line in self.lines()[self.heard:])
            raise Failure(f"{failure}; Orca's lines since:\n{lines}") from None


class Orca:
    """One Orca with a settings folder of its own, and what it has said and
    brailled."""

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
        self.speech = Output(self, SPEECH, "say")
        self.braille = Output(self, BRAILLE, "braille")
        self.speech.wait_for("anything at its start", lambda line: True)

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


def says(*texts):
    return lambda line: all(text in line for text in texts)


def start_task(orca, answer_box):
    """Asks for a task; the question must be heard and on the braille line
    while the answer box has the focus."""
    a11y.keys("Return")
    line = orca.speech.wait_for("the answer box", says(a11y.ANSWER_BOX))
    question = a11y.question_of(answer_box.name)
    if not question or question not in line:
        raise Failure(f"the answer box came without its question {question!r}: {line!r}")
    orca.braille.wait_for(f"the question {question!r}", says(question))
    return question


def check_answer(orca, answer, *expected):
    """Checks an answer; what the check found must be said and flashed on the
    braille line."""
    a11y.type_text(a11y.typed(answer))
    a11y.keys("Return")
    orca.speech.wait_for(f"{expected}", says(*expected))
    orca.braille.wait_for(f"{expected}", says(*expected))


def play_round(orca, window):
    answer_box = a11y.find(window, pyatspi.ROLE_TEXT, a11y.ANSWER_BOX)
    orca.speech.wait_for("the focused button", says("neue Aufgabe"))
    question = start_task(orca, answer_box)
    right = a11y.right_answer(question)
    check_answer(orca, a11y.wrong_answer(question), a11y.WRONG_HINT, f"Richtig: {right}.")
    question = start_task(orca, answer_box)
    check_answer(orca, a11y.right_answer(question), a11y.RIGHT_HINT)
    for name in ("Ende", "Hilfetext", "Antwort", "neue Aufgabe"):
        a11y.keys("Tab")
        orca.speech.wait_for(f"{name!r} on Tab", says(name))
    return answer_box


def play_to_the_end(orca, answer_box):
    """Right answers raise the level and end the game; both are said and
    brailled with the praise of the check that brought them."""
    for level in range(2, 4):
        for _ in range(40):
            question = start_task(orca, answer_box)
            a11y.type_text(a11y.typed(a11y.right_answer(question)))
            a11y.keys("Return")
            line = orca.speech.wait_for("the praise", says(a11y.RIGHT_HINT))
            if f"Spielstärke: {level}" in line:
                orca.braille.wait_for(f"level {level}", says(a11y.RIGHT_HINT, f"Spielstärke: {level}"))
                break
        else:
            raise Failure(f"level {level} never came")
    for _ in range(40):
        question = start_task(orca, answer_box)
        a11y.type_text(a11y.typed(a11y.right_answer(question)))
        a11y.keys("Return")
        line = orca.speech.wait_for("the praise", says(a11y.RIGHT_HINT))
        if CONGRATULATION in line:
            orca.braille.wait_for("the end", says(a11y.RIGHT_HINT, CONGRATULATION))
            return
    raise Failure("the game did not end after 40 more right answers")


def main():
    game_dir, work_dir = sys.argv[1], sys.argv[2]
    orca = Orca(work_dir)
    game = None
    try:
        said_before = len(orca.speech.lines())
        brailled_before = len(orca.braille.lines())
        game = a11y.start_game(game_dir, os.path.join(work_dir, "game.log"))
        application = a11y.wait_for("the game on the accessibility bus", a11y.find_application)
        window = a11y.wait_for("the game's window",
                               lambda: a11y.find(application, pyatspi.ROLE_FRAME, "TalmiRon"))
        orca.speech.wait_for("the window's name", says("TalmiRon"))
        answer_box = play_round(orca, window)
        play_to_the_end(orca, answer_box)
        print("Orca said:")
        for line in orca.speech.lines()[said_before:]:
            print(f"  SPEECH OUTPUT: '{line}'")
        print("Orca brailled:")
        for line in orca.braille.lines()[brailled_before:]:
            print(f"  BRAILLE LINE: '{line}'")
    finally:
        if game:
            game.terminate()
            game.wait(timeout=10)
        orca.stop()
    print("orca round: passed")


if __name__ == "__main__":
    a11y.run_checks(main)
