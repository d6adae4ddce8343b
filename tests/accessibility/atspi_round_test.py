"""The game over the real accessibility bus, as a screen reader sees it: one
named window, named controls, panels and tiles that add no noise, a round
played by keys whose question and check results arrive as events that carry
their texts, the Tab walk, and a game played on to its end.
Usage: atspi_round_test.py GAME_DIR WORK_DIR"""

import re
import sys

import pyatspi

import talmiron_a11y as a11y
from talmiron_a11y import RIGHT_HINT, WRONG_HINT, Failure

PHOTO_NAME = re.compile(r"Foto: \d+ von 36 Feldern aufgedeckt")


class Events:
    """What the application reports: focus arrivals and notifications shown."""

    def __init__(self):
        self.focused = []  # (role, control name, full name) when focus arrived
        self.notifications = []  # (name, text of its labels) when shown
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self._on_showing, "object:state-changed:showing")

    def _on_focus(self, event):
        if event.detail1:
            self.note_focus(event.source)

    def note_focus(self, source):
        arrival = (source.getRole(), a11y.control_name(source), source.name)
        # Qt repeats the focus of a button whose focus it is about to clear.
        if not self.focused or self.focused[-1][:2] != arrival[:2]:
            self.focused.append(arrival)

    def _on_showing(self, event):
        source = event.source
        if event.detail1 and source.getRole() == pyatspi.ROLE_NOTIFICATION:
            self.notifications.append((source.name, a11y.notice_text(source)))

    def focus_after(self, keys, what):
        """The first focus arrival after pressing keys."""
        a11y.settle()
        seen = len(self.focused)
        a11y.keys(*keys)
        return a11y.wait_for(what, lambda: len(self.focused) > seen and self.focused[seen])

    def notification_after(self, what, count_before):
        a11y.wait_for(what, lambda: len(self.notifications) > count_before)
        # Give a second announcement of the same check the time to show up.
        a11y.settle()
        return self.notifications[count_before:]


def check(condition, message):
    if not condition:
        raise Failure(message)


def check_tree(application):
    frames = [n for n in a11y.descendants(application) if n.getRole() == pyatspi.ROLE_FRAME]
    check([f.name for f in frames] == ["TalmiRon"],
          f"one frame named TalmiRon, got {[f.name for f in frames]}")
    window = frames[0]
    check(window.getIndexInParent() == 0 and window.parent.getRole() == pyatspi.ROLE_APPLICATION,
          "the frame is the application's window")
    a11y.wait_for("the window to be active",
                  lambda: window.getState().contains(pyatspi.STATE_ACTIVE))

    nodes = list(a11y.descendants(window))
    unnamed = [n.getRoleName() for n in nodes
               if n.getState().contains(pyatspi.STATE_FOCUSABLE) and not n.name]
    check(not unnamed, f"every focusable control has a name; unnamed: {unnamed}")
    focusable = sorted((n.getRoleName(), a11y.control_name(n)) for n in nodes
                       if n.getState().contains(pyatspi.STATE_FOCUSABLE))
    expected = sorted([("push button", "Programmende"), ("text", "Antwort"),
                       ("text", "Hilfetext"), ("text", "Widmung"),
                       ("push button", "neue Aufgabe"), ("push button", "Check"),
                       ("push button", "Ende"), ("push button", "Hilfetext")])
    check(focusable == expected, f"focusable controls {focusable}, expected {expected}")

    images = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_IMAGE]
    check(len(images) == 1 and PHOTO_NAME.fullmatch(images[0]),
          f"one image that says how much of the photo shows, got {images}")
    named_panels = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_PANEL and n.name]
    check(not named_panels, f"panels add no noise, got names {named_panels}")
    panels = [n for n in nodes if n.getRole() == pyatspi.ROLE_PANEL]
    check(len(panels) == 4, f"the four panels of the layout and no tiles, got {len(panels)}")
    labels = {n.name for n in nodes if n.getRole() == pyatspi.ROLE_LABEL}
    for counter in ("Erfolge: 0", "Versuche: 0"):
        check(counter in labels, f"counter {counter!r} among the labels {sorted(labels)}")
    for caption in ("Erfolge", "Versuche"):
        check(caption not in labels, f"the caption {caption!r} is read with its counter")
    notifications = [n for n in nodes if n.getRole() == pyatspi.ROLE_NOTIFICATION]
    check(len(notifications) == 1, "the check's notice is the one notification")
    return window


def find_control(window, role, name):
    node = a11y.find(window, role, name)
    check(node is not None, f"no {name!r} in the tree")
    return node


def check_focus(arrival, role, name, what):
    check(arrival[0] == role and arrival[1] == name,
          f"{what}: focus went to {arrival[:2]}, expected {(role, name)}")


def check_typed_text(answer_box, typed):
    """A reader reviews what was typed through the box's text, caret and all."""
    a11y.settle()
    text = answer_box.queryText()
    check(text.getText(0, -1) == typed, f"the box reads back {text.getText(0, -1)!r}, not {typed!r}")
    check(text.caretOffset == len(typed), f"the caret stands at {text.caretOffset}, not at the end")
    check(answer_box.getState().contains(pyatspi.STATE_EDITABLE), "the answer box is editable")


def play_round(window, events):
    answer_box = find_control(window, pyatspi.ROLE_TEXT, "Antwort")
    new_task = find_control(window, pyatspi.ROLE_PUSH_BUTTON, "neue Aufgabe")
    a11y.wait_for("the focus on neue Aufgabe", lambda: a11y.is_focused(new_task))
    events.note_focus(new_task)

    for attempt, right in ((1, False), (2, True)):
        arrival = events.focus_after(["Return"], "the answer box to get the focus")
        check_focus(arrival, pyatspi.ROLE_TEXT, "Antwort", "a new task")
        question = a11y.question_of(arrival[2])
        check(question.endswith(("?", ":")),
              f"the answer box is named by the question when it gets the focus: {arrival[2]!r}")
        check(question == a11y.question_of(answer_box.name), "the name keeps the question")
        check(not answer_box.description, "the question is not said twice")

        answer = a11y.right_answer(question) if right else a11y.wrong_answer(question)
        shown_before = len(events.notifications)
        a11y.type_text(a11y.typed(answer))
        check_typed_text(answer_box, a11y.typed(answer))
        check_focus(events.focus_after(["Return"], "the focus after the check"),
                    pyatspi.ROLE_PUSH_BUTTON, "neue Aufgabe", "a check")
        said = events.notification_after("the check's notification", shown_before)
        check(len(said) == 1, f"a check is announced once, got {said}")
        name, text = said[0]
        check(name == "", f"the notice has no name of its own, so its text is said once: {name!r}")
        if right:
            check(text == RIGHT_HINT, f"the right answer {answer!r} is praised alone, got {text!r}")
        else:
            correction = a11y.right_answer(question)
            check(text.startswith(f"{WRONG_HINT} Richtig: {correction}. ") and " = " in text,
                  f"the wrong answer {answer!r} gets {WRONG_HINT!r}, then the correction, "
                  f"asked quantity and formula in one label: {text!r}")
        labels = {n.name for n in a11y.descendants(window) if n.getRole() == pyatspi.ROLE_LABEL}
        check(f"Versuche: {attempt}" in labels, f"the attempts read 'Versuche: {attempt}'")
        check(f"Erfolge: {1 if right else 0}" in labels, "the successes are counted")


def tab_walk(events):
    """Tab and Shift+Tab from neue Aufgabe visit the shown, enabled controls."""
    walked = []
    for key in ["Tab"] * 4 + ["shift+Tab"] * 2:
        walked.append(events.focus_after([key], f"the focus to move on {key}")[1])
    expected = ["Ende", "Hilfetext", "Antwort", "neue Aufgabe", "Antwort", "Hilfetext"]
    check(walked == expected, f"Tab walk {walked}, expected {expected}")


CONGRATULATION = "Herzlichen Glückwunsch! Ich kann nicht mehr! Das Spiel ist zu Ende!"


def play_to_the_end(window, events):
    """Right answers until the game ends: new levels and the end are said with
    the check that brings them, and the end button gets the focus."""
    new_task = find_control(window, pyatspi.ROLE_PUSH_BUTTON, "neue Aufgabe")
    answer_box = find_control(window, pyatspi.ROLE_TEXT, "Antwort")
    while not a11y.is_focused(new_task):
        events.focus_after(["shift+Tab"], "the way back to neue Aufgabe")
    levels = []
    for _ in range(40):
        events.focus_after(["Return"], "a new task")
        shown_before = len(events.notifications)
        a11y.type_text(a11y.typed(a11y.right_answer(a11y.question_of(answer_box.name))))
        a11y.keys("Return")
        said = events.notification_after("the check's notification", shown_before)
        check(len(said) == 1 and said[0][1].startswith(RIGHT_HINT),
              f"a right answer is praised: {said}")
        details = said[0][1]
        levels += re.findall(r"Spielstärke: \d|Der Computer kocht!", details)
        if CONGRATULATION in details:
            break
    else:
        raise Failure("the game did not end after 40 right answers")
    check(levels[:2] == ["Spielstärke: 2", "Spielstärke: 3"] and levels[-1] == "Der Computer kocht!",
          f"each new level is said once, with the check that reached it: {levels}")
    check(details.endswith(CONGRATULATION), f"the end is said last: {details!r}")
    arrival = a11y.wait_for("the end button to get the focus",
                            lambda: events.focused[-1][1] == "Programmende" and events.focused[-1],
                            timeout=60)
    check_focus(arrival, pyatspi.ROLE_PUSH_BUTTON, "Programmende", "the game's end")


def main():
    game_dir, work_dir = sys.argv[1], sys.argv[2]
    game = a11y.start_game(game_dir, f"{work_dir}/game.log")
    try:
        application = a11y.wait_for("the game on the accessibility bus", a11y.find_application)
        # Listeners registered before the application appears miss its events.
        events = Events()
        window = check_tree(application)
        play_round(window, events)
        tab_walk(events)
        play_to_the_end(window, events)
    finally:
        game.terminate()
        game.wait(timeout=10)
    print("accessibility round: passed")


if __name__ == "__main__":
    a11y.run_checks(main)
