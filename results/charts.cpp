/*
 * Builds the evaluation's tables of numbers and its charts, each chart joined to a table of the
 * same figures. MistakeChart and LevelChart fill chart and rows from one set of data, then pass
 * both widgets to Paired. The table is more than an extra: the chart's accessible description
 * sends the reader to it, so a chart should not be shown without one. The two functions for column
 * widths differ in when they act: FitColumns measures once, FitColumnsGiving sets modes that keep
 * the header adjusting.
 */
#include "results/charts.h"

#include <algorithm>

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QTableWidget>
#include <QValueAxis>

#include "language/translated.h"
#include "reading/figures.h"
#include "results/cell_text.h"
#include "results/count_scale.h"
#include "results/words.h"

namespace results {
namespace {

// The view takes ownership of the chart. The legend is hidden because each chart here has a single
// series, which its title already names.
QChartView* ChartView(QChart* chart, const QString& name, QWidget* parent) {
    chart->legend()->hide();
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(320, 240);
    view->setAccessibleName(name);
    view->setAccessibleDescription(Words::tr("Die Zahlen stehen in der Tabelle daneben."));
    return view;
}

// Both widgets arrive as children of the caller's parent; adding them to the layout makes them
// children of the pair, so they are destroyed with it. Spare room is shared 3 to 2 in favour of
// the chart.
QWidget* Paired(QWidget* chart, QWidget* table, Qt::Orientation pairing, QWidget* parent) {
    auto* pair = new QWidget(parent);
    auto* layout = pairing == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(pair))
                                             : new QVBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart, 3);
    layout->addWidget(table, 2);
    return pair;
}

}  // namespace

QWidget* NumbersTable(const QString& name, const QList<Heading>& headings,
                      const QList<QStringList>& rows, QWidget* parent) {
    const auto columns = static_cast<int>(headings.size());
    auto* table = new QTableWidget(static_cast<int>(rows.size()), columns, parent);
    table->setAccessibleName(name);
    for (int column = 0; column < columns; ++column) {
        const Heading& heading = headings[column];
        auto* item = new QTableWidgetItem(heading.Text);
        if (heading.Number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (!heading.Meaning.isEmpty()) {
            item->setToolTip(heading.Meaning);
            // A tooltip needs a mouse; the same text under this role reaches a screen reader.
            item->setData(Qt::AccessibleDescriptionRole, heading.Meaning);
        }
        table->setHorizontalHeaderItem(column, item);
    }
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Row lengths may differ from the number of headings: surplus cells are dropped, as they have
    // no heading to look up, and a short row leaves its remaining cells without an item.
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size() && column < columns; ++column) {
            auto* item = new QTableWidgetItem(rows[row][column]);
            if (headings[column].Number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    // Must follow the filling, since the widths are measured from the contents present at this
    // moment.
    FitColumns(*table);
    // A text at the end takes the room left; a count stays by its name.
    table->horizontalHeader()->setStretchLastSection(!headings.isEmpty() &&
                                                     !headings.back().Number);
    return table;
}

void FitColumns(QTableView& table) {
    table.setWordWrap(false);
    table.resizeColumnsToContents();
    constexpr int CharactersAtMost = 50;
    // The limit follows the table's font: at an average of 7 pixels per character, a column gets
    // at most 350.
    const int widest = table.fontMetrics().averageCharWidth() * CharactersAtMost;
    QHeaderView& header = *table.horizontalHeader();
    // Only shrinks columns; one narrower than the limit keeps its measured width.
    for (int column = 0; column < header.count(); ++column)
        if (header.sectionSize(column) > widest) header.resizeSection(column, widest);
}

// Lets the columns follow their contents while the column `giving` takes what width is left, so it
// is the one that gives way when the table narrows. `giving` must be the index of an existing
// column.
void FitColumnsGiving(QTableView& table, int giving) {
    table.setWordWrap(false);
    table.setTextElideMode(Qt::ElideRight);
    QHeaderView& header = *table.horizontalHeader();
    // A text longer than any the class has (a login of 30 letters) is cut too.
    constexpr int CharactersAtMost = 30;
    header.setMaximumSectionSize(table.fontMetrics().averageCharWidth() * CharactersAtMost);
    header.setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to come after the call for all columns, which would otherwise set this one back to
    // fitting its contents.
    header.setSectionResizeMode(giving, QHeaderView::Stretch);
}

QWidget* MistakeChart(const reading::MistakeCounts& counts, const QString& title,
                      Qt::Orientation pairing, QWidget* parent) {
    const drill::Language& language = language::Translated();
    auto* bars = new QBarSet(Words::tr("Anzahl"));
    QStringList names;
    QList<QStringList> rows;
    // Bars are drawn from the bottom up; the first kind stands on top as in
    // the table.
    int64_t largest = 0;
    for (auto mistake = drill::WrongAnswerKinds.rbegin(); mistake != drill::WrongAnswerKinds.rend();
         ++mistake) {
        // Name and count are added in the same pass because the axis matches its categories to the
        // bars by position; reordering one alone would label bars wrongly.
        names << ToQString(drill::MistakeName(*mistake, language));
        *bars << static_cast<qreal>(reading::CountOf(counts, *mistake));
        // Stays 0 when no mistake was counted, so ScaleForCounts must cope with 0.
        largest = std::max(largest, reading::CountOf(counts, *mistake));
    }
    // The table reads from the top down, so its rows take the kinds in forward order, opposite to
    // the bars.
    for (const drill::Mistake mistake : drill::WrongAnswerKinds)
        rows << QStringList{ToQString(drill::MistakeName(mistake, language)),
                            QString::number(reading::CountOf(counts, mistake))};

    auto* chart = new QChart;
    chart->setTitle(title);
    auto* series = new QHorizontalBarSeries;
    series->append(bars);
    chart->addSeries(series);
    auto* kinds = new QBarCategoryAxis;
    kinds->append(names);
    // The chart takes the room its names need rather than cutting them
    // ("gegebenen We…").
    kinds->setTruncateLabels(false);
    // An axis has to belong to the chart before a series can be attached to it, hence add first
    // and attach second, here and for the other axes.
    chart->addAxis(kinds, Qt::AlignLeft);
    series->attachAxis(kinds);
    auto* number = new QValueAxis;
    number->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(number, Qt::AlignBottom);
    series->attachAxis(number);
    const CountScale scale = ScaleForCounts(largest);
    // Range and tick count come from the same scale and must be set together: the labels are
    // printed as whole numbers, so a tick between two counts would carry a wrong one.
    number->setRange(0, static_cast<qreal>(scale.Top));
    number->setTickCount(scale.TickCount);

    return Paired(
        ChartView(chart, title, parent),
        NumbersTable(Words::tr("%1: Zahlen").arg(title),
                     {{Words::tr("Fehlerart")}, {Words::tr("Anzahl"), {}, true}}, rows, parent),
        pairing, parent);
}

// Games are numbered from 1 in the order given, without sorting, and the number is both the
// point's place on the axis and the row's first cell. That is how a reader finds a point's row.
QWidget* LevelChart(const std::vector<reading::GameLine>& games, QWidget* parent) {
    const QString title = Words::tr("Höchste Stufe je Spiel");
    auto* line = new QLineSeries;
    QList<QStringList> rows;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const reading::GameLine& game = games[i];
        line->append(static_cast<qreal>(i + 1), game.LevelReached);
        // Where there is no rate to give, the cell stays empty rather than showing 0 %.
        const std::optional<double> rate = reading::Percent(game.Successes, game.Attempts);
        rows << QStringList{QString::number(i + 1),
                            LocalTimeText(game.Started),
                            QString::number(game.LevelReached),
                            QString::number(game.Attempts),
                            rate ? PercentNumber(*rate) + QStringLiteral(" %") : QString(),
                            game.Won ? Words::tr("ja") : Words::tr("nein")};
    }
    // A line needs two points to be drawn; with the points visible, a single game is still seen.
    line->setPointsVisible(true);
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->addSeries(line);
    auto* gameAxis = new QValueAxis;
    gameAxis->setTitleText(Words::tr("Spiel"));
    gameAxis->setLabelFormat(QStringLiteral("%d"));
    // A tick per game while they are few enough to tell apart.
    constexpr int TicksAtMost = 10;
    // One game alone would make a range from 1 to 1, with no width, and no game a range that runs
    // backwards; both get 1 to 2.
    const int lastGame = std::max(2, static_cast<int>(games.size()));
    gameAxis->setRange(1, lastGame);
    // As many ticks as games puts them one apart: 5 games give the range 1 to 5 and ticks at 1, 2,
    // 3, 4 and 5. Beyond ten, Qt picks round steps and may widen the range for them.
    if (lastGame <= TicksAtMost)
        gameAxis->setTickCount(lastGame);
    else
        gameAxis->applyNiceNumbers();
    chart->addAxis(gameAxis, Qt::AlignBottom);
    line->attachAxis(gameAxis);
    auto* levelAxis = new QValueAxis;
    levelAxis->setTitleText(Words::tr("Stufe"));
    levelAxis->setLabelFormat(QStringLiteral("%d"));
    levelAxis->setRange(drill::LowestLevel, drill::TopLevel);
    // A labelled tick every other level and a line at each level between
    // them: nine labels do not fit the chart's height.
    static_assert((drill::TopLevel - drill::LowestLevel) % 2 == 0);
    // Nine levels span 8 steps, which gives 8 / 2 + 1 = 5 labelled ticks, two levels apart; the
    // one minor tick between neighbours marks the level skipped. An odd span would put ticks
    // between levels, which the assertion rules out.
    levelAxis->setTickCount((drill::TopLevel - drill::LowestLevel) / 2 + 1);
    levelAxis->setMinorTickCount(1);
    chart->addAxis(levelAxis, Qt::AlignLeft);
    line->attachAxis(levelAxis);

    // The headings must keep the order of the cells gathered in the loop above. The percentages
    // count as a number column although their cells carry a unit.
    return Paired(
        ChartView(chart, title, parent),
        NumbersTable(Words::tr("Spiele"),
                     {{Words::tr("Spiel"), {}, true},
                      {Words::tr("begonnen")},
                      {Words::tr("Stufe"), Words::tr("höchste Stufe"), true},
                      {Words::tr("Aufgaben"), {}, true},
                      {Words::tr("1. Mal richtig"), Words::tr("beim ersten Mal richtig"), true},
                      {Words::tr("geschafft")}},
                     rows, parent),
        Qt::Vertical, parent);
}

}  // namespace results
