#pragma once

#include <QCoreApplication>

namespace results {

// The evaluation's texts are German in the code; the program's translations
// give them in the user's language. The drill-free parts say theirs through a
// drill::Language under the same context, "Results".
struct Words {
    Q_DECLARE_TR_FUNCTIONS(Results)
};

}  // namespace results
