// talmiron --worksheet as a teacher or a script meets it: a sheet written
// without a display, and every bad request refused in one line with exit
// status 2, leaving no file and no half-written one behind.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "drill/assignment.h"
#include "tests/worksheet/pdf_text.h"
#include "tests/worksheet/program_run.h"

using worksheet::test::PdfPages;
using worksheet::test::ProgramRun;
using worksheet::test::RunProgram;

namespace {

// The arguments with "SHEET" standing for the sheet's path in `folder`.
QStringList WithSheet(QStringList arguments, const QTemporaryDir& folder) {
    // Replaces inside each string, so SHEET.docx becomes sheet.pdf.docx in the folder. The list is
    // a copy, and the caller can use its own again for the next folder.
    arguments.replaceInStrings(QStringLiteral("SHEET"),
                               folder.filePath(QStringLiteral("sheet.pdf")));
    return arguments;
}

// Joins the pages with form feeds, so a comparison notices a moved page break as well as changed
// words.
QString SheetText(const QString& path) { return PdfPages(path).join(QLatin1Char('\f')); }

}  // namespace

// The tests share no members. Those that write files do so in a temporary folder of their own,
// removed when the test ends, so they can run in any order or alone.
class SheetCommandTest : public QObject {
    Q_OBJECT
private slots:
    void badRequestsAreRefusedAndLeaveNoFile_data();
    void badRequestsAreRefusedAndLeaveNoFile();
    void aRefusedRequestKeepsTheSheetThatWasThere();
    void writesTheSheetWithoutADisplay_data();
    void writesTheSheetWithoutADisplay();
    void theDialogWithoutADisplayIsExplained();
    void writesAnAssignmentOfTheSheetsTasks();
    void makesTheHandInFolderAsADropBox();
};

void SheetCommandTest::badRequestsAreRefusedAndLeaveNoFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");  // a pattern somewhere in standard error

    const QString sheet = QStringLiteral("--worksheet SHEET ");
    // Splits at every space, so no argument in these rows can contain one, and `sheet` ends in a
    // space to join what follows. `says` is a regular expression, hence the escaped dots and
    // brackets.
    const auto row = [&](const char* name, const QString& arguments, const char* says) {
        QTest::newRow(name) << arguments.split(QLatin1Char(' ')) << QString::fromUtf8(says);
    };
    row("level 0", sheet + "--level 0", "Es gibt keine Stufe 0; wählen Sie eine von 1 bis 8\\.");
    row("level -1", sheet + "--level -1", "Es gibt keine Stufe -1");
    row("level 9: the game has ended there", sheet + "--level 9",
        "endet, wenn es Stufe 9 erreicht, und zieht dort keine Aufgabe");
    row("level 10", sheet + "--level 10", "Es gibt keine Stufe 10");
    row("level in words", sheet + "--level drei", "muss eine ganze Zahl sein, nicht 'drei'");
    // The last of two equal options counts: the message must name 12, although the first value, 2,
    // is a valid level.
    row("level given twice, last one bad", sheet + "--level 2 --level 12", "keine Stufe 12");
    row("count 0", sheet + "--count 0", "1 bis 60 Aufgaben, nicht 0\\.");
    row("count 61", sheet + "--count 61", "1 bis 60 Aufgaben, nicht 61\\.");
    row("count a fraction", sheet + "--count 2,5", "ganze Zahl sein, nicht '2,5'");
    row("count without its value", sheet + "--count", "Nach '--count' fehlt der Wert");
    row("an unknown kind", sheet + "--kinds p,X", "Unbekannte Aufgabenart 'X'");
    row("a kind cut short", sheet + "--kinds Prozent", "Unbekannte Aufgabenart 'Prozent'");
    // The comma leaves an empty second name, which is refused like any unknown kind and not
    // skipped.
    row("a trailing comma", sheet + "--kinds p,", "Unbekannte Aufgabenart ''");
    row("a negative seed", sheet + "--seed -1",
        "Startwert muss eine ganze Zahl von 0 bis 4294967295 sein");
    // 4294967296 is 2^32, one more than the largest seed; cut to 32 bits it would pass as 0.
    row("a seed past 32 bits", sheet + "--seed 4294967296", "nicht '4294967296'");
    row("two files", sheet + "other.pdf", "einzige Datei; unerwartetes Argument 'other\\.pdf'");
    row("an unknown option", sheet + "--bogus", "Unbekannte Option 'bogus'");
    row("a sheet option without --worksheet", QStringLiteral("--level 3"),
        "--level geht nur zusammen mit --worksheet\\.");
    row("--no-solutions without --worksheet", QStringLiteral("--no-solutions"),
        "--no-solutions geht nur zusammen mit --worksheet\\.");
    row("a folder that does not exist", QStringLiteral("--worksheet /nonexistent-folder/sheet.pdf"),
        "Das Arbeitsblatt lässt sich nicht nach '/nonexistent-folder/sheet\\.pdf' schreiben: ");
    // The folder exists, but the kernel lets no one create files there, not even root, so the row
    // holds whoever runs the test.
    row("a folder nobody can write in", QStringLiteral("--worksheet /proc/sheet.pdf"),
        "Das Arbeitsblatt lässt sich nicht nach '/proc/sheet\\.pdf' schreiben: ");
    // The path has no file ending, and the message expected is still the one for a sheet.
    row("a folder as the file", QStringLiteral("--worksheet /tmp"),
        "Das Arbeitsblatt lässt sich nicht nach '/tmp' schreiben: ");
    row("a title for a PDF", sheet + "--title 7b", "--title geht nur mit einer Übungsdatei");
    row("numbers per pupil on paper", sheet + "--per-pupil",
        "--per-pupil geht nur mit einer Übungsdatei \\(DATEI\\.talmiron\\)\\.");
    row("a hand-in folder without --worksheet", QStringLiteral("--hand-in abgabe"),
        "--hand-in geht nur zusammen mit --worksheet\\.");
    // The refusal names what would have been written, judged by the ending: "Die Übung" for
    // .talmiron here, "Der Test" for .gift below, "Das Arbeitsblatt" for .pdf above.
    row("an assignment in a folder that does not exist",
        QStringLiteral("--worksheet /nonexistent-folder/7b.talmiron"),
        "Die Übung lässt sich nicht nach '/nonexistent-folder/7b\\.talmiron' schreiben: ");
    row("a file of a kind it does not write", QStringLiteral("--worksheet SHEET.docx --level 3"),
        "'.*sheet\\.pdf\\.docx' lässt sich nicht schreiben: Ein Arbeitsblatt geht nach "
        "DATEI\\.pdf, ein Moodle-Test nach DATEI\\.xml \\(Moodle XML\\) oder DATEI\\.gift "
        "\\(GIFT\\), eine Übung nach DATEI\\.talmiron\\.");
    row("a quiz in a folder that does not exist",
        QStringLiteral("--worksheet /nonexistent-folder/q.gift"),
        "Der Test lässt sich nicht nach '/nonexistent-folder/q\\.gift' schreiben: ");
}

void SheetCommandTest::badRequestsAreRefusedAndLeaveNoFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    // A bad request must be refused in the same way with a display. Had the program opened a
    // window instead, RunProgram would time out and report -1, not 2.
    for (const bool display : {false, true}) {
        // A fresh folder for each pass, so that anything found at the end was left by this run.
        const QTemporaryDir folder;
        const ProgramRun run = RunProgram(WithSheet(arguments, folder), display);
        QVERIFY2(run.ExitCode == 2,
                 qPrintable(QStringLiteral("exit %1, stderr: %2").arg(run.ExitCode).arg(run.Err)));
        // The dot matches no line break, so the prefix and the expected words must stand in the
        // same line, and that line must be ended.
        QVERIFY2(QRegularExpression(QStringLiteral("^talmiron: .*") + says + ".*\n$")
                     .match(run.Err)
                     .hasMatch(),
                 qPrintable(run.Err));
        // Still needed after the pattern, because $ also matches before a final line break and
        // would let an empty second line through.
        QVERIFY2(run.Err.count(QLatin1Char('\n')) == 1, qPrintable(run.Err));
        // Hidden entries count too, so a temporary file with a leading dot is found. Without
        // NoDotAndDotDot the list would hold "." and ".." and never be empty.
        const QStringList left =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
    }
}

// Writes a good sheet, then asks for level 9 at the same path. The old sheet must still read the
// same and be the only file in the folder, hidden ones included.
void SheetCommandTest::aRefusedRequestKeepsTheSheetThatWasThere() {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QCOMPARE(RunProgram({"--worksheet", path, "--seed", "1"}).ExitCode, 0);
    const QString before = SheetText(path);
    // Without this, two sheets that yield no text would compare equal below.
    QVERIFY(!before.isEmpty());
    QCOMPARE(RunProgram({"--worksheet", path, "--level", "9"}).ExitCode, 2);
    QCOMPARE(SheetText(path), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"sheet.pdf"});
}

// Here `shown` and `notShown` are plain pieces of text looked for in the whole sheet, not patterns
// as in the rows of refused requests.
void SheetCommandTest::writesTheSheetWithoutADisplay_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("shown");  // on the paper
    QTest::addColumn<QStringList>("notShown");

    // Tasks are numbered "1." and up, so "10." without "11." shows that there are exactly ten.
    QTest::newRow("the defaults: level 1, ten tasks of every kind, with solutions")
        << QStringList{} << QStringList{"Spielstärke 1 · 10 Aufgaben", "Lösungen", "10."}
        << QStringList{"11."};
    // "1 Aufgabe" is also the beginning of "1 Aufgaben", so finding it does not rule out the
    // plural; the piece that must not be shown does.
    QTest::newRow("one task is one, not one of many")
        << QStringList{"--count", "1"} << QStringList{"Spielstärke 1 · 1 Aufgabe"}
        << QStringList{"1 Aufgaben", "2."};
    // With thirty tasks both kinds have room to turn up, and the row wants a question of each.
    // "Prozentsatz" may appear nowhere, not even in the heading.
    QTest::newRow("kinds as words in any case")
        << QStringList{"--kinds", "prozentWERT,GRUNDWERT", "--count", "30"}
        << QStringList{"gesucht: Prozentwert, Grundwert", "Prozentwert?", "Grundwert?"}
        << QStringList{"Prozentsatz"};
    // Level 8 and 60 tasks are both the highest values allowed, so this row also covers the upper
    // ends of the ranges.
    QTest::newRow("letters, one option with one dash")
        << QStringList{"-kinds", "p", "-level", "8", "-count", "60"}
        << QStringList{"Spielstärke 8 · 60 Aufgaben · gesucht: Prozentsatz", "60."}
        << QStringList{"Prozentwert?", "Grundwert?"};
    QTest::newRow("without solutions") << QStringList{"--no-solutions", "--count", "3"}
                                       << QStringList{"3."} << QStringList{"Lösungen"};
    // The largest seed must be printed in full. This row sets --seed itself, so the second run
    // below repeats it without adding another.
    QTest::newRow("the seed printed on the sheet")
        << QStringList{"--seed", "4294967295"} << QStringList{"Arbeitsblatt Nr. 4294967295"}
        << QStringList{};
}

void SheetCommandTest::writesTheSheetWithoutADisplay() {
    QFETCH(QStringList, options);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Arbeitsblatt 7b.pdf"));
    const ProgramRun run = RunProgram(QStringList{"--worksheet", path} + options);
    QCOMPARE(run.ExitCode, 0);
    // Standard error must stay empty on success; a null QString equals an empty one.
    QCOMPARE(run.Err, QString());
    const QString text = SheetText(path);
    for (const QString& part : shown) QVERIFY2(text.contains(part), qPrintable(part));
    for (const QString& part : notShown) QVERIFY2(!text.contains(part), qPrintable(part));

    // Named by its seed, a sheet comes out the same again; a fresh seed makes
    // another.
    const QString seed = text.section(QStringLiteral("Arbeitsblatt Nr. "), 1).section(' ', 0, 0);
    // A second path, so that the repeat is a file of its own and not the first sheet read again.
    const QString again = folder.filePath(QStringLiteral("again.pdf"));
    QStringList withSeed = QStringList{"--worksheet", again} + options;
    // The seed is the number after "Arbeitsblatt Nr. " up to the next space. A row that gives
    // --seed already has it in its options.
    if (!options.contains(QStringLiteral("--seed"))) withSeed << "--seed" << seed;
    QCOMPARE(RunProgram(withSeed).ExitCode, 0);
    QCOMPARE(SheetText(again), text);
}

// Without a file name --worksheet asks for the dialog, which needs a display. That ends with
// status 1, not the 2 of a bad request, and the message points to the form of the command that
// works without one.
void SheetCommandTest::theDialogWithoutADisplayIsExplained() {
    const ProgramRun run = RunProgram({"--worksheet", "--level", "3"});
    QCOMPARE(run.ExitCode, 1);
    QVERIFY2(
        run.Err.contains(QStringLiteral("Der Dialog des Arbeitsblatts braucht einen Bildschirm")) &&
            run.Err.contains(QStringLiteral("talmiron --worksheet DATEI.pdf")),
        qPrintable(run.Err));
}

// The assignment holds what the teacher asked; its tasks are the PDF's of the
// same options, in the same order.
void SheetCommandTest::writesAnAssignmentOfTheSheetsTasks() {
    const QTemporaryDir folder;
    // All three runs below use these options. The fixed seed is what makes the tasks of the
    // assignment and of the PDF comparable.
    const QStringList options{"--level", "3", "--count", "12", "--kinds", "W,G", "--seed", "4711"};
    const QString path = folder.filePath(QStringLiteral("Übung 7b.talmiron"));
    const ProgramRun run = RunProgram(QStringList{"--worksheet", path, "--hand-in", "_einsammeln",
                                                  "--title", "Prozente für die 7b"} +
                                      options);
    QCOMPARE(run.ExitCode, 0);
    QCOMPARE(run.Err, QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto read = drill::ReadAssignment(file.readAll().toStdString());
    // The reader returns either an assignment or the reason it refused. QFAIL prints the reason
    // and leaves the test, so std::get below does not meet the string.
    if (const auto* why = std::get_if<std::string>(&read)) QFAIL(why->c_str());
    const drill::Assignment& assignment = std::get<drill::Assignment>(read);
    QCOMPARE(assignment.Title, std::string("Prozente für die 7b"));
    // The folder is stored just as it was typed, relative and without the path of the assignment.
    QCOMPARE(assignment.HandIn, std::string("_einsammeln"));
    QCOMPARE(assignment.Request.Level, 3);
    QCOMPARE(assignment.Seed, 4711u);
    QVERIFY(!assignment.PerPupil);

    const QString sheet = folder.filePath(QStringLiteral("sheet.pdf"));
    // Leaves the solutions out of the text searched below, so a question cannot be found among
    // them.
    QCOMPARE(RunProgram(QStringList{"--worksheet", sheet, "--no-solutions"} + options).ExitCode, 0);
    // The PDF's line breaks fall where the layout puts them. Folding all white space into single
    // spaces, here and in each question, lets a wrapped question match.
    const QString text = SheetText(sheet).simplified();
    qsizetype from = 0;
    // PerPupil is false, as checked above, so the tasks must be the sheet's own whichever pupil is
    // named here.
    for (const drill::SheetTask& task : drill::AssignmentTasks(assignment, "anna")) {
        const QString question = QString::fromStdString(task.Task.QuestionText).simplified();
        // Each search starts at the place of the previous hit, so a question that stands earlier
        // on the sheet than the one before it gives -1 and fails.
        from = text.indexOf(question, from);
        QVERIFY2(from >= 0, qPrintable(question));
    }

    // The same options with --per-pupil and no --title: the flag must come back set, and the title
    // must be filled in and not left empty.
    const QString perPupil = folder.filePath(QStringLiteral("each.talmiron"));
    QCOMPARE(RunProgram(QStringList{"--worksheet", perPupil, "--per-pupil"} + options).ExitCode, 0);
    QFile each(perPupil);
    QVERIFY(each.open(QIODevice::ReadOnly));
    const auto own = drill::ReadAssignment(each.readAll().toStdString());
    // Checked before std::get, which throws when the file was refused.
    QVERIFY(std::holds_alternative<drill::Assignment>(own));
    QVERIFY(std::get<drill::Assignment>(own).PerPupil);
    QVERIFY(!std::get<drill::Assignment>(own).Title.empty());
}

// A missing hand-in folder is made as a drop box; one that is there keeps its
// mode. Either way one line says where the work lands and who reads it.
void SheetCommandTest::makesTheHandInFolderAsADropBox() {
    const QTemporaryDir folder;
    // The program names the owner who can read the work; here that is the user who runs the test.
    const QString teacher = QString::fromLocal8Bit(getpwuid(getuid())->pw_name);
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("offen")));
    // Set explicitly, because the mode mkdir gives depends on the umask. These flags make 755:
    // everything for the owner, reading and entering for group and others.
    QVERIFY(QFile::setPermissions(folder.filePath(QStringLiteral("offen")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::ExeOther));
    // One run each: the folder as typed, what standard output says after the path, and the
    // folder's mode afterwards in octal.
    struct Row {
        QString handIn;
        QString says;
        QString mode;
    };
    const QString dropBox =
        QStringLiteral(
            "Schüler geben dort ab, sehen aber keine Abgaben und lesen keine fremden; "
            "lesen kann sie nur %1.\n")
            .arg(teacher);
    // The order matters: the second row finds the folder the first one made and must report it as
    // present, not as new. Mode 1733 lets group and others enter and add files but not list them,
    // and the sticky bit keeps them from deleting or renaming each other's.
    const Row rows[] = {
        {QStringLiteral("abgabe"),
         QStringLiteral("(neu angelegt als Abgabefach, Rechte 1733): ") + dropBox,
         QStringLiteral("1733")},
        {QStringLiteral("abgabe"), QStringLiteral("(ein Abgabefach, Rechte 1733): ") + dropBox,
         QStringLiteral("1733")},
        {QStringLiteral("offen"),
         QStringLiteral("(kein Abgabefach, Rechte 755): andere Benutzer können dort nicht abgeben, "
                        "ihre Arbeit landet in ihren eigenen Dokumenten; lesen kann sie %1.\n")
             .arg(teacher),
         QStringLiteral("755")},
    };
    for (const Row& row : rows) {
        // A relative hand-in folder is expected beside the assignment file, not in the directory
        // the program was started from.
        const QString target = folder.filePath(row.handIn);
        const ProgramRun run =
            RunProgram({"--worksheet", folder.filePath("7b.talmiron"), "--hand-in", row.handIn});
        QCOMPARE(run.ExitCode, 0);
        // Compares the whole output, so a further line or a missing line break fails as well.
        QCOMPARE(run.Out, QStringLiteral("Die Abgaben landen in %1 ").arg(target) + row.says);
        struct stat made {};
        // lstat does not follow a symbolic link, so the mode and owner are those of the entry
        // itself.
        QCOMPARE(lstat(QFile::encodeName(target).constData(), &made), 0);
        // The mask keeps the permission, set-id and sticky bits and drops the file type: 041733
        // for a folder becomes "1733".
        QCOMPARE(QString::number(made.st_mode & 07777, 8), row.mode);
        QCOMPARE(made.st_uid, getuid());
    }

    // No folder is made where its parent is missing, and no assignment written.
    const QString lost = folder.filePath(QStringLiteral("lost.talmiron"));
    // Only the last part of the path may be created: "nirgends" does not exist, so "abgabe" cannot
    // be made in it.
    const ProgramRun run = RunProgram({"--worksheet", lost, "--hand-in", "nirgends/abgabe"});
    QCOMPARE(run.ExitCode, 2);
    QVERIFY2(run.Err.contains(QStringLiteral("lässt sich nicht anlegen")), qPrintable(run.Err));
    QVERIFY(!QFile::exists(lost));
}

// The test runs without a GUI application of its own; only the program it starts is given a
// platform, through RunProgram.
QTEST_GUILESS_MAIN(SheetCommandTest)
#include "sheet_command_test.moc"
