#include "reading/record_file.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "picture_io/regular_file.h"
#include "reading/words.h"
#include "record/stored_schema.h"

namespace reading {
namespace {

constexpr std::size_t HeaderSize = 100;
constexpr char Magic[] = "SQLite format 3";  // with its terminating zero: 16 bytes

QString NextConnectionName() {
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("results-reader-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Reads the first bytes through a check that never waits on a FIFO or reads
// a device; says what is wrong with the file, or nothing.
QString ProblemWithHeader(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return Words::tr("nicht vorhanden");
    if (!info.isFile()) return Words::tr("keine gewöhnliche Datei");
    const picture_io::RegularFile file = picture_io::OpenRegularFile(path);
    if (!file.Handle) return Words::tr("nicht lesbar (keine Leserechte?)");
    if (file.Size == 0) return Words::tr("leer");
    std::array<char, HeaderSize> header{};
    const std::size_t read = std::fread(header.data(), 1, header.size(), file.Handle.get());
    if (std::memcmp(header.data(), Magic, std::min(read, sizeof Magic)) != 0)
        return Words::tr("kein Lernprotokoll (keine SQLite-Datenbank)");
    if (read < header.size()) return Words::tr("abgeschnitten (unvollständige Datei)");
    return {};
}

// Copies a regular file without following it into a FIFO or a device. The
// copy's last bytes wait in QFile's buffer: a full disk may refuse only them.
bool CopyRegularFile(const QString& from, const QString& to) {
    const picture_io::RegularFile source = picture_io::OpenRegularFile(from);
    if (!source.Handle) return false;
    QFile target(to);
    if (!target.open(QIODevice::WriteOnly)) return false;
    std::array<char, 1 << 16> buffer{};
    while (const std::size_t read =
               std::fread(buffer.data(), 1, buffer.size(), source.Handle.get()))
        if (target.write(buffer.data(), static_cast<qint64>(read)) != static_cast<qint64>(read))
            return false;
    if (std::ferror(source.Handle.get())) return false;
    target.close();
    return target.error() == QFileDevice::NoError;
}

bool HasWriteAheadLog(const QString& path) {
    const QFileInfo log(path + QStringLiteral("-wal"));
    return log.isFile() && log.size() > 0;
}

QString SqliteProblem(const QSqlError& error) {
    return Words::tr("beschädigt oder unvollständig (SQLite: %1)").arg(error.databaseText());
}

}  // namespace

RecordFile::RecordFile(const QString& path) : connection_(NextConnectionName()) {
    if (const QString problem = ProblemWithHeader(path); !problem.isEmpty()) {
        Fail(problem);
        return;
    }
    if (Connect(path)) CheckSchema();
}

RecordFile::~RecordFile() {
    {
        QSqlDatabase database = QSqlDatabase::database(connection_, false);
        if (database.isValid()) database.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

bool RecordFile::Connect(const QString& path) {
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!database.isValid()) {
        Fail(
            Words::tr("nicht lesbar: Qt findet seinen SQLite-Treiber nicht "
                      "(Paket libqt6sql6-sqlite)"));
        return false;
    }
    QUrl uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (HasWriteAheadLog(path)) {
        // The log holds checks the file does not have yet. Reading it in
        // place would create and change files beside the record, so the
        // record and its log are read from a copy of our own.
        copy_ = std::make_unique<QTemporaryDir>();
        const QString copy = copy_->filePath(QStringLiteral("record.sqlite"));
        if (!copy_->isValid() || !CopyRegularFile(path, copy) ||
            !CopyRegularFile(path + QStringLiteral("-wal"), copy + QStringLiteral("-wal"))) {
            Fail(Words::tr("nicht lesbar: keine Kopie mit dem Änderungsprotokoll (-wal) möglich"));
            return false;
        }
        uri = QUrl::fromLocalFile(copy);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    } else {
        // Immutable: no lock, no journal, no -shm or -wal file, even in a
        // folder the reader may write to.
        uri.setQuery(QStringLiteral("mode=ro&immutable=1"));
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    }
    database.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    if (!database.open()) {
        Fail(SqliteProblem(database.lastError()));
        return false;
    }
    // A crafted file's schema may hold views, triggers and functions: none of
    // them may run with the reader's trust, and nothing may write.
    for (const char* pragma :
         {"PRAGMA trusted_schema = OFF", "PRAGMA query_only = ON", "PRAGMA cell_size_check = ON"}) {
        QSqlQuery query(database);
        if (!query.exec(QString::fromLatin1(pragma))) {
            Fail(SqliteProblem(query.lastError()));
            return false;
        }
    }
    return true;
}

bool RecordFile::CheckSchema() {
    std::optional<QSqlQuery> version = Select(QStringLiteral("PRAGMA user_version"));
    if (!version || !version->next()) {
        if (version) Failed(*version);
        Fail(Words::tr("kein Lernprotokoll (keine Schema-Version)"));
        return false;
    }
    const qint64 schema = version->value(0).toLongLong();
    const int newest = std::max(record::SchemaVersion, NewestReadSchema);
    if (schema > newest) {
        Fail(Words::tr("von einer neueren Programmversion geschrieben (Schema %1, gelesen "
                       "wird %2): bitte das Programm aktualisieren")
                 .arg(schema)
                 .arg(newest));
        return false;
    }
    if (schema < record::FirstSchemaVersion) {
        Fail(Words::tr("kein Lernprotokoll (Schema-Version %1)").arg(schema));
        return false;
    }
    version_ = static_cast<int>(schema);
    // The columns required are those of the newest version both sides know;
    // what a later version adds is looked for below, not required.
    for (const record::StoredTable& table :
         record::StoredTables(std::min(version_, record::SchemaVersion))) {
        const QString name = QString::fromUtf8(table.Name.data(), table.Name.size());
        std::optional<QSqlQuery> kind =
            Select(QStringLiteral("SELECT type FROM sqlite_schema WHERE name = ?"), {name});
        if (!kind) return false;
        // A view of that name could compute anything; only a table is data.
        if (!kind->next() || kind->value(0).toString() != QStringLiteral("table")) {
            Failed(*kind);
            Fail(Words::tr("kein Lernprotokoll (Tabelle „%1“ fehlt)").arg(name));
            return false;
        }
        std::optional<QSqlQuery> columns =
            Select(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {name});
        if (!columns) return false;
        QStringList present;
        while (columns->next()) present << columns->value(0).toString();
        if (Failed(*columns)) return false;
        for (const std::string_view wanted : table.Columns) {
            const QString column = QString::fromUtf8(wanted.data(), wanted.size());
            if (!present.contains(column)) {
                Fail(Words::tr("kein Lernprotokoll (Spalte „%1.%2“ fehlt)").arg(name, column));
                return false;
            }
        }
        if (table.Name == record::GameTable)
            keepsAssignments_ = version_ >= NewestReadSchema &&
                                present.contains(QStringLiteral("assignment")) &&
                                present.contains(QStringLiteral("finished_at"));
    }
    return true;
}

std::optional<QSqlQuery> RecordFile::Select(const QString& sql, const QVariantList& values) {
    if (!IsOpen()) return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    const bool ran = query.prepare(sql);
    for (const QVariant& value : values) query.addBindValue(value);
    if (!ran || !query.exec()) {
        Fail(SqliteProblem(query.lastError()));
        return std::nullopt;
    }
    return query;
}

bool RecordFile::Failed(const QSqlQuery& query) {
    if (query.lastError().type() == QSqlError::NoError) return false;
    Fail(SqliteProblem(query.lastError()));
    return true;
}

}  // namespace reading
