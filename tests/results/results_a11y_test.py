"""The window "Auswertung" over the real accessibility bus, as a screen reader
meets it: the class table with its headings and one row per pupil, the table
of numbers beside the chart, a pupil opened by keys whose page speaks, and
the tasks of an assignment's hand-ins with their headings. The screen is
saved as overview.png, pupil.png and tasks.png in WORK_DIR to look at.
Usage: results_a11y_test.py PROGRAM WRITE_SCRIPTED_CLASS SCREEN_GRAB WORK_DIR"""

import os
import subprocess
import sys

import pyatspi

import talmiron_a11y as a11y
from talmiron_a11y import Failure

HEADINGS = ["Schüler", "Übung", "Versuche", "Spiele", "Aufgaben", "1. Mal\nrichtig",
            "1. Mal\nrichtig:\nProzentsatz", "1. Mal\nrichtig:\nProzentwert",
            "1. Mal\nrichtig:\nGrundwert", "Stufe", "zuletzt", "häufigster\nFehler"]
# What the short headings mean, read out as their description.
MEANINGS = {0: "Schüler (Anmeldename)", 5: "beim ersten Mal richtig",
            6: "Prozentsatz beim ersten Mal richtig", 9: "höchste Stufe", 10: "zuletzt gespielt"}
TASK_HEADINGS = ["Nr.", "Aufgabe", "beantwortet", "1. Mal richtig", "häufig falsch", "Fehlerart"]


def check(condition, message):
    if not condition:
        raise Failure(message)


def write_folder(write_class, work, name, *options):
    """A fresh folder written by the tool; the first word of each line it prints."""
    folder = os.path.join(work, name)
    os.makedirs(folder, exist_ok=True)
    for file in os.listdir(folder):
        os.remove(os.path.join(folder, file))
    return folder, [line.split("\t")[0] for line in
                    subprocess.run([write_class, folder, *options], capture_output=True,
                                   text=True, check=True).stdout.splitlines()]


def start(program, folder, work):
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    environment.pop("QT_QPA_PLATFORM", None)
    with open(os.path.join(work, "program.log"), "a") as log:
        return subprocess.Popen([program, "--results", folder], env=environment, stdout=log,
                                stderr=subprocess.STDOUT)


def main():
    program, write_class, screen_grab, work = sys.argv[1:5]

    def save_screen(name):
        subprocess.run([screen_grab, os.path.join(work, name)], check=True)
    open(os.path.join(work, "program.log"), "w").close()
    folder, logins = write_folder(write_class, work, "klasse")
    window = start(program, folder, work)
    try:
        application = a11y.wait_for("the program on the accessibility bus", a11y.find_application)
        frame = a11y.wait_for("the window 'Auswertung'",
                              lambda: a11y.find(application, pyatspi.ROLE_FRAME, "Auswertung"))
        table = a11y.wait_for("the class table",
                              lambda: a11y.find(frame, pyatspi.ROLE_TABLE, "Klassenübersicht"))
        cells = table.queryTable()
        check(cells.nRows == len(logins), f"{cells.nRows} rows for {len(logins)} pupils")
        headings = [cells.getColumnHeader(i).name for i in range(cells.nColumns)]
        check(headings == HEADINGS, f"headings {headings}")
        for column, meaning in MEANINGS.items():
            described = cells.getColumnHeader(column).description
            check(described == meaning, f"heading {headings[column]} described as {described!r}")
        first_column = sorted(cells.getAccessibleAt(row, 0).name for row in range(cells.nRows))
        check(first_column == sorted(logins), f"pupils {first_column}")
        anna = next(row for row in range(cells.nRows) if cells.getAccessibleAt(row, 0).name == "anna")
        check(cells.getAccessibleAt(anna, 5).name.endswith(" %"), "the rate is no per-cent figure")

        numbers = a11y.find(frame, pyatspi.ROLE_TABLE, "Fehlerarten der Klasse: Zahlen")
        check(numbers is not None, "no table of numbers beside the chart of mistakes")
        check(numbers.queryTable().nRows == 6, "the table of mistakes lacks kinds")

        a11y.settle()
        save_screen("overview.png")

        # By keys: into the table, to the first row, and open it.
        a11y.wait_for("the window to become active",
                      lambda: frame.getState().contains(pyatspi.STATE_ACTIVE))

        def focus_in_table():
            a11y.settle(quiet=0.2)
            if a11y.is_focused(table) or any(a11y.is_focused(cells.getAccessibleAt(row, column))
                                             for row in range(cells.nRows)
                                             for column in range(cells.nColumns)):
                return True
            a11y.keys("Tab")
            return False
        a11y.wait_for("the focus in the class table by Tab", focus_in_table)
        a11y.keys("ctrl+Home", "Return")
        first = cells.getAccessibleAt(0, 0).name
        page = a11y.wait_for(f"a page for {first}",
                             lambda: a11y.find(frame, pyatspi.ROLE_PAGE_TAB, first))
        check(page is not None, "no page tab")
        words = a11y.wait_for("the pupil's progress in words",
                              lambda: next((node for node in a11y.descendants(frame)
                                            if node.name == f"Lernstand von {first}"), None))
        # The teacher reads about the pupil, not to them.
        check(words.description.startswith(f"{first} hat "), f"progress words {words.description!r}")
        wrong = a11y.find(frame, pyatspi.ROLE_TABLE, "Falsche Antworten")
        check(wrong is not None and wrong.queryTable().nColumns == 5, "no table of wrong answers")
        a11y.settle()
        save_screen("pupil.png")
        print(f"class table: {cells.nRows} rows, headings {headings}; page of {first} opened")
    finally:
        window.terminate()
        window.wait(timeout=10)

    folder, _ = write_folder(write_class, work, "abgaben", "--hand-ins")
    window = start(program, folder, work)
    try:
        application = a11y.wait_for("the program on the accessibility bus", a11y.find_application)
        frame = a11y.wait_for("the window 'Auswertung'",
                              lambda: a11y.find(application, pyatspi.ROLE_FRAME, "Auswertung"))
        a11y.wait_for("the window to become active",
                      lambda: frame.getState().contains(pyatspi.STATE_ACTIVE))
        a11y.keys("ctrl+Tab")
        name = "Aufgaben der Übung „Prozente für die 7b“"
        table = a11y.wait_for("the table of the assignment's tasks",
                              lambda: a11y.find(frame, pyatspi.ROLE_TABLE, name))
        cells = table.queryTable()
        check(cells.nRows == 3, f"{cells.nRows} rows for 3 tasks")
        headings = [cells.getColumnHeader(i).name for i in range(cells.nColumns)]
        check(headings == TASK_HEADINGS, f"task headings {headings}")
        for column in range(cells.nColumns):
            check(cells.getColumnHeader(column).description != "",
                  f"heading {headings[column]} has no description")
        second = [cells.getAccessibleAt(1, column).name for column in range(cells.nColumns)]
        check(second[2:] == ["3", "1", "24 kg (2×)", "gegebenen Wert übernommen"],
              f"task 2 reads {second}")
        a11y.settle()
        save_screen("tasks.png")
        print(f"task table: {cells.nRows} rows, headings {headings}")
    finally:
        window.terminate()
        window.wait(timeout=10)


if __name__ == "__main__":
    a11y.run_checks(main)
