// The program's options as an admin or a script meets them: help and version
// answered and the program ends, anything else refused in one line with exit
// status 2, with a display and without one.
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// What one run of the program left behind. The defaults double as the answer for a run that never
// came to a regular end: -1 equals neither of the exit codes the tests expect, 0 and 2, so such a
// run fails the first check on it.
struct Run {
    int ExitCode = -1;
    QString Out, Err;
};

// The data folder of a user of the test's own, so that no option touches the
// real user's learning record.
struct DataHome {
    // The folder is deleted together with this object, so a DataHome has to outlive both the run
    // that uses it and the checks on its files.
    QTemporaryDir folder;
    // Where the program keeps the learning record, named as the program is.
    QString Record() const {
        // Only the last part of the program's path counts: a program at /build/talmiron gives
        // <folder>/talmiron/lernprotokoll.sqlite. The tests create and look for the record at this
        // path, so it has to stay the one the program works out from XDG_DATA_HOME.
        return folder.filePath(QFileInfo(QStringLiteral(TALMIRON_PROGRAM)).fileName() +
                               QStringLiteral("/lernprotokoll.sqlite"));
    }
};

// The user's locale: the variables Qt reads it from, each with its value.
using Locale = QList<std::pair<QString, QString>>;
// LC_ALL is enough by itself, as it outranks LANG and the single LC_ variables. The expected texts
// of the option and refusal tests are English, hence the default of Start.
const Locale English{{QStringLiteral("LC_ALL"), QStringLiteral("en_GB.UTF-8")}};
// Names no German on purpose: the program answers in German wherever the locale does not ask for
// English, so the test needs no particular language from the machine.
const Locale German{{QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")}};

// Runs the program once to its end, in an environment of its own, and collects exit code and
// output. The default DataHome is a temporary that lives until the caller's whole expression is
// done, so its folder is there for the entire run. The input is all that the program can read;
// after it comes the end of the input.
Run Start(const QStringList& arguments, bool display, const DataHome& dataHome = DataHome(),
          const QByteArray& input = QByteArray(), const Locale& locale = English) {
    // Starts from the tester's environment, so that whatever the program needs to load at all
    // stays; the steps below replace only what would change its answers.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All four go before the wanted ones are set. A LANGUAGE=de left over from the tester's shell
    // would otherwise turn the English runs German, and an empty Locale would not mean "no locale
    // at all".
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    // Comes after the removal, or the variables just set would be lost again.
    for (const auto& [name, value] : locale) environment.insert(name, value);
    // Without it Qt warns on standard error, which is the program's to check.
    const QTemporaryDir runtimeFolder;
    // QTemporaryDir makes a folder only its owner may enter, which is what Qt asks of a runtime
    // folder; a folder open to others would bring a warning too.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    // Qt takes the place for a user's data from this variable, so the program's record ends up
    // below the same folder that Record() starts from.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.folder.path());
    // Removed for both kinds of run. An inherited platform setting, say offscreen from a build
    // server, would otherwise give the run "without a display" a platform after all.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // Qt's offscreen platform lets windows open without a screen, so the run "with a display"
    // works on a machine that has none.
    if (display) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TALMIRON_PROGRAM), arguments);
    // QProcess buffers the bytes, so there is no need to wait for the program's start first. The
    // channel closes once they are written; without that, a program asking a question would wait
    // for more input until the time limit.
    process.write(input);
    process.closeWriteChannel();
    // A program that took an option for "start the game" would not end.
    if (!process.waitForFinished(30000)) {
        // Ends the program and waits until it is gone, so that no process outlives the test or
        // still uses the temporary folders when they are deleted.
        process.kill();
        process.waitForFinished();
        return {};
    }
    // After a crash exitCode() means nothing, so a crashed run reports -1 and cannot pass for a
    // regular exit with 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

}  // namespace

// Qt Test finds the slots by name: it calls X_data first and then X once for each row that X_data
// added. Renaming one of a pair without the other leaves the test without its rows.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void optionsAreAnswered_data();
    void optionsAreAnswered();
    void forgetAsksBeforeDeleting_data();
    void forgetAsksBeforeDeleting();
    void aFileThatIsNoAssignmentIsRefusedBeforeAnyWindow_data();
    void aFileThatIsNoAssignmentIsRefusedBeforeAnyWindow();
    void theProgramSpeaksTheUsersLanguage_data();
    void theProgramSpeaksTheUsersLanguage();
};

void CommandLineTest::optionsAreAnswered_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // a pattern for all of standard output
    QTest::addColumn<QString>("err");  // the same for standard error

    // Plain text, not yet a pattern: the rows escape it, because an unescaped dot in a version
    // would match any character.
    const QString version = QStringLiteral("talmiron " TALMIRON_VERSION "\n");
    // Each option's description may go on over further, indented lines.
    const QString help = QStringLiteral(
        "Usage: talmiron \\[options\\] "
        "\\[FILE\\.pdf\\|FILE\\.xml\\|FILE\\.gift\\|FILE\\.talmiron\\]\n(.+\n)+\nOptions:\n"
        "  -h, --help +Show this help and exit\\.\n"
        "  -v, --version +Show the version and exit\\.\n"
        "  --record +Keep a learning record .+\n( {4,}.+\n)*"
        "  --no-record +Keep no learning record.+\n( {4,}.+\n)*"
        "  --forget +Delete the user's learning record.+\n( {4,}.+\n)*"
        "  --worksheet +.+\n( {4,}.+\n)*"
        "  --level <N> +.+\n( {4,}.+\n)*"
        "  --count <N> +.+\n( {4,}.+\n)*"
        "  --kinds <LIST> +.+\n( {4,}.+\n)*"
        "  --seed <S> +.+\n( {4,}.+\n)*"
        "  --no-solutions +.+\n( {4,}.+\n)*"
        "  --hand-in <FOLDER> +.+\n( {4,}.+\n)*"
        "  --title <TEXT> +.+\n( {4,}.+\n)*"
        "  --per-pupil +.+\n( {4,}.+\n)*"
        "  --for <RECORD> +.+\n( {4,}.+\n)*"
        "  --results +Open the window 'Evaluation' instead of the game: (.+\n)+"
        "  --csv <FILE> +With --results: write the overview as CSV (.+\n)+"
        "  --pdf <FILE> +With --results: write the overview as PDF and exit\\.\n"
        "\nArguments:\n"
        "  FILE +With --worksheet: the file to write, .+\n( {4,}.+\n)*");
    // Builds the pattern for a refusal from its reason, which is given as plain text and escaped
    // here. The pattern ends with the line break after the hint, so a second line on standard
    // error fails the row.
    const auto refusal = [](const QString& reason) {
        return QStringLiteral("talmiron: ") + QRegularExpression::escape(reason) +
               QStringLiteral(" Try 'talmiron --help'\\.\n");
    };

    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << QRegularExpression::escape(version) << "";
    QTest::newRow("-v") << QStringList{"-v"} << 0 << QRegularExpression::escape(version) << "";
    QTest::newRow(
        "--help: help, version, the record's, the worksheet's and the evaluation's options, "
        "nothing else")
        << QStringList{"--help"} << 0 << help << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << help << "";
    QTest::newRow("--bogus") << QStringList{"--bogus"} << 2 << ""
                             << refusal("Unknown option 'bogus'.");
    // Read letter by letter, -bogus would be refused for its first unknown letter; the message has
    // to name the whole word.
    QTest::newRow("-bogus is one unknown option, not five letters")
        << QStringList{"-bogus"} << 2 << "" << refusal("Unknown option 'bogus'.");
    // Qt's command line parser brings --help-all along with its ready-made help option, so this
    // row fails if the program goes over to that one.
    QTest::newRow("--help-all is not offered")
        << QStringList{"--help-all"} << 2 << "" << refusal("Unknown option 'help-all'.");
    QTest::newRow("an argument") << QStringList{"fotos"} << 2 << ""
                                 << refusal("unexpected argument 'fotos'.");
    // The wrong option wins: the version must not be printed, though --version comes first.
    QTest::newRow("an unknown option beside --version")
        << QStringList{"--version", "--bogus"} << 2 << "" << refusal("Unknown option 'bogus'.");
    // QGuiApplication takes -platform and its value out of the arguments. Neither may come back as
    // an unknown option or an unexpected argument, and --version is still answered.
    QTest::newRow("Qt's own options are Qt's") << QStringList{"-platform", "offscreen", "--version"}
                                               << 0 << QRegularExpression::escape(version) << "";
}

void CommandLineTest::optionsAreAnswered() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // The same expectations hold for both runs, so an option that works only after a platform was
    // loaded fails in the second.
    for (const bool display : {true, false}) {
        const Run run = Start(arguments, display);
        const QString where =
            display ? QStringLiteral("with a display") : QStringLiteral("without a display");
        // Checked before the output, since the message quotes standard error, which mostly tells
        // why the code is wrong.
        QVERIFY2(run.ExitCode == exitCode,
                 qPrintable(QStringLiteral("%1: exit code %2, expected %3; stderr: %4")
                                .arg(where)
                                .arg(run.ExitCode)
                                .arg(exitCode)
                                .arg(run.Err)));
        // A plain match would be content with a fitting piece anywhere; the anchors make the
        // pattern cover all of the output, so a stray line before or after it fails.
        const QRegularExpression outPattern(QRegularExpression::anchoredPattern(out));
        QVERIFY2(outPattern.match(run.Out).hasMatch(),
                 qPrintable(where + QStringLiteral(": stdout ") + run.Out));
        const QRegularExpression errPattern(QRegularExpression::anchoredPattern(err));
        QVERIFY2(errPattern.match(run.Err).hasMatch(),
                 qPrintable(where + QStringLiteral(": stderr ") + run.Err));
    }
}

// Only a clear yes deletes. The last row gives no input at all, so the program meets the end of
// the input at its question and has to keep the record.
void CommandLineTest::forgetAsksBeforeDeleting_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("ja") << QByteArray("ja\n") << true;
    QTest::newRow("j") << QByteArray("j\n") << true;
    QTest::newRow("n") << QByteArray("n\n") << false;
    QTest::newRow("no answer, as from a script") << QByteArray() << false;
}

// Help, version and deleting the record answer without a display too.
void CommandLineTest::forgetAsksBeforeDeleting() {
    QFETCH(QByteArray, input);
    QFETCH(bool, deleted);
    for (const bool display : {true, false}) {
        // A new folder for each run, because in the rows that delete, the first run has already
        // removed the record.
        const DataHome dataHome;
        QVERIFY(QDir().mkpath(QFileInfo(dataHome.Record()).absolutePath()));
        QFile record(dataHome.Record());
        // An empty file will do as the record: the test asks only whether it still exists
        // afterwards.
        QVERIFY(record.open(QIODevice::WriteOnly));
        record.close();

        // The answers "ja" and "j" and the prompt "[j/N]" belong to the German texts, so this run
        // must not use the English default.
        const Run run = Start({QStringLiteral("--forget")}, display, dataHome, input, German);
        // Keeping the record is a regular end too: "n" and a missing answer also give 0.
        QCOMPARE(run.ExitCode, 0);
        QVERIFY2(run.Out.contains(dataHome.Record()), qPrintable(run.Out));
        QVERIFY2(run.Out.contains(QStringLiteral("[j/N]")), qPrintable(run.Out));
        QCOMPARE(QFileInfo::exists(dataHome.Record()), !deleted);
    }
}

void CommandLineTest::aFileThatIsNoAssignmentIsRefusedBeforeAnyWindow_data() {
    QTest::addColumn<QByteArray>("content");  // empty: a folder of that name
    QTest::addColumn<QString>("says");
    // A complete assignment that the rows below spoil in one place, so that the refusal can only
    // come from that place.
    const QByteArray good =
        "[assignment]\nformat = 1\nid = 7b\ntitle = Prozente\nlevel = 3\n"
        "count = 5\nkinds = p\nseed = 1\nper-pupil = no\n";
    // The length is given because the bytes contain zeros; without it the array would end at the
    // first of them, after 8 of the 16 bytes.
    QTest::newRow("random bytes") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                  << "line 1: it does not begin as an assignment";
    // Also adds a setting this version does not know. The refusal has to speak of the newer
    // version, not of the unknown setting.
    QTest::newRow("a newer format")
        << QByteArray(good).replace("format = 1", "format = 7\nteam = yes")
        << "written by a newer version";
    QTest::newRow("a level out of range")
        << QByteArray(good).replace("level = 3", "level = 12") << "there is no level 12";
    QTest::newRow("a huge file") << QByteArray(100'000, '#') << "it is far too large";
    QTest::newRow("a folder") << QByteArray() << "there is no such file to read";
}

// Pupils pass assignments around: whatever the file holds, the game says in
// one line what is wrong with it and ends, with no window.
void CommandLineTest::aFileThatIsNoAssignmentIsRefusedBeforeAnyWindow() {
    QFETCH(QByteArray, content);
    QFETCH(QString, says);
    const QTemporaryDir folder;
    // The umlaut and the blank are there on purpose: the name has to come through the argument and
    // back in the message unchanged.
    const QString path = folder.filePath(QStringLiteral("Übung 7b.talmiron"));
    if (content.isEmpty()) {
        QVERIFY(QDir().mkpath(path));
    } else {
        // The file object ends with this block, which closes the file and writes out its buffered
        // bytes before the program is started.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    for (const bool display : {true, false}) {
        const Run run = Start({path}, display);
        QCOMPARE(run.ExitCode, 2);
        QVERIFY2(run.Err.startsWith(QStringLiteral("talmiron: '") + path + "' is no assignment"),
                 qPrintable(run.Err));
        QVERIFY2(run.Err.contains(says), qPrintable(run.Err));
        // Exactly one line break, so neither a warning from Qt nor a second message may join the
        // refusal.
        QCOMPARE(run.Err.count(QLatin1Char('\n')), 1);
    }
}

void CommandLineTest::theProgramSpeaksTheUsersLanguage_data() {
    QTest::addColumn<Locale>("locale");
    QTest::addColumn<bool>("english");
    // A locale of a single variable; Start has removed the other three, so nothing else can decide
    // the language.
    const auto only = [](const char* name, const char* value) {
        return Locale{{QString::fromLatin1(name), QString::fromLatin1(value)}};
    };
    QTest::newRow("no locale at all") << Locale{} << false;
    QTest::newRow("C") << only("LANG", "C") << false;
    QTest::newRow("POSIX") << only("LC_ALL", "POSIX") << false;
    QTest::newRow("German") << only("LANG", "de_DE.UTF-8") << false;
    QTest::newRow("French: German, the program's own") << only("LANG", "fr_FR.UTF-8") << false;
    QTest::newRow("US English") << only("LANG", "en_US.UTF-8") << true;
    QTest::newRow("British English in LC_ALL") << only("LC_ALL", "en_GB.UTF-8") << true;
    // The two variables disagree, and LC_ALL has to win: German in spite of the English LANG.
    QTest::newRow("LC_ALL over LANG")
        << Locale{{QStringLiteral("LC_ALL"), QStringLiteral("de_AT.UTF-8")},
                  {QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8")}}
        << false;
    // LANGUAGE is a list parted by colons, in order of preference; "en:de" asks for English first
    // and outranks the German LANG.
    QTest::newRow("LANGUAGE's first choice over LANG")
        << Locale{{QStringLiteral("LANGUAGE"), QStringLiteral("en:de")},
                  {QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8")}}
        << true;
}

// The help and the refusal in one language each, Qt's own words included.
void CommandLineTest::theProgramSpeaksTheUsersLanguage() {
    QFETCH(Locale, locale);
    QFETCH(bool, english);
    // Neither run has a display, so the language has to be settled without a window system.
    const Run help = Start({QStringLiteral("--help")}, false, DataHome(), {}, locale);
    const Run refused = Start({QStringLiteral("--bogus")}, false, DataHome(), {}, locale);
    QCOMPARE(help.ExitCode, 0);
    QCOMPARE(refused.ExitCode, 2);
    const QStringList expected =
        english ? QStringList{QStringLiteral("Usage: talmiron [options]"),
                              QStringLiteral("a percentage calculation drill game for pupils"),
                              QStringLiteral("Show this help and exit."),
                              QStringLiteral("--csv <FILE>"),
                              QStringLiteral("--hand-in <FOLDER>"),
                              QStringLiteral("--kinds <LIST>"),
                              QStringLiteral("--count <N>"),
                              QStringLiteral("--for <RECORD>")}
                : QStringList{QStringLiteral("Aufruf: talmiron [Optionen]"),
                              QStringLiteral("ein Spiel zum Üben der Prozentrechnung"),
                              QStringLiteral("Zeigt diese Hilfe und endet."),
                              QStringLiteral("--csv <DATEI>"),
                              QStringLiteral("--hand-in <ORDNER>"),
                              QStringLiteral("--kinds <LISTE>"),
                              QStringLiteral("--for <PROTOKOLL>"),
                              QStringLiteral("--count <N>"),
                              QStringLiteral("nach DATEI.pdf")};
    for (const QString& words : expected)
        QVERIFY2(help.Out.contains(words), qPrintable(words + QStringLiteral(" in: ") + help.Out));
    // Whole words: the English LIST is the beginning of the German LISTE.
    const QStringList otherLanguages =
        english ? QStringList{QStringLiteral("DATEI"), QStringLiteral("ORDNER"),
                              QStringLiteral("LISTE"), QStringLiteral("PROTOKOLL")}
                : QStringList{QStringLiteral("FILE"), QStringLiteral("FOLDER"),
                              QStringLiteral("LIST"), QStringLiteral("RECORD")};
    for (const QString& placeholder : otherLanguages)
        QVERIFY2(
            !help.Out.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(placeholder))),
            qPrintable(placeholder + QStringLiteral(" in: ") + help.Out));
    // Compared as a whole rather than searched: a refusal half in Qt's English and half in the
    // program's German would fail here.
    QCOMPARE(refused.Err, english ? QStringLiteral("talmiron: Unknown option 'bogus'. Try "
                                                   "'talmiron --help'.\n")
                                  : QStringLiteral("talmiron: Unbekannte Option 'bogus'. Mehr "
                                                   "dazu: 'talmiron --help'.\n"));
}

// The test itself runs without a window system, as only the program it starts may need one. The
// moc file is included below because the class with Q_OBJECT stands in a .cpp file.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
