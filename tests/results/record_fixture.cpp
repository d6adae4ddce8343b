#include "tests/results/record_fixture.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace results::test {

std::string RunSql(const QString& path, const QStringList& statements) {
    const QString name = QStringLiteral("spoiler");
    std::string problem;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        if (!database.open()) problem = database.lastError().text().toStdString();
        for (const QString& statement :
             statements + QStringList{QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")}) {
            QSqlQuery query(database);
            if (problem.empty() && !query.exec(statement))
                problem = (statement + ": " + query.lastError().text()).toStdString();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

}  // namespace results::test
