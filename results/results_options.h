#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

namespace results {

// The evaluation's options: the program's help shows them, the evaluation's
// module reads them. Qt Core only, so that the program's help needs none of
// the evaluation's libraries.
struct ResultsOptions {
    QCommandLineOption Results{
        QStringLiteral("results"),
        QStringLiteral("Open the evaluation 'Auswertung' instead of the game: of the user's own "
                       "learning record, or, with record files or folders of them as the "
                       "arguments that follow, a class overview.")};
    QCommandLineOption Csv{
        QStringLiteral("csv"),
        QStringLiteral("With --results: write the overview as CSV for a spreadsheet and exit."),
        QStringLiteral("FILE")};
    QCommandLineOption Pdf{QStringLiteral("pdf"),
                           QStringLiteral("With --results: write the overview as PDF and exit."),
                           QStringLiteral("FILE")};

    void AddTo(QCommandLineParser& parser) const { parser.addOptions({Results, Csv, Pdf}); }
};

}  // namespace results
