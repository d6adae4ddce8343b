#pragma once

#include <optional>
#include <variant>

#include <QString>

#include "reading/figures.h"
#include "reading/pupil_detail.h"

namespace reading {

// What reading one record gave: the pupil's figures, or why the file was left
// out; figures that were read may still carry a doubt.
struct RecordSummary {
    std::optional<PupilFigures> Figures;
    QString Problem;  // why it was left out, or what is doubtful about it
};

RecordSummary SummariseRecord(const QString& path);

// The games and every wrong answer of one record, or why they cannot be read.
std::variant<PupilDetail, QString> ReadPupilDetail(const QString& path);

}  // namespace reading
