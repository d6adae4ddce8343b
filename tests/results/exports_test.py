#!/usr/bin/python3
"""The program writes the class overview of scripted pupils' records as CSV and
PDF without a display; the CSV is read back with Python's csv module, the PDF
with pdftotext, and both are held to the games' own counters."""
import csv
import os
import subprocess
import sys
import tempfile
import unicodedata
import unittest

import written_class

PROGRAM, WRITE_CLASS = sys.argv[1], sys.argv[2]

KINDS = ["Prozentsatz", "Prozentwert", "Grundwert"]
MISTAKES = ["Faktor 100", "gegebenen Wert übernommen", "falsche Formel", "gerundet",
            "anderer Fehler", "Eingabe nicht lesbar"]
HEADER = (["Schüler (Anmeldename)", "Übung (leer für freie Spiele und Lernprotokolle)",
           "Versuche (gezählt wird einer, die anderen stehen in den Hinweisen)",
           "Spiele", "Aufgaben", "beim ersten Mal richtig (%)"]
          + [kind + " beim ersten Mal richtig (%)" for kind in KINDS]
          + ["höchste Stufe", "zuletzt gespielt", "häufigster Fehler"] + MISTAKES)


def percent(part, whole):
    return format(100.0 * part / whole, ".1f").replace(".", ",") if whole else ""


def run(*arguments):
    return written_class.run(PROGRAM, *arguments)


class Exports(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        cls.folder = os.path.join(cls.work.name, "klasse 7b")
        os.mkdir(cls.folder)
        cls.expected = written_class.write_class(WRITE_CLASS, cls.folder, "kaputt.sqlite",
                                                 "kein Protokoll\n")
        cls.csv_path = os.path.join(cls.work.name, "übersicht.csv")
        cls.pdf_path = os.path.join(cls.work.name, "übersicht.pdf")
        cls.written = run("--results", cls.folder, "--csv", cls.csv_path, "--pdf", cls.pdf_path)

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def test_writes_without_a_display_and_names_the_file_left_out(self):
        self.assertEqual(self.written.returncode, 0, self.written.stderr)
        self.assertIn("kaputt.sqlite: weggelassen: kein Lernprotokoll", self.written.stderr)
        # The program's own messages only, each about a file it read.
        for line in self.written.stderr.splitlines():
            self.assertTrue(line.startswith(self.folder), f"not the program's: {line!r}")

    def test_csv_is_what_a_german_spreadsheet_opens(self):
        with open(self.csv_path, "rb") as raw:
            data = raw.read()
        self.assertTrue(data.startswith(b"\xef\xbb\xbf"), "no byte order mark")
        self.assertEqual(data.count(b"\r\n"), len(self.expected) + 1, "lines not ended by CR LF")
        with open(self.csv_path, newline="", encoding="utf-8-sig") as text:
            rows = list(csv.reader(text, delimiter=";"))
        self.assertEqual(rows[0], HEADER)
        self.assertEqual(sorted(row[0] for row in rows[1:]),
                         sorted(login if login[0] not in "=+-@" else "'" + login
                                for login in self.expected))

    def test_every_csv_figure_is_the_games_own(self):
        with open(self.csv_path, newline="", encoding="utf-8-sig") as text:
            rows = {row[0]: dict(zip(HEADER, row))
                    for row in list(csv.reader(text, delimiter=";"))[1:]}
        for login, numbers in self.expected.items():
            games, tasks, successes = numbers[0:3]
            by_kind = numbers[3:9]
            mistakes = numbers[9:]
            with self.subTest(login=login):
                row = rows[login]
                self.assertEqual(row["Spiele"], str(games))
                self.assertEqual(row["Aufgaben"], str(tasks))
                self.assertEqual(row["beim ersten Mal richtig (%)"], percent(successes, tasks))
                for i, kind in enumerate(KINDS):
                    self.assertEqual(row[kind + " beim ersten Mal richtig (%)"],
                                     percent(by_kind[2 * i + 1], by_kind[2 * i]), kind)
                for name, count in zip(MISTAKES, mistakes):
                    self.assertEqual(row[name], str(count), name)
                self.assertRegex(row["zuletzt gespielt"], r"^\d\d\.\d\d\.\d{4} \d\d:\d\d$")

    def test_pdf_holds_the_table_and_the_note(self):
        text = subprocess.run(["pdftotext", "-layout", self.pdf_path, "-"], capture_output=True,
                              text=True, check=True).stdout
        # The font's ligatures ("fi") come out as their own characters.
        text = unicodedata.normalize("NFKC", text)
        self.assertIn("Klassenübersicht", text)
        # A narrow column's heading may take two lines.
        words = " ".join(text.split())
        for header in ("Schüler", "Spiele", "Aufgaben", "häufigster", "Fehler", "Faktor 100"):
            self.assertIn(header, words)
        for login in self.expected:
            self.assertIn(login, text)
        self.assertIn("kaputt.sqlite", text)

    def test_pupil_assignment_and_attempts_have_fields_of_their_own(self):
        # Three pupils' hand-ins of one assignment beside the class's records.
        hand_ins = os.path.join(self.work.name, "abgaben")
        os.mkdir(hand_ins)
        subprocess.run([WRITE_CLASS, hand_ins, "--hand-ins"], check=True, capture_output=True)
        out = os.path.join(self.work.name, "gemischt.csv")
        pdf = os.path.join(self.work.name, "gemischt.pdf")
        written = run("--results", self.folder, hand_ins, "--csv", out, "--pdf", pdf)
        self.assertEqual(written.returncode, 0, written.stderr)
        with open(out, newline="", encoding="utf-8-sig") as text:
            rows = list(csv.DictReader(text, delimiter=";"))
        assignment = {row[HEADER[0]]: row for row in rows if row[HEADER[1]]}
        self.assertEqual(sorted(assignment), ["anna", "ben", "cem"])
        for row in assignment.values():
            self.assertEqual(row[HEADER[1]], "Prozente für die 7b")
            self.assertEqual(row[HEADER[2]], "1")
        free = [row for row in rows if not row[HEADER[1]]]
        self.assertEqual(len(free), len(self.expected))
        # The PDF names the assignment once, over its table, and the free games apart.
        text = " ".join(subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True,
                                       check=True).stdout.split())
        self.assertEqual(text.count("Prozente für die 7b"), 1, text)
        self.assertIn("Übung „Prozente für die 7b“", text)
        self.assertIn("Freie Spiele und Lernprotokolle", text)

    def test_nothing_read_is_exit_status_2(self):
        empty = os.path.join(self.work.name, "leer")
        os.makedirs(empty, exist_ok=True)
        only_bad = os.path.join(self.folder, "kaputt.sqlite")
        for named in (empty, only_bad, os.path.join(self.work.name, "fehlt")):
            with self.subTest(named=named):
                out = os.path.join(self.work.name, "nichts.csv")
                self.assertEqual(run("--results", named, "--csv", out).returncode, 2)

    def test_a_file_that_cannot_be_written_is_exit_status_1(self):
        result = run("--results", self.folder, "--csv", "/nonexistent/folder/x.csv")
        self.assertEqual(result.returncode, 1)
        self.assertIn("/nonexistent/folder/x.csv", result.stderr)

    def test_csv_without_results_is_refused(self):
        result = run("--csv", os.path.join(self.work.name, "x.csv"))
        self.assertEqual(result.returncode, 2)
        self.assertEqual(result.stderr.splitlines()[0][:9], "talmiron:", result.stderr)
        self.assertIn("--help", result.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
