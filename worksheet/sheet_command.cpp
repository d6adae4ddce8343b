/*
 * Runs the worksheet from its command line. The options become an order, a practice plan may then
 * re-aim it, and the file named decides whether an assignment, a quiz or a PDF is written; without
 * a file the dialog opens. A refusal at any stage returns its exit code at once, so the later
 * stages work on an order without a reported fault.
 */
#include "worksheet/sheet_command.h"

#include <cstdio>
#include <variant>

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include "language/users_language.h"
#include "product/facts.h"
#include "product/refusal.h"
#include "worksheet/practice_source.h"
#include "worksheet/quiz_file.h"
#include "worksheet/sheet_options.h"
#include "worksheet/sheet_program.h"
#include "worksheet/words.h"

namespace worksheet {
namespace {

constexpr int NoDisplay = 1;

// A name without an extension is taken for a PDF, as it always was.
bool IsPdfFile(const QString& path) {
    const QString extension = QFileInfo(path).suffix();
    return extension.isEmpty() ||
           extension.compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
}

// A record that cannot be read is no mistake on the command line: the message
// says what is wrong with the file, without pointing to the help.
int RefusePractice(const QString& why) {
    // The message is passed as an argument, not as the format, since a path in it may hold a
    // percent sign.
    std::fprintf(stderr, PRODUCT_PROGRAM ": %s\n", why.toLocal8Bit().constData());
    return product::UsageError;
}

}  // namespace

int RunWorksheetCommand(int& argc, char* argv[], bool hasDisplay,
                        const std::function<void(QApplication&)>& dressWindows) {
    // Writing a PDF needs fonts but no screen.
    if (!hasDisplay) {
        // Qt chooses its platform while the application is constructed, so this has to be set
        // before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // Comes before the parsing, so that the refusals below can be in the user's language.
    language::SpeakTheUsersLanguage(application);
    QCommandLineParser parser;
    // Makes -worksheet mean --worksheet instead of a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const SheetOptions options;
    options.AddTo(parser);
    // parse only reports an error, where process would print it and exit by itself; the refusal
    // stays with this program.
    if (!parser.parse(QCoreApplication::arguments())) {
        return product::RefuseCommandLine(parser.errorText());
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return product::RefuseCommandLine(
            Words::tr("Ein Arbeitsblatt geht in eine einzige Datei; unerwartetes Argument '%1'.")
                .arg(files.at(1)));
    }
    auto ordered = options.Order(parser);
    if (const auto* fault = std::get_if<QString>(&ordered)) {
        return product::RefuseCommandLine(*fault);
    }
    SheetOrder& order = std::get<SheetOrder>(ordered);
    if (const std::optional<QString> practiceFor = options.PracticeFor(parser)) {
        auto plan = PlanFor(*practiceFor);
        if (const auto* why = std::get_if<QString>(&plan)) return RefusePractice(*why);
        // Overwrites the level and kinds in the order, in place, before any output is chosen, so
        // files and dialog alike get the practice sheet.
        AimAt(order, std::move(std::get<PracticePlan>(plan)));
    }
    const QString handOutOption = options.HandOutOption(parser);
    // Asked first, because only an assignment takes the hand-out options; past this point, giving
    // one is refused.
    if (!files.isEmpty() && IsAssignmentFile(files.constFirst())) {
        return WriteAssignment(files.constFirst(), order, options.HandOutOf(parser));
    }
    if (!handOutOption.isEmpty()) {
        return product::RefuseCommandLine(Words::tr("%1 geht nur mit einer Übungsdatei (DATEI.%2).")
                                              .arg(handOutOption, QStringLiteral(PRODUCT_PROGRAM)));
    }
    if (!files.isEmpty()) {
        const QString& file = files.constFirst();
        if (const auto format = QuizFormatOf(file)) return WriteQuiz(file, *format, order);
        // "blatt" and "blatt.PDF" pass, while "blatt.docx" is refused.
        if (!IsPdfFile(file))
            return product::RefuseCommandLine(
                Words::tr("'%1' lässt sich nicht schreiben: Ein Arbeitsblatt geht nach DATEI.pdf, "
                          "ein Moodle-Test nach DATEI.xml (Moodle XML) oder DATEI.gift (GIFT), "
                          "eine Übung nach DATEI.%2.")
                    .arg(file, QStringLiteral(PRODUCT_PROGRAM)));
        return WriteSheetFile(file, order);
    }
    // On the offscreen platform the dialog would open unseen and wait for a click that cannot
    // come.
    if (!hasDisplay) {
        const QString refusal =
            Words::tr(
                "%1: Der Dialog des Arbeitsblatts braucht einen Bildschirm; ohne ihn "
                "nennen Sie die PDF-Datei, die er schreiben soll: %1 --worksheet DATEI.pdf")
                .arg(QStringLiteral(PRODUCT_PROGRAM));
        std::fprintf(stderr, "%s\n", refusal.toLocal8Bit().constData());
        return NoDisplay;
    }
    // Only the dialog shows windows, so the dressing is left until the file outputs have returned.
    dressWindows(application);
    return RunSheetDialog(order, options.SeedGiven(parser));
}

}  // namespace worksheet
