// The record's module: its one exported function (record/journal_module.h).
#include "record/journal.h"
#include "record/journal_module.h"

extern "C" void MakeRecordJournal(const QString& path, std::unique_ptr<record::Sink>& made) {
    made = std::make_unique<record::Journal>(path);
}
