// The program's options as an admin or a script meets them: help and version
// answered and the program ends, anything else refused in one line with exit
// status 2, with a display and without one.
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// What one run leaves behind. ExitCode stays -1 for a program that did not start, crashed or had
// to be killed; no row expects -1, so such a run fails its row.
struct Run {
    int ExitCode = -1;
    QString Out, Err;
};

// Runs the program to its end in a changed copy of the environment and collects its exit code and
// both output streams. The test's own environment stays as it is.
Run Start(const QStringList& arguments, bool display) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without it Qt warns on standard error, which is the program's to check.
    const QTemporaryDir runtimeFolder;
    // The folder is deleted when runtimeFolder goes out of scope. It is declared before the
    // process, so it outlasts it.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    // All three are removed for both kinds of run, so that neither the display nor the platform
    // chosen on the testing machine leaks in. The offscreen platform has to be set after this
    // loop, which would otherwise remove it again.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (display) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TALMIRON_PROGRAM), arguments);
    // A program that took an option for "start the game" would not end.
    if (!process.waitForFinished(30000)) {
        // kill() does not wait for the end, so the second wait lets the process finish before its
        // QProcess is destroyed. The empty Run returned then carries -1.
        process.kill();
        process.waitForFinished();
        return {};
    }
    // After a crash exitCode() means nothing, so -1 stands in for it.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void optionsAreAnswered_data();
    void optionsAreAnswered();
};

void CommandLineTest::optionsAreAnswered_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // a pattern for all of standard output
    QTest::addColumn<QString>("err");  // the same for standard error

    // Plain text, unlike the help below, which is already a pattern. The rows therefore escape it,
    // or its dots would match any character.
    const QString version = QStringLiteral("talmiron " TALMIRON_VERSION "\n");
    // Each option's description may go on over further, indented lines.
    const QString help = QStringLiteral(
        "Usage: \\S+ \\[options\\] \\[FILE\\.pdf\\]\n(.+\n)+\nOptions:\n"
        "  -h, --help +Show this help and exit\\.\n"
        "  -v, --version +Show the version and exit\\.\n"
        "  --worksheet +.+\n( {4,}.+\n)*"
        "  --level <N> +.+\n( {4,}.+\n)*"
        "  --count <K> +.+\n( {4,}.+\n)*"
        "  --kinds <LIST> +.+\n( {4,}.+\n)*"
        "  --seed <S> +.+\n( {4,}.+\n)*"
        "  --no-solutions +.+\n( {4,}.+\n)*"
        "\nArguments:\n"
        "  FILE\\.pdf +With --worksheet: the PDF file to write\\.\n");
    // Builds the pattern for the single line of a refusal. Only the reason is escaped, as the rows
    // give it in plain words; the closing part is written as a pattern already.
    const auto refusal = [](const QString& reason) {
        return QStringLiteral("talmiron: ") + QRegularExpression::escape(reason) +
               QStringLiteral(" Try 'talmiron --help'\\.\n");
    };

    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << QRegularExpression::escape(version) << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << QRegularExpression::escape(version) << "";
    QTest::newRow("--help: help, version, the worksheet's options and nothing else")
        << QStringList{"--help"} << 0 << help << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << help << "";
    QTest::newRow("--bogus") << QStringList{"--bogus"} << 2 << ""
                             << refusal("Unknown option 'bogus'.");
    // The refusal has to name 'bogus' whole; a reading letter by letter would not.
    QTest::newRow("-bogus is one unknown option, not five letters")
        << QStringList{"-bogus"} << 2 << "" << refusal("Unknown option 'bogus'.");
    QTest::newRow("--help-all is not offered")
        << QStringList{"--help-all"} << 2 << "" << refusal("Unknown option 'help-all'.");
    QTest::newRow("an argument") << QStringList{"fotos"} << 2 << ""
                                 << refusal("unexpected argument 'fotos'.");
    // The valid option must not win: nothing is printed on standard output and the status is 2,
    // not 0.
    QTest::newRow("an unknown option beside --version")
        << QStringList{"--version", "--bogus"} << 2 << "" << refusal("Unknown option 'bogus'.");
    // "offscreen" is the value of -platform. If the pair were not taken out first, the word would
    // be refused as a stray argument, as 'fotos' is above.
    QTest::newRow("Qt's own options are Qt's") << QStringList{"-platform", "offscreen", "--version"}
                                               << 0 << QRegularExpression::escape(version) << "";
}

void CommandLineTest::optionsAreAnswered() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // Each row runs the program twice against the same expectations. A failed check leaves the
    // function at once, so a failure with a display hides the run without one.
    for (const bool display : {true, false}) {
        const Run run = Start(arguments, display);
        const QString where =
            display ? QStringLiteral("with a display") : QStringLiteral("without a display");
        QVERIFY2(run.ExitCode == exitCode,
                 qPrintable(QStringLiteral("%1: exit code %2, expected %3; stderr: %4")
                                .arg(where)
                                .arg(run.ExitCode)
                                .arg(exitCode)
                                .arg(run.Err)));
        // Anchored, the pattern has to cover the whole stream, not just some part of it. An empty
        // pattern thus demands that nothing at all was written.
        const QRegularExpression outPattern(QRegularExpression::anchoredPattern(out));
        QVERIFY2(outPattern.match(run.Out).hasMatch(),
                 qPrintable(where + QStringLiteral(": stdout ") + run.Out));
        const QRegularExpression errPattern(QRegularExpression::anchoredPattern(err));
        QVERIFY2(errPattern.match(run.Err).hasMatch(),
                 qPrintable(where + QStringLiteral(": stderr ") + run.Err));
    }
}

// The test itself needs no display, as only the program it starts may open one. This main makes a
// QCoreApplication, so the test also runs on a machine without a screen.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
