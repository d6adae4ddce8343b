/*
 * Puts together the record's path from the environment on each call; it neither creates the folder
 * nor checks the file.
 */
#include "results/own_record.h"

#include <QDir>

#include "product/facts.h"

namespace results {

QString OwnRecordPath() {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/" PRODUCT_PROGRAM "/lernprotokoll.sqlite");
}

}  // namespace results
