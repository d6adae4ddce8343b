/*
 * Reads a class folder or a single record and has the planning rules turn its figures into a
 * practice plan. Where no plan comes of it, a sentence naming the path is returned instead, and
 * the caller tells the two by the variant's type.
 */
#include "worksheet/practice_source.h"

#include <QFileInfo>

#include "language/translated.h"
#include "reading/class_reading.h"
#include "reading/record_reader.h"
#include "worksheet/practice_planning.h"
#include "worksheet/words.h"

namespace worksheet {

std::variant<PracticePlan, QString> PlanFor(const QString& recordOrFolder) {
    const QFileInfo given(recordOrFolder);
    if (!given.exists())
        return Words::tr(
                   "Es gibt keine Datei und keinen Ordner '%1', für die ein Übungsblatt "
                   "zu machen wäre.")
            .arg(recordOrFolder);
    if (given.isDir()) {
        const reading::ClassReading classReading =
            reading::ReadClass(reading::FindRecordFiles({recordOrFolder}));
        // PlanForClass would still make an ordinary sheet for no pupils, so an empty folder is
        // turned away first.
        if (classReading.Pupils.empty())
            return Words::tr(
                       "Der Ordner '%1' enthält kein Lernprotokoll und keine Abgabe, für "
                       "die ein Übungsblatt zu machen wäre.")
                .arg(recordOrFolder);
        return PlanForClass(classReading.Figures(), language::Translated());
    }
    const reading::RecordSummary summary = reading::SummariseRecord(recordOrFolder);
    // Both texts go in with one arg call, so a "%2" in the path is not filled in.
    if (!summary.Figures)
        return Words::tr("'%1' ist kein Lernprotokoll und keine Abgabe, die sich lesen lässt: %2.")
            .arg(recordOrFolder, summary.Problem);
    return PlanForPupil(*summary.Figures, language::Translated());
}

}  // namespace worksheet
