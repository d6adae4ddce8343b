#pragma once

#include <QString>
#include <QWidget>

#include "reading/figures.h"
#include "results/progress_words.h"

namespace results {

// One pupil on screen: their progress in words, the level game by game, and
// every answer that was not right with the task, what was typed, the right
// answer and the kind of mistake. Reads the games and answers from the
// record at `path`. The words speak to `reader`.
QWidget* PupilView(const reading::PupilFigures& pupil, const QString& path, Reader reader,
                   QWidget* parent);

}  // namespace results
