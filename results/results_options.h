#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

namespace results {

// The evaluation's options: the program's help shows them, the evaluation's
// module reads them. Qt Core only, so that the program's help needs none of
// the evaluation's libraries.
// The descriptions are German in the code, in the user's language as the
// program's translations give them.
struct ResultsOptions {
    QCommandLineOption Results{
        QStringLiteral("results"),
        QCoreApplication::translate(
            "ResultsOptions",
            "Öffnet die Auswertung statt des Spiels: das eigene Lernprotokoll des Benutzers "
            "oder, mit Protokolldateien oder Ordnern davon als folgenden Argumenten, eine "
            "Klassenübersicht.")};
    QCommandLineOption Csv{
        QStringLiteral("csv"),
        QCoreApplication::translate("ResultsOptions",
                                    "Mit --results: schreibt die Übersicht als "
                                    "CSV für eine Tabellenkalkulation und endet."),
        QCoreApplication::translate("ResultsOptions", "DATEI")};
    QCommandLineOption Pdf{
        QStringLiteral("pdf"),
        QCoreApplication::translate("ResultsOptions",
                                    "Mit --results: schreibt die Übersicht als PDF und endet."),
        QCoreApplication::translate("ResultsOptions", "DATEI")};

    void AddTo(QCommandLineParser& parser) const { parser.addOptions({Results, Csv, Pdf}); }
};

}  // namespace results
