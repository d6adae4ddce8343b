#!/usr/bin/python3
"""The program writes the class overview for a teacher whose desktop speaks
English: the CSV comma-separated with decimal points and English headings, read
back with Python's csv module; the PDF in English on the paper of the teacher's
country, read with pdftotext and pdfinfo; the messages on standard error in
English."""
import csv
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
import unittest

import written_class

PROGRAM, WRITE_CLASS = sys.argv[1], sys.argv[2]

KINDS = ["Percentage", "Part", "Whole"]
MISTAKES = ["factor 100", "given value copied", "wrong formula", "rounded", "other mistake",
            "answer unreadable"]
HEADER = (["Pupil (login)", "Assignment (empty for free games and learning records)",
           "Attempts (one counts; the others are listed in the notes)",
           "Games", "Tasks", "right at the first try (%)"]
          + [kind + " tasks right at the first try (%)" for kind in KINDS]
          + ["highest level", "last played", "most frequent mistake"] + MISTAKES)


def percent(part, whole):
    return format(100.0 * part / whole, ".1f") if whole else ""


def run(locale, *arguments):
    return written_class.run(PROGRAM, *arguments, locale=locale)


def paper(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    return re.search(r"^Page size:\s*(.*)$", info, re.M).group(1)


class EnglishExports(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        cls.folder = os.path.join(cls.work.name, "class 7b")
        os.mkdir(cls.folder)
        cls.expected = written_class.write_class(WRITE_CLASS, cls.folder, "broken.sqlite",
                                                 "no record\n")
        cls.csv_path = os.path.join(cls.work.name, "overview.csv")
        cls.pdf_path = os.path.join(cls.work.name, "overview.pdf")
        cls.written = run("en_US.UTF-8", "--results", cls.folder, "--csv", cls.csv_path,
                          "--pdf", cls.pdf_path)

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def test_the_file_left_out_is_named_in_english(self):
        self.assertEqual(self.written.returncode, 0, self.written.stderr)
        self.assertIn("broken.sqlite: not shown: not a learning record", self.written.stderr)

    def test_csv_is_comma_separated_with_decimal_points(self):
        with open(self.csv_path, "rb") as raw:
            data = raw.read()
        self.assertTrue(data.startswith(b"\xef\xbb\xbf"), "no byte order mark")
        self.assertEqual(data.count(b"\r\n"), len(self.expected) + 1, "lines not ended by CR LF")
        with open(self.csv_path, newline="", encoding="utf-8-sig") as text:
            rows = list(csv.reader(text))
        self.assertEqual(rows[0], HEADER)
        figures = {row[0]: dict(zip(HEADER, row)) for row in rows[1:]}
        self.assertEqual(sorted(figures), sorted(login if login[0] not in "=+-@" else "'" + login
                                                 for login in self.expected))
        for login, numbers in self.expected.items():
            games, tasks, successes = numbers[0:3]
            with self.subTest(login=login):
                row = figures[login if login[0] not in "=+-@" else "'" + login]
                self.assertEqual(len(row), len(HEADER))
                self.assertEqual(row["Games"], str(games))
                self.assertEqual(row["right at the first try (%)"], percent(successes, tasks))
                self.assertRegex(row["last played"], r"^\d{4}-\d\d-\d\d \d\d:\d\d$")

    def test_pdf_is_english_on_letter_in_the_united_states(self):
        text = subprocess.run(["pdftotext", "-layout", self.pdf_path, "-"], capture_output=True,
                              text=True, check=True).stdout
        # A narrow column's heading may take two lines.
        text = " ".join(unicodedata.normalize("NFKC", text).split())
        for words in ("Evaluation: class overview", "Pupil", "Games", "most frequent",
                      "Mistakes made by the class", "factor 100", "As of", "6 pupils",
                      "Files not shown, or shown with a warning", "not a learning record"):
            self.assertIn(words, text)
        for german in ("Schüler", "Spiele", "Fehlerart", "Stand:"):
            self.assertNotIn(german, text)
        self.assertIn("letter", paper(self.pdf_path))

    def test_pupil_assignment_and_attempts_have_fields_of_their_own(self):
        hand_ins = os.path.join(self.work.name, "hand-ins")
        os.mkdir(hand_ins)
        subprocess.run([WRITE_CLASS, hand_ins, "--hand-ins"], check=True, capture_output=True)
        out = os.path.join(self.work.name, "mixed.csv")
        pdf = os.path.join(self.work.name, "mixed.pdf")
        written = run("en_US.UTF-8", "--results", hand_ins, "--csv", out, "--pdf", pdf)
        self.assertEqual(written.returncode, 0, written.stderr)
        with open(out, newline="", encoding="utf-8-sig") as text:
            rows = list(csv.DictReader(text))
        self.assertEqual([(row[HEADER[0]], row[HEADER[1]], row[HEADER[2]]) for row in rows],
                         [(login, "Prozente für die 7b", "1") for login in ("anna", "ben", "cem")])
        text = " ".join(subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True,
                                       check=True).stdout.split())
        # The assignment alone: its title names it once, and one pupil is not "1 pupils".
        self.assertEqual(text.count("Prozente für die 7b"), 1, text)
        self.assertIn("assignment “Prozente für die 7b”", text)
        self.assertIn("3 pupils", text)
        one = os.path.join(self.work.name, "one.pdf")
        self.assertEqual(run("en_US.UTF-8", "--results", os.path.join(hand_ins, "anna.sqlite"),
                             "--pdf", one).returncode, 0)
        text = " ".join(subprocess.run(["pdftotext", one, "-"], capture_output=True, text=True,
                                       check=True).stdout.split())
        self.assertIn("1 pupil ", text + " ")
        self.assertNotIn("1 pupils", text)

    def test_pdf_is_on_a4_in_britain(self):
        pdf = os.path.join(self.work.name, "british.pdf")
        self.assertEqual(run("en_GB.UTF-8", "--results", self.folder, "--pdf", pdf).returncode, 0)
        self.assertIn("A4", paper(pdf))

    def test_csv_without_results_is_refused_in_english(self):
        result = run("en_US.UTF-8", "--csv", os.path.join(self.work.name, "x.csv"))
        self.assertEqual(result.returncode, 2)
        self.assertIn("--csv and --pdf need --results.", result.stderr)

    def test_a_folder_without_records_is_said_in_english(self):
        empty = os.path.join(self.work.name, "empty")
        os.makedirs(empty, exist_ok=True)
        result = run("en_US.UTF-8", "--results", empty, "--csv",
                     os.path.join(self.work.name, "none.csv"))
        self.assertEqual(result.returncode, 2)
        self.assertIn("no learning records (*.sqlite, *.sqlite3, *.db) in", result.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
