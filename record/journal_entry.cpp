// The record's module: its one exported function (record/journal_module.h).
#include <QtGlobal>

#include "record/journal.h"
#include "record/journal_module.h"

extern "C" Q_DECL_EXPORT void MakeRecordJournal(const QString& path,
                                                std::unique_ptr<record::Sink>& made) {
    made = std::make_unique<record::Journal>(path);
}

// The signature the game resolves it by.
static_assert(std::is_same_v<decltype(&MakeRecordJournal), record::MakeJournal>);
