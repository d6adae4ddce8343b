#pragma once

#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "tests/results/scripted_pupils.h"

namespace results::test {

// The record's tables, version 1, as SQL statements.
QStringList RecordSchema();

// Runs statements on a new SQLite file; fails the running test on an error.
void WriteDatabase(const QString& path, const QStringList& statements);

// A pupil's record of the played games.
void WriteRecord(const QString& path, const std::string& login,
                 const std::vector<PlayedGame>& games);

}  // namespace results::test
