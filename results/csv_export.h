#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

#include "reading/figures.h"

namespace results {

// The class overview as a file a spreadsheet of the user's language opens
// directly: UTF-8 with a byte order mark, fields quoted as RFC 4180 has it,
// lines ended by CR LF; in German semicolons and decimal commas, in English
// commas and decimal points, the headings in the user's language. One row per
// pupil: the overview's columns, then one column per kind of mistake with its
// count.
QByteArray OverviewCsv(const std::vector<reading::PupilFigures>& pupils);

// Writes it to a file, whole or not at all; on failure says why.
bool WriteOverviewCsv(const QString& path, const std::vector<reading::PupilFigures>& pupils,
                      QString& problem);

}  // namespace results
