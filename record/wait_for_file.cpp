/*
 * Repeats a statement while SQLite refuses it for a lock, pausing between attempts until a
 * deadline; any other error ends the attempts at once.
 */
#include "record/wait_for_file.h"

#include <chrono>
#include <thread>

namespace record {
namespace {

// SQLite's primary result codes for a file another connection holds.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;

}  // namespace

bool IsBusy(const QSqlError& error) {
    // SQLite's extended codes keep the primary code in the low byte: 261 & 0xff is 5, busy.
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == SqliteBusy || code == SqliteLocked;
}

bool ExecWhenFree(QSqlQuery& query, const QString& statement) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(BusyTimeoutMs);
    while (!query.exec(statement)) {
        // Checked only after a refusal, so the statement is tried at least once.
        if (!IsBusy(query.lastError()) || std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace record
