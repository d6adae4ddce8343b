#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "record/sink.h"

namespace record {

// The SQLite side of the record lives in a module of its own, loaded by name
// only when a record is kept, so that a game without one loads no database
// library. The module exports this one function, unmangled: it makes the
// journal of the file at `path` into `made`.
using MakeJournal = void (*)(const QString& path, std::unique_ptr<Sink>& made);
inline constexpr const char* MakeJournalName = "MakeRecordJournal";
// The module's name, without its ".so".
inline constexpr const char* JournalModuleName = "record_journal";

// The journal of the file at `path`, loaded, when it is opened on the writer's
// thread, from the first of `moduleFiles` that has it.
std::unique_ptr<Sink> LoadedJournal(QString path, QStringList moduleFiles);

}  // namespace record
