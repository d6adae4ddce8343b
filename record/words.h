#pragma once

#include <QCoreApplication>

namespace record {

// The record's messages are German in the code; the program's translations
// give them in the user's language. They may be looked up from the writer's
// thread: Qt's translations are read under a lock.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Record)
};

}  // namespace record
