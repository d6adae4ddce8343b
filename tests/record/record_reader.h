#pragma once

#include <ostream>

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace record::test {

// Reads a record file back with plain SQL, on a connection of its own.
class RecordReader {
public:
    explicit RecordReader(const QString& path) {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name());
        database.setDatabaseName(path);
        database.open();
    }
    ~RecordReader() {
        QSqlDatabase::database(Name(), false).close();
        QSqlDatabase::removeDatabase(Name());
    }
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // The rows of a query, each a list of its columns as text, NULL as
    // "NULL", as the sqlite3 program shows them; an error reads as one row
    // holding the error's text.
    QList<QStringList> Rows(const QString& sql) const {
        QSqlQuery query(QSqlDatabase::database(Name(), false));
        if (!query.exec(sql)) return {{query.lastError().text()}};
        QList<QStringList> rows;
        while (query.next()) {
            QStringList row;
            for (int column = 0; column < query.record().count(); ++column) {
                const QVariant value = query.value(column);
                row.append(value.isNull() ? QStringLiteral("NULL") : value.toString());
            }
            rows.append(row);
        }
        return rows;
    }

    // The first column of the first row.
    QString Value(const QString& sql) const {
        const QList<QStringList> rows = Rows(sql);
        return rows.isEmpty() || rows.front().isEmpty() ? QString() : rows.front().front();
    }

private:
    static QString Name() { return QStringLiteral("record-reader"); }
};

}  // namespace record::test
