#include "app/command_line.h"

#include <cstdio>
#include <istream>
#include <ostream>

#include <ext/stdio_filebuf.h>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include "app/assignment_argument.h"
#include "app/words.h"
#include "product/facts.h"
#include "product/refusal.h"
#include "record/forget.h"
#include "record/places.h"
#include "results/results_options.h"
#include "worksheet/sheet_options.h"

namespace app {
namespace {

// The standard streams over the terminal, made only when a dialogue with the
// user is asked for: <iostream> would set up the streams and the C++ locale
// at every start, before the first frame, for a path taken rarely.
int ForgetAtTheTerminal() {
    __gnu_cxx::stdio_filebuf<char> input(stdin, std::ios::in);
    __gnu_cxx::stdio_filebuf<char> output(stdout, std::ios::out);
    std::istream in(&input);
    std::ostream out(&output);
    return record::Forget(record::RecordFilePath(), in, out);
}

// Qt's own words for its usage line, which Qt's translations give.
QString QtWords(const char* text) {
    return QCoreApplication::translate("QCommandLineParser", text);
}

// Qt's usage line names the path the program was started from; the program
// has one name.
QString HelpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    const QString usage = QtWords("Usage: %1").section(QStringLiteral("%1"), 0, 0);
    const QString options = QLatin1Char(' ') + QtWords("[options]");
    const qsizetype end = text.indexOf(options);
    if (text.startsWith(usage) && end > usage.size())
        text.replace(usage.size(), end - usage.size(), QStringLiteral(PRODUCT_PROGRAM));
    return text;
}

}  // namespace

std::variant<int, window::GameRequest> AnswerCommandLine(
    const QStringList& arguments, const std::function<void(const QString&)>& tellRefusal) {
    QCommandLineParser parser;
    // "-bogus" is one unknown option, not five unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Words::tr("%1, ein Spiel zum Üben der Prozentrechnung für Schülerinnen und Schüler.\n"
                  "Ohne Optionen öffnet es das Spielfenster.")
            .arg(QStringLiteral(PRODUCT_NAME)));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Words::tr("Zeigt diese Hilfe und endet."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Words::tr("Zeigt die Version und endet."));
    const QCommandLineOption recordOn(
        QStringLiteral("record"),
        Words::tr("Führt ein Lernprotokoll dieses Spiels im Datenordner des Benutzers."));
    const QCommandLineOption recordOff(
        QStringLiteral("no-record"),
        Words::tr("Führt kein Lernprotokoll, was auch immer die Konfigurationsdateien sagen."));
    const QCommandLineOption forget(
        QStringLiteral("forget"),
        Words::tr("Löscht das Lernprotokoll des Benutzers nach einem Ja im Terminal und endet."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(recordOn);
    parser.addOption(recordOff);
    parser.addOption(forget);
    const worksheet::SheetOptions sheet;
    sheet.AddTo(parser);
    // The evaluation answers these itself, before the game's command line is
    // read; they are here for the help text.
    results::ResultsOptions().AddTo(parser);

    if (!parser.parse(arguments)) return product::RefuseCommandLine(parser.errorText());
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1 || (files.size() == 1 && !worksheet::IsAssignmentFile(files.front())))
        return product::RefuseCommandLine(
            Words::tr("Unerwartetes Argument '%1'.").arg(files.back()));
    if (const QString stray = sheet.StrayOption(parser); !stray.isEmpty())
        return product::RefuseCommandLine(
            Words::tr("%1 geht nur zusammen mit --worksheet.").arg(stray));
    if (parser.isSet(help)) {
        std::fputs(HelpText(parser).toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::puts(PRODUCT_PROGRAM " " PRODUCT_VERSION);
        return 0;
    }
    if (parser.isSet(forget)) return ForgetAtTheTerminal();
    window::GameRequest request;
    if (parser.isSet(recordOn)) request.Record = record::RecordFlag::Record;
    if (parser.isSet(recordOff)) request.Record = record::RecordFlag::NoRecord;
    if (files.size() == 1) {
        auto assignment = LoadAssignment(files.front());
        if (const auto* why = std::get_if<QString>(&assignment)) {
            std::fprintf(stderr, PRODUCT_PROGRAM ": %s\n", why->toLocal8Bit().constData());
            if (tellRefusal) tellRefusal(*why);
            return product::UsageError;
        }
        request.Assignment = std::move(std::get<window::AssignmentToPlay>(assignment));
    }
    return request;
}

}  // namespace app
