#include "record/hand_in_snapshot.h"

#include <variant>

#include <QSqlQuery>

namespace record {

std::optional<std::string> HandInSnapshot::Open(const std::string& login) {
    if (auto failure = rows_.Connect(QStringLiteral(":memory:"))) return failure;
    return rows_.Prepare(QStringLiteral("MEMORY"), login);
}

std::optional<std::string> HandInSnapshot::Write(const Entry& entry) {
    if (auto failure = rows_.Write(entry)) return failure;
    if (std::holds_alternative<CheckEntry>(entry)) ++checks_;
    return std::nullopt;
}

// VACUUM INTO writes a fresh, compact copy with no journal beside it; a
// failure leaves a file the caller throws away.
std::optional<std::string> HandInSnapshot::CopyTo(const QString& path) const {
    QSqlQuery query(rows_.Database());
    query.prepare(QStringLiteral("VACUUM INTO ?"));
    query.addBindValue(path);
    if (!query.exec()) return Explain(query.lastError());
    return std::nullopt;
}

}  // namespace record
