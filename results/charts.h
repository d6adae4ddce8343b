#pragma once

#include <vector>

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QTableView;

#include "reading/mistake.h"
#include "reading/pupil_detail.h"

namespace results {

// A column's heading: short on screen, with what it means in whole words as
// its tooltip and accessible description where the short one says less. A
// column of numbers stands at the right.
struct Heading {
    QString Text;
    QString Meaning = {};
    bool Number = false;
};

// A read-only table of numbers with its headings, named for screen readers.
QWidget* NumbersTable(const QString& name, const QList<Heading>& headings,
                      const QList<QStringList>& rows, QWidget* parent);

// Each column as wide as its widest cell, but none wider than a long
// question: a long login or a typed answer is shortened with "…" rather than
// pushing the table beyond the screen.
void FitColumns(QTableView& table);
// Every column as wide as its content, but `giving` takes what room is left
// and gives way first, its long texts cut short inside the cell (where a
// tooltip holds the whole): the table fits the window without scrolling sideways.
void FitColumnsGiving(QTableView& table, int giving);

// How often each kind of mistake was made, as bars beside a table of the
// counts, for those who cannot see the chart.
// The table stands beside the chart, or below it where the chart itself
// stands beside something wide.
QWidget* MistakeChart(const reading::MistakeCounts& counts, const QString& title,
                      Qt::Orientation pairing, QWidget* parent);

// The level each game reached, game by game, as a line above a table of the
// games.
QWidget* LevelChart(const std::vector<reading::GameLine>& games, QWidget* parent);

}  // namespace results
