#pragma once

#include <vector>

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "results/mistake.h"
#include "results/pupil_detail.h"

namespace results {

// A read-only table of numbers with its headings, named for screen readers.
QWidget* NumbersTable(const QString& name, const QStringList& headers,
                      const QList<QStringList>& rows, QWidget* parent);

// How often each kind of mistake was made, as bars beside a table of the
// counts, for those who cannot see the chart.
// The table stands beside the chart, or below it where the chart itself
// stands beside something wide.
QWidget* MistakeChart(const MistakeCounts& counts, const QString& title, Qt::Orientation pairing,
                      QWidget* parent);

// The level each game reached, game by game, as a line beside a table of the
// games.
QWidget* LevelChart(const std::vector<GameLine>& games, QWidget* parent);

}  // namespace results
