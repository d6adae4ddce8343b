#pragma once

#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace record {

// Writers of two games at once wait for each other this long at most; each
// holds the file for a few milliseconds per check.
inline constexpr int BusyTimeoutMs = 3000;

// Whether `error` says that another connection has the file: SQLite's busy
// or locked.
bool IsBusy(const QSqlError& error);

// Runs `statement`, and while another connection has the file (SQLite says
// busy or locked), runs it again until BusyTimeoutMs have passed. SQLite's
// own busy timeout does not cover every case: where a read lock would have
// to become a write lock, as when a file is switched to write-ahead logging
// or first read while another game does so, it refuses at once.
bool ExecWhenFree(QSqlQuery& query, const QString& statement);

}  // namespace record
