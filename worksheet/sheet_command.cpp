#include "worksheet/sheet_command.h"

#include <cstdio>
#include <variant>

#include <QApplication>
#include <QCommandLineParser>

#include "product/facts.h"
#include "product/refusal.h"
#include "worksheet/sheet_options.h"
#include "worksheet/sheet_program.h"

namespace worksheet {
namespace {

constexpr int NoDisplay = 1;

}  // namespace

int RunWorksheetCommand(int& argc, char* argv[], bool hasDisplay,
                        const std::function<void(QApplication&)>& dressWindows) {
    // Writing a PDF needs fonts but no screen.
    if (!hasDisplay) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const SheetOptions options;
    options.AddTo(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        return product::RefuseCommandLine(parser.errorText());
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return product::RefuseCommandLine(
            QStringLiteral("a worksheet goes to one file; unexpected argument '%1'.")
                .arg(files.at(1)));
    }
    const auto order = options.Order(parser);
    if (const auto* fault = std::get_if<QString>(&order)) {
        return product::RefuseCommandLine(*fault);
    }
    const QString handOutOption = options.HandOutOption(parser);
    if (!files.isEmpty() && IsAssignmentFile(files.constFirst())) {
        return WriteAssignment(files.constFirst(), std::get<SheetOrder>(order),
                               options.HandOutOf(parser));
    }
    if (!handOutOption.isEmpty()) {
        return product::RefuseCommandLine(
            QStringLiteral("%1 goes only with an assignment file (FILE." PRODUCT_PROGRAM ").")
                .arg(handOutOption));
    }
    if (!files.isEmpty()) {
        return WriteSheetFile(files.constFirst(), std::get<SheetOrder>(order));
    }
    if (!hasDisplay) {
        std::fputs(PRODUCT_PROGRAM
                   ": the worksheet dialog needs a display; without one, name "
                   "the PDF file to write: " PRODUCT_PROGRAM " --worksheet FILE.pdf\n",
                   stderr);
        return NoDisplay;
    }
    dressWindows(application);
    return RunSheetDialog(std::get<SheetOrder>(order), options.SeedGiven(parser));
}

}  // namespace worksheet
