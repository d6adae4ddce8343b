#pragma once

#include <memory>
#include <optional>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

namespace reading {

// One record file opened for reading only, as untrusted input: a pupil hands
// it in. Nothing is ever written to it or created beside it: the file is
// opened as immutable, and a record with a write-ahead log beside it (a game
// that did not close normally, or one still running) is read from a private
// copy of both. Only a file that is an SQLite database of a schema version this
// program reads, with that version's tables and columns, counts as open.
class RecordFile {
public:
    explicit RecordFile(const QString& path);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool IsOpen() const { return problem_.isEmpty(); }
    // Why the file is not open, in words for a teacher.
    const QString& Problem() const { return problem_; }

    // The file's schema version, once it is open.
    int SchemaVersion() const { return version_; }
    // Whether the file's game table has the assignment's text and the time it
    // was finished (schema 3); older files have neither.
    bool KeepsAssignments() const { return keepsAssignments_; }

    // Runs a query that only reads, with `values` bound to its placeholders;
    // on failure, Problem() says why and the file no longer counts as open.
    std::optional<QSqlQuery> Select(const QString& sql, const QVariantList& values = {});
    // Notes a failure found while stepping through a query's rows.
    bool Failed(const QSqlQuery& query);

private:
    bool Connect(const QString& path);
    bool CheckSchema();
    void Fail(const QString& problem) {
        if (problem_.isEmpty()) problem_ = problem;
    }

    QString connection_;
    std::unique_ptr<QTemporaryDir> copy_;
    QString problem_;
    int version_ = 0;
    bool keepsAssignments_ = false;
};

// The newest schema version read: the third adds the assignment's text and
// the time it was finished, which the reader takes where they are and does
// without where they are not.
inline constexpr int NewestReadSchema = 3;

}  // namespace reading
