#include "results/charts.h"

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

#include "results/cell_text.h"
#include "results/figures.h"

namespace results {
namespace {

QChartView* ChartView(QChart* chart, const QString& name, QWidget* parent) {
    chart->legend()->hide();
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(320, 240);
    view->setAccessibleName(name);
    view->setAccessibleDescription(QStringLiteral("Die Zahlen stehen in der Tabelle daneben."));
    return view;
}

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

QWidget* NumbersTable(const QString& name, const QStringList& headers,
                      const QList<QStringList>& rows, QWidget* parent) {
    auto* table =
        new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(headers.size()), parent);
    table->setAccessibleName(name);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size() && column < headers.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(rows[row][column]));
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QWidget* MistakeChart(const MistakeCounts& counts, const QString& title, Qt::Orientation pairing,
                      QWidget* parent) {
    auto* bars = new QBarSet(QStringLiteral("Anzahl"));
    QStringList names;
    QList<QStringList> rows;
    // Bars are drawn from the bottom up; the first kind stands on top as in
    // the table.
    for (auto mistake = drill::WrongAnswerKinds.rbegin(); mistake != drill::WrongAnswerKinds.rend();
         ++mistake) {
        names << ToQString(MistakeName(*mistake));
        *bars << static_cast<qreal>(CountOf(counts, *mistake));
    }
    for (const Mistake mistake : drill::WrongAnswerKinds)
        rows << QStringList{ToQString(MistakeName(mistake)),
                            QString::number(CountOf(counts, mistake))};

    auto* chart = new QChart;
    chart->setTitle(title);
    auto* series = new QHorizontalBarSeries;
    series->append(bars);
    chart->addSeries(series);
    auto* kinds = new QBarCategoryAxis;
    kinds->append(names);
    chart->addAxis(kinds, Qt::AlignLeft);
    series->attachAxis(kinds);
    auto* number = new QValueAxis;
    number->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(number, Qt::AlignBottom);
    series->attachAxis(number);
    number->setMin(0);
    number->applyNiceNumbers();

    return Paired(
        ChartView(chart, title, parent),
        NumbersTable(title + QStringLiteral(": Zahlen"),
                     {QStringLiteral("Fehlerart"), QStringLiteral("Anzahl")}, rows, parent),
        pairing, parent);
}

QWidget* LevelChart(const std::vector<GameLine>& games, QWidget* parent) {
    const QString title = QStringLiteral("Höchste Stufe je Spiel");
    auto* line = new QLineSeries;
    QList<QStringList> rows;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const GameLine& game = games[i];
        line->append(static_cast<qreal>(i + 1), game.LevelReached);
        const std::optional<double> rate = Percent(game.Successes, game.Attempts);
        rows << QStringList{QString::number(i + 1),
                            LocalTimeText(game.Started),
                            QString::number(game.LevelReached),
                            QString::number(game.Attempts),
                            rate ? PercentNumber(*rate) + QStringLiteral(" %") : QString(),
                            game.Won ? QStringLiteral("ja") : QStringLiteral("nein")};
    }
    line->setPointsVisible(true);
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->addSeries(line);
    auto* gameAxis = new QValueAxis;
    gameAxis->setTitleText(QStringLiteral("Spiel"));
    gameAxis->setLabelFormat(QStringLiteral("%d"));
    // A tick per game while they are few enough to tell apart.
    constexpr int TicksAtMost = 10;
    const int lastGame = std::max(2, static_cast<int>(games.size()));
    gameAxis->setRange(1, lastGame);
    if (lastGame <= TicksAtMost)
        gameAxis->setTickCount(lastGame);
    else
        gameAxis->applyNiceNumbers();
    chart->addAxis(gameAxis, Qt::AlignBottom);
    line->attachAxis(gameAxis);
    auto* levelAxis = new QValueAxis;
    levelAxis->setTitleText(QStringLiteral("Stufe"));
    levelAxis->setLabelFormat(QStringLiteral("%d"));
    levelAxis->setRange(drill::LowestLevel, drill::TopLevel);
    levelAxis->setTickCount(drill::TopLevel);
    chart->addAxis(levelAxis, Qt::AlignLeft);
    line->attachAxis(levelAxis);

    return Paired(
        ChartView(chart, title, parent),
        NumbersTable(QStringLiteral("Spiele"),
                     {QStringLiteral("Spiel"), QStringLiteral("begonnen"),
                      QStringLiteral("höchste Stufe"), QStringLiteral("Aufgaben"),
                      QStringLiteral("beim ersten Mal richtig"), QStringLiteral("geschafft")},
                     rows, parent),
        Qt::Horizontal, parent);
}

}  // namespace results
