"""The handbook as a screen reader user meets it: F1 in the evaluation opens it
at its chapter, and Orca says the window and the chapter and shows the
chapter's first line on the braille display.
Usage: handbook_orca_test.py PROGRAM WORK_DIR"""

import os
import subprocess
import sys

import pyatspi

import talmiron_a11y as a11y
from orca_round_test import Orca, says


def main():
    program, work_dir = sys.argv[1], sys.argv[2]
    orca = Orca(work_dir)
    evaluation = None
    try:
        # Folders of the test's own: no learning record of the user's shows instead.
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           XDG_DATA_HOME=os.path.join(work_dir, "data"),
                           XDG_CONFIG_HOME=os.path.join(work_dir, "config"))
        environment.pop("QT_QPA_PLATFORM", None)
        evaluation = subprocess.Popen(
            [program, "--results"], env=environment,
            stdout=open(os.path.join(work_dir, "program.log"), "w"), stderr=subprocess.STDOUT)
        application = a11y.wait_for("the program on the accessibility bus", a11y.find_application)
        a11y.wait_for("the evaluation's window",
                      lambda: a11y.find(application, pyatspi.ROLE_FRAME, "Auswertung"))
        orca.speech.wait_for("the evaluation's window", says("Auswertung"))
        a11y.settle()
        a11y.keys("F1")
        orca.speech.wait_for("the handbook's window", says("Handbuch – TalmiRon"))
        orca.speech.wait_for("the chapter", says("Die Auswertung"))
        orca.braille.wait_for("the chapter's first line", says("Handbuch – TalmiRon", "Die Auswertung"))
    finally:
        if evaluation:
            evaluation.terminate()
            evaluation.wait(timeout=10)
        orca.stop()
    print("handbook orca: passed")


if __name__ == "__main__":
    a11y.run_checks(main)
