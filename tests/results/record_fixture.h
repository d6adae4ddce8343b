#pragma once

#include <string>

#include <QString>
#include <QStringList>

namespace results::test {

// Runs SQL statements on an SQLite file, made if it is not there: how a test
// spoils a copy of a real record. Returns what went wrong, empty when nothing
// did, so that any test framework can report it.
std::string RunSql(const QString& path, const QStringList& statements);

// Turns a record of today into one as the first schema kept it: the German
// display words of that day in place of the codes, the input error as its
// number, no question. Returns what went wrong, as RunSql does.
std::string MakeFirstSchema(const QString& path);

}  // namespace results::test
