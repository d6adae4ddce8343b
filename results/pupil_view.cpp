/*
 * Builds the view of one pupil from two sources: the figures handed in give the words on top and
 * the mistake chart, while the record file, read anew on each call, gives the level chart and the
 * table of wrong answers. PupilView adds the words first, so they stay in sight when the file
 * cannot be read or holds nothing to draw. Below them a vertical splitter takes the row of charts
 * and then the table.
 */
#include "results/pupil_view.h"

#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

#include "language/translated.h"
#include "reading/record_reader.h"
#include "results/cell_text.h"
#include "results/charts.h"
#include "results/progress_words.h"
#include "results/words.h"

namespace results {
namespace {

QLabel* ProgressLabel(const reading::PupilFigures& pupil, Reader reader, QWidget* parent) {
    QStringList lines;
    for (const std::string& line : ProgressInWords(pupil, reader, language::Translated()))
        lines << QString::fromStdString(line);
    auto* label = new QLabel(lines.join(QLatin1Char('\n')), parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Comes after the interaction flags, since setting those resets the focus policy to click
    // only; strong focus lets the Tab key reach the text.
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAccessibleName(
        Words::tr("Lernstand von %1").arg(QString::fromStdString(pupil.Login)));
    label->setAccessibleDescription(lines.join(QLatin1Char(' ')));
    return label;
}

// A refused answer keeps its kind of mistake in the last column, with a note that the game did not
// take it.
QWidget* WrongAnswers(const std::vector<reading::WrongAnswer>& answers, QWidget* parent) {
    const drill::Language& language = language::Translated();
    QList<QStringList> rows;
    for (const reading::WrongAnswer& answer : answers)
        rows << QStringList{LocalTimeText(answer.CheckedAt),
                            QString::fromStdString(reading::QuestionText(answer.Task, language)),
                            QString::fromStdString(answer.Typed),
                            QString::fromStdString(reading::RightAnswerText(answer.Task, language)),
                            answer.Refused
                                ? Words::tr("%1 (vom Spiel nicht angenommen: 0 vor dem Komma)")
                                      .arg(ToQString(drill::MistakeName(answer.Kind, language)))
                                : ToQString(drill::MistakeName(answer.Kind, language))};
    return NumbersTable(Words::tr("Falsche Antworten"),
                        {{Words::tr("Zeitpunkt")},
                         {Words::tr("Aufgabe")},
                         {Words::tr("eingegeben")},
                         {Words::tr("richtig wäre")},
                         {Words::tr("Fehlerart")}},
                        rows, parent);
}

}  // namespace

QWidget* PupilView(const reading::PupilFigures& pupil, const QString& path, Reader reader,
                   QWidget* parent) {
    auto* view = new QWidget(parent);
    auto* layout = new QVBoxLayout(view);
    layout->addWidget(ProgressLabel(pupil, reader, view));
    const auto detail = reading::ReadPupilDetail(path);
    // The result is either a text saying what went wrong or the detail read; with the text, the
    // view ends after this message, and the stretch keeps words and message at the top.
    if (const auto* problem = std::get_if<QString>(&detail)) {
        layout->addWidget(new QLabel(
            Words::tr("Die Spiele und Antworten sind nicht lesbar: %1").arg(*problem), view));
        layout->addStretch();
        return view;
    }
    const reading::PupilDetail& read = std::get<reading::PupilDetail>(detail);
    auto* parts = new QSplitter(Qt::Vertical, view);
    // A chart only where it says something: the levels where there was more
    // than one game to climb in (an assignment keeps its own level), the
    // mistakes where there were any.
    const bool levelsMoved = pupil.AssignmentId.empty() && read.Games.size() > 1;
    const bool mistakes = !read.WrongAnswers.empty();
    if (levelsMoved || mistakes) {
        auto* charts = new QSplitter(Qt::Horizontal, parts);
        if (levelsMoved) charts->addWidget(LevelChart(read.Games, charts));
        if (mistakes)
            charts->addWidget(
                MistakeChart(pupil.Mistakes, Words::tr("Fehlerarten"), Qt::Vertical, charts));
        parts->addWidget(charts);
    }
    if (mistakes) parts->addWidget(WrongAnswers(read.WrongAnswers, parts));
    // Nothing was added, so the empty splitter is deleted: as a child of the view it would
    // otherwise live on outside the layout.
    if (parts->count() == 0) {
        delete parts;
        layout->addStretch();
        return view;
    }
    // Charts and table share the height 3 to 2. When the levels alone are shown there is no second
    // part, and QSplitter ignores the factor for it.
    parts->setStretchFactor(0, 3);
    parts->setStretchFactor(1, 2);
    layout->addWidget(parts, 1);
    return view;
}

}  // namespace results
