#pragma once

#include <memory>

#include <QPagedPaintDevice>
#include <QString>
#include <QTextDocument>

#include "results/class_reading.h"

namespace results {

// The class overview for paper: a heading, the table, the class's mistakes,
// and the files left out or doubted with their reasons.
std::unique_ptr<QTextDocument> OverviewDocument(const ClassReading& reading);

// Prints onto a printer or a PDF writer, in landscape, since the table is wide.
void PrintOverview(const ClassReading& reading, QPagedPaintDevice& device);

// Writes the overview as a PDF file; on failure says why.
bool WriteOverviewPdf(const QString& path, const ClassReading& reading, QString& problem);

}  // namespace results
