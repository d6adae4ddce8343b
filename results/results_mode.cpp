// The evaluation as a mode of the program, in a module of its own: reads the
// records named after --results (the user's own without a name), then writes
// --csv and --pdf and exits, or, without either, opens the window
// "Auswertung" (an empty overview for a user without a record of their own).
// Its exit status: 0 when a record was read or the empty overview shown, 2
// when none was or the options are wrong, 1 when a file could not be written
// or there is no display for the window.
#include <cstdio>

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include "language/users_language.h"
#include "mode_contract/entry.h"
#include "mode_contract/raw_arguments.h"
#include "product/facts.h"
#include "product/refusal.h"
#include "reading/class_reading.h"
#include "record/places.h"
#include "results/csv_export.h"
#include "results/overview_report.h"
#include "results/results_options.h"
#include "results/results_window.h"
#include "results/words.h"

namespace results {
namespace {

constexpr int Read = 0;
constexpr int WriteFailed = 1;
constexpr int NothingRead = 2;

void Tell(const QString& text) { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }

void ReportNotes(const reading::ClassReading& classReading) {
    for (const reading::FileNote& note : classReading.Notes)
        Tell((note.LeftOut ? Words::tr("%1: weggelassen: %2") : Words::tr("%1: Vorbehalt: %2"))
                 .arg(QDir::toNativeSeparators(note.Path), note.Reason));
}

// Qt's own warnings (about the runtime folder, fonts, the platform) are no
// news to a teacher at a terminal: only the program's messages and Qt's
// critical ones reach standard error.
void QuietQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) Tell(message);
}

bool Written(bool written, const QString& path, const QString& problem) {
    if (!written) Tell(Words::tr("%1 ließ sich nicht schreiben: %2").arg(path, problem));
    return written;
}

}  // namespace
}  // namespace results

int RunMode(int& argc, char* argv[], bool hasDisplay, mode_contract::DressWindows dressWindows) {
    using namespace results;
    const bool writes = mode_contract::NamesOption(argc, argv, {"csv", "pdf"});
    // Files are written without a window: no display is needed for them.
    if (writes && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !mode_contract::NamesOption(argc, argv, {"platform"}))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!writes && !hasDisplay) {
        // A window's application needs the display; the message needs only
        // the user's language.
        QCoreApplication application(argc, argv);
        language::SpeakTheUsersLanguage(application);
        Tell(Words::tr("%1: kein Bildschirm für das Fenster „Auswertung“; --csv DATEI oder --pdf "
                       "DATEI schreiben die Übersicht ohne einen")
                 .arg(QStringLiteral(PRODUCT_PROGRAM)));
        return WriteFailed;
    }
    qInstallMessageHandler(QuietQtWarnings);
    QApplication application(argc, argv);
    language::SpeakTheUsersLanguage(application);

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const ResultsOptions options;
    options.AddTo(parser);
    if (!parser.parse(QCoreApplication::arguments()) || !parser.isSet(options.Results)) {
        return product::RefuseCommandLine(parser.errorText().isEmpty()
                                              ? Words::tr("--csv und --pdf brauchen --results.")
                                              : parser.errorText());
    }

    const QStringList named = parser.positionalArguments();
    const bool own = named.isEmpty();
    // A user without a record of their own, a teacher as a rule, gets an
    // empty overview that says how to open the class's records.
    const bool nothingToRead = own && !writes && !QFileInfo::exists(record::RecordFilePath());
    const reading::ClassReading classReading =
        nothingToRead ? reading::ClassReading{}
                      : reading::ReadClass(own ? QStringList{record::RecordFilePath()}
                                               : reading::FindRecordFiles(named));
    ReportNotes(classReading);
    if (!own && classReading.Pupils.empty() && classReading.Notes.empty())
        Tell(Words::tr("%1: keine Lernprotokolle (*.sqlite, *.sqlite3, *.db) in %2")
                 .arg(QStringLiteral(PRODUCT_PROGRAM), named.join(QStringLiteral(", "))));
    const int status = classReading.Pupils.empty() ? NothingRead : Read;

    if (writes) {
        QString problem;
        bool written = true;
        if (parser.isSet(options.Csv))
            written &= Written(
                WriteOverviewCsv(parser.value(options.Csv), classReading.Figures(), problem),
                parser.value(options.Csv), problem);
        if (parser.isSet(options.Pdf))
            written &=
                Written(WriteOverviewPdf(parser.value(options.Pdf), classReading, {}, problem),
                        parser.value(options.Pdf), problem);
        return written ? status : WriteFailed;
    }

    dressWindows(application);
    ResultsWindow window(classReading, own && !nothingToRead ? ResultsWindow::Audience::Pupil
                                                             : ResultsWindow::Audience::Teacher);
    window.show();
    application.exec();
    return nothingToRead ? Read : status;
}
