#pragma once

#include <memory>
#include <string>

#include <QPagedPaintDevice>
#include <QString>
#include <QTextDocument>

#include "reading/class_reading.h"

namespace results {

// The class overview for paper: a heading, the table, the class's mistakes,
// and the files left out or doubted with their reasons. The heading names
// the class's assignment: the one chosen on screen, or the one all hand-ins
// belong to.
std::unique_ptr<QTextDocument> OverviewDocument(const reading::ClassReading& classReading,
                                                const std::string& chosenAssignment = {});

// The heading of the paper, which is also the PDF's title.
QString OverviewTitle(const reading::ClassReading& classReading,
                      const std::string& chosenAssignment);

// Prints onto a printer or a PDF writer, in landscape, since the table is wide.
void PrintOverview(const reading::ClassReading& classReading, const std::string& chosenAssignment,
                   QPagedPaintDevice& device);

// Writes the overview as a PDF file; on failure says why.
bool WriteOverviewPdf(const QString& path, const reading::ClassReading& classReading,
                      const std::string& chosenAssignment, QString& problem);

}  // namespace results
