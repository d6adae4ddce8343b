/*
 * Shows one assignment's tasks as a table under a choice of assignments. The constructor works out
 * the tables of all assignments at once and keeps them in tables_, whose order the choice box
 * shares, so that an index in the one is an index in the other. Picking an entry runs Show, which
 * computes no figures but rewrites the summary and replaces the widget below it.
 */
#include "results/assignment_page.h"

#include <algorithm>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "language/translated.h"
#include "results/cell_text.h"
#include "results/charts.h"

namespace results {
namespace {

// An empty answer counts as a wrong one like others, so it gets words of its own instead of a
// blank before the number. An answer "12" given by three pupils reads "12 (3×)".
QString WrongAnswerText(const reading::FrequentWrong& wrong) {
    const QString typed = wrong.Typed.empty() ? AssignmentPage::tr("(nichts eingegeben)")
                                              : QString::fromStdString(wrong.Typed);
    // In one go: what a pupil typed may hold a "%2" of its own.
    return AssignmentPage::tr("%1 (%2×)").arg(typed, QString::number(wrong.Pupils));
}

// Gives one row per task, its cells in the order of Headings. NumbersTable matches the two by
// position alone, so a column added or moved here must be changed there too.
QList<QStringList> Cells(const std::vector<reading::TaskFigures>& rows) {
    QList<QStringList> cells;
    for (const reading::TaskFigures& row : rows) {
        const std::optional<reading::FrequentWrong>& wrong = row.MostFrequentWrong;
        cells << QStringList{
            QString::number(row.Number),
            row.Answered > 0 ? QString::fromStdString(row.Question)
                             : AssignmentPage::tr("(von niemandem beantwortet)"),
            QString::number(row.Answered),
            QString::number(row.RightFirstTime),
            wrong ? WrongAnswerText(*wrong) : QString(),
            wrong ? ToQString(drill::MistakeName(wrong->Kind, language::Translated())) : QString()};
    }
    return cells;
}

// The true at the end of a heading marks a column of numbers, which NumbersTable aligns to the
// right. The last column is text and therefore stretches over the width left.
QList<Heading> Headings() {
    return {
        {AssignmentPage::tr("Nr."), AssignmentPage::tr("Nummer der Aufgabe in der Übung"), true},
        {AssignmentPage::tr("Aufgabe"),
         AssignmentPage::tr("die Aufgabe, wie die Schüler sie sahen")},
        {AssignmentPage::tr("beantwortet"),
         AssignmentPage::tr("Schüler, die die Aufgabe beantwortet haben"), true},
        {AssignmentPage::tr("1. Mal richtig"),
         AssignmentPage::tr("Schüler, die beim ersten Mal richtig geantwortet haben"), true},
        {AssignmentPage::tr("häufig falsch"),
         AssignmentPage::tr("die häufigste falsche Antwort, mit der Zahl der Schüler, die sie "
                            "gegeben haben")},
        {AssignmentPage::tr("Fehlerart"),
         AssignmentPage::tr("die Fehlerart der häufigsten falschen Antwort")}};
}

}  // namespace

AssignmentPage::AssignmentPage(const reading::ClassReading& classReading, QWidget* parent)
    : QWidget(parent) {
    for (reading::AssignmentChoice& assignment : reading::AssignmentsIn(classReading)) {
        const auto handIns = std::count_if(classReading.Pupils.cbegin(), classReading.Pupils.cend(),
                                           [&](const reading::PupilEntry& pupil) {
                                               // Counts entries by the assignment their figures
                                               // belong to, whether or not any task was answered; a
                                               // table can thus have hand-ins and still no rows.
                                               return pupil.Figures.AssignmentId == assignment.Id;
                                           });
        std::vector<reading::TaskFigures> rows =
            reading::TasksOf(classReading, assignment.Id, language::Translated());
        // The assignment is moved from only here, after the count and TasksOf have used its Id.
        tables_.push_back({std::move(assignment), static_cast<int>(handIns), std::move(rows)});
    }
    layout_ = new QVBoxLayout(this);
    auto* choice = new QHBoxLayout;
    auto* label = new QLabel(tr("&Übung:"), this);
    choices_ = new QComboBox(this);
    choices_->setObjectName(QStringLiteral("assignmentChoice"));
    choices_->setAccessibleName(tr("Übung"));
    choices_->setAccessibleDescription(tr("Die Übung, deren Aufgaben die Tabelle zeigt."));
    // Items go in without sorting, in the order of tables_, because Chosen and Show use the box's
    // index to look up the table.
    for (const Table& table : tables_)
        choices_->addItem(QString::fromStdString(table.Assignment.Label));
    label->setBuddy(choices_);
    choices_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    choice->addWidget(label);
    choice->addWidget(choices_);
    choice->addStretch(1);
    layout_->addLayout(choice);
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    layout_->addWidget(summary_);
    // Connected only once the box is filled and summary_ exists: the first item added to an empty
    // box becomes current and emits the signal, and Show would then write to a null label. The
    // first table is therefore shown by the call below.
    connect(choices_, &QComboBox::currentIndexChanged, this, &AssignmentPage::Show);
    Show(choices_->currentIndex());
}

std::string AssignmentPage::Chosen() const {
    const int choice = choices_->currentIndex();
    // The index is -1 while the box has no entry; the id is then empty.
    if (choice < 0) return {};
    return tables_[static_cast<std::size_t>(choice)].Assignment.Id;
}

void AssignmentPage::Show(int choice) {
    if (choice < 0) return;
    const Table& shown = tables_[static_cast<std::size_t>(choice)];
    summary_->setText(tr("Abgaben: %1 (von mehreren Versuchen eines Schülers zählt der letzte "
                         "fertige, sonst der mit den meisten Prüfungen)")
                          .arg(shown.HandIns));
    // On the first call this is null, which delete accepts. Later, the old widget takes itself out
    // of the layout as it is destroyed, so the new one can be added at the end, again below the
    // summary.
    delete table_;
    if (shown.Rows.empty()) {
        auto* none = new QLabel(tr("In diesen Abgaben ist keine Aufgabe beantwortet."), this);
        // A label takes no keyboard focus by default; with it, the message can be reached by
        // keyboard where the table would have been.
        none->setFocusPolicy(Qt::StrongFocus);
        table_ = none;
    } else {
        table_ = NumbersTable(
            tr("Aufgaben der Übung „%1“").arg(QString::fromStdString(shown.Assignment.Label)),
            Headings(), Cells(shown.Rows), this);
        table_->setObjectName(QStringLiteral("taskTable"));
        table_->setAccessibleDescription(
            tr("Eine Zeile je Aufgabe: wie viele Schüler sie beantwortet haben, wie viele beim "
               "ersten Mal richtig, und die häufigste falsche Antwort."));
    }
    // With the only stretch factor in this layout, the table takes the spare height.
    layout_->addWidget(table_, 1);
}

}  // namespace results
