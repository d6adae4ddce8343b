// The record's module: its exported functions (record/journal_module.h).
#include "record/hand_in.h"
#include "record/journal.h"
#include "record/journal_module.h"

// Each exported function puts a new sink, not yet opened, into the caller's pointer, which owns it
// from then on.
extern "C" void MakeRecordJournal(const QString& path, std::unique_ptr<record::Sink>& made) {
    made = std::make_unique<record::Journal>(path);
}

extern "C" void MakeHandIn(const record::HandInPlace& place, std::unique_ptr<record::Sink>& made) {
    made = std::make_unique<record::HandIn>(place);
}
