"""The game as an assistive technology meets it: found on the accessibility
bus, played by keys on the X display, its tasks solved from their question."""

import os
import re
import subprocess
import sys
import time
from fractions import Fraction

import pyatspi
from gi.repository import GLib

APPLICATION = "talmiron"

# The game's verdicts on a check.
RIGHT_HINT = "Jawohl, diese Lösung ist richtig!"
WRONG_HINT = "Das ist leider die falsche Zahl!"


class Failure(Exception):
    """A check that did not hold; the message says what and where."""


def run_checks(main):
    """Runs a test's checks; a failed one ends the run with its message."""
    try:
        main()
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)


def pump():
    """Delivers what the accessibility bus has sent so far to the listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def settle(quiet=0.3, timeout=5.0):
    """Pumps until the bus has been quiet for a while, so that what comes next
    is caused by what the caller does next."""
    deadline = time.monotonic() + timeout
    last = time.monotonic()
    context = GLib.MainContext.default()
    while time.monotonic() - last < quiet and time.monotonic() < deadline:
        if context.pending():
            context.iteration(False)
            last = time.monotonic()
        else:
            time.sleep(0.02)


def wait_for(what, predicate, timeout=15.0):
    """Waits until predicate() gives a true value and returns it."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(0.05)


def start_game(game_dir, log_path):
    """Starts the game in its folder with the accessibility bridge on."""
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    environment.pop("QT_QPA_PLATFORM", None)
    log = open(log_path, "w")
    return subprocess.Popen([os.path.join(game_dir, APPLICATION)], cwd=game_dir,
                            env=environment, stdout=log, stderr=subprocess.STDOUT)


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == APPLICATION:
            return application
    return None


def descendants(root):
    """Every object below root, depth first."""
    for child in root:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None):
    """The first object below root with this role (and name)."""
    for node in descendants(root):
        if node.getRole() == role and (name is None or control_name(node) == name):
            return node
    return None


# The answer box is named by the question it answers: "Antwort: <question>".
ANSWER_BOX = "Antwort"
ANSWER_BOX_PREFIX = ANSWER_BOX + ": "


def control_name(node):
    """A control's name, the answer box's without its question."""
    name = node.name
    if node.getRole() == pyatspi.ROLE_TEXT and name.startswith(ANSWER_BOX_PREFIX):
        return ANSWER_BOX
    return name


def question_of(answer_box_name):
    """The question in the answer box's name, or '' if it names none."""
    if answer_box_name.startswith(ANSWER_BOX_PREFIX):
        return answer_box_name[len(ANSWER_BOX_PREFIX):]
    return ""


def notice_text(notification):
    """What a notification holds: the text of its labels, as Orca joins them."""
    return "".join(child.name for child in notification
                   if child is not None and child.getRole() == pyatspi.ROLE_LABEL)


def is_showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def is_focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def keys(*names):
    """Presses keys by their X names, as a pupil would."""
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


NUMBER = r"\d+(?: \d+/\d+)?"


def number(text):
    whole, _, fraction = text.partition(" ")
    return Fraction(int(whole)) + (Fraction(fraction) if fraction else 0)


def mixed(value):
    whole = value.numerator // value.denominator
    rest = value - whole
    return f"{whole} {rest.numerator}/{rest.denominator}" if rest else str(whole)


# Keys that a keyboard without them types for the unit's signs, as the game
# takes them: m2 for m², m3 for m³, E for €.
TYPED_SIGNS = str.maketrans({"²": "2", "³": "3", "€": "E"})


def typed(answer):
    """An answer as typed on a keyboard without the signs of units."""
    return answer.translate(TYPED_SIGNS)


def right_answer(question):
    """The answer the drill takes as right, as shown in its correction."""
    text = " ".join(question.split())
    rate = re.search(rf"({NUMBER}) %", text)
    quantities = [(number(m.group(1)), m.group(2))
                  for m in re.finditer(rf"({NUMBER}) ([^\d\s%?:.]+)", text)]
    if not quantities:
        raise Failure(f"no quantity found in the question {question!r}")
    if rate is None:
        first, second = quantities[0][0], quantities[1][0]
        value, base = (second, first) if text.startswith("Wie viel Prozent von") else (first, second)
        return mixed(value * 100 / base) + " %"
    percent = number(rate.group(1))
    amount, unit = quantities[0]
    if text.startswith("Von wie viel") or "von ..." in text:
        return f"{mixed(amount * 100 / percent)} {unit}"
    return f"{mixed(amount * percent / 100)} {unit}"


def wrong_answer(question):
    """An answer in the right form whose number is not the right one."""
    right = right_answer(question)
    amount, unit = right.rsplit(" ", 1)
    return f"{mixed(number(amount) + 1)} {unit}"
