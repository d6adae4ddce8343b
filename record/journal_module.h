#pragma once

#include <memory>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "record/hand_in.h"
#include "record/sink.h"

// The SQLite side of the record lives in a module of its own, loaded by name
// only when a record is kept, so that a game without one loads no database
// library. The module exports this one function, unmangled: it makes the
// journal of the file at `path` into `made`. Declared here for both sides: the
// module's definition must match it to compile, and the game calls it by this
// declaration's type.
extern "C" Q_DECL_EXPORT void MakeRecordJournal(const QString& path,
                                                std::unique_ptr<record::Sink>& made);
// And the hand-in of a play of an assignment (record/hand_in.h).
extern "C" Q_DECL_EXPORT void MakeHandIn(const record::HandInPlace& place,
                                         std::unique_ptr<record::Sink>& made);

namespace record {

inline constexpr const char* MakeJournalName = "MakeRecordJournal";
inline constexpr const char* MakeHandInName = "MakeHandIn";
// The module's name, without its ".so".
inline constexpr const char* JournalModuleName = "record_journal";

// The journal of the file at `path`, loaded, when it is opened on the writer's
// thread, from the first of `moduleFiles` that has it.
std::unique_ptr<Sink> LoadedJournal(QString path, QStringList moduleFiles);
// The hand-in at `place`, loaded likewise.
std::unique_ptr<Sink> LoadedHandIn(HandInPlace place, QStringList moduleFiles);

}  // namespace record
