#pragma once

#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "tests/results/scripted_pupils.h"

namespace results::test {

// The record's tables, version 1, as SQL statements.
QStringList RecordSchema();

// Runs statements on a new SQLite file. Returns what went wrong, empty when
// nothing did, so that any test framework can report it.
std::string WriteDatabase(const QString& path, const QStringList& statements);

// A pupil's record of the played games; returns what went wrong, if anything.
std::string WriteRecord(const QString& path, const std::string& login,
                        const std::vector<PlayedGame>& games);

}  // namespace results::test
