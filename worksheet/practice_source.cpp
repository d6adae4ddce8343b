#include "worksheet/practice_source.h"

#include <QFileInfo>

#include "results/class_reading.h"
#include "results/record_reader.h"
#include "worksheet/practice_planning.h"

namespace worksheet {

std::variant<PracticePlan, QString> PlanFor(const QString& recordOrFolder) {
    const QFileInfo given(recordOrFolder);
    if (!given.exists())
        return QStringLiteral("there is no file or folder '%1' to make a practice sheet for.")
            .arg(recordOrFolder);
    if (given.isDir()) {
        const results::ClassReading reading =
            results::ReadClass(results::FindRecordFiles({recordOrFolder}));
        if (reading.Pupils.empty())
            return QStringLiteral(
                       "the folder '%1' holds no learning record or hand-in to make "
                       "a practice sheet for.")
                .arg(recordOrFolder);
        return PlanForClass(reading.Figures());
    }
    const results::RecordSummary summary = results::SummariseRecord(recordOrFolder);
    if (!summary.Figures)
        return QStringLiteral("'%1' is no learning record or hand-in that can be read: %2.")
            .arg(recordOrFolder, summary.Problem);
    return PlanForPupil(*summary.Figures);
}

}  // namespace worksheet
