#include "record/places.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "product/facts.h"

namespace record {
namespace {

constexpr const char* RecordFileName = "lernprotokoll.sqlite";
constexpr const char* ConfigFileName = PRODUCT_PROGRAM ".conf";

// A relative XDG folder is to be ignored, as the base directory rules say.
QString XdgFolder(const char* variable, const QString& fallback) {
    const QString folder = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(folder) ? folder : fallback;
}

QString InGameFolder(const QString& base, const QString& name) {
    return base + QStringLiteral("/" PRODUCT_PROGRAM "/") + name;
}

}  // namespace

QString RecordFilePath() {
    const QString data =
        XdgFolder("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
    return InGameFolder(data, QString::fromLatin1(RecordFileName));
}

QStringList ConfigFiles() {
    const QString name = QString::fromLatin1(ConfigFileName);
    QStringList admin = qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts);
    admin.removeIf([](const QString& folder) { return !QDir::isAbsolutePath(folder); });
    if (admin.isEmpty()) admin = {QStringLiteral("/etc/xdg")};
    QStringList files;
    for (auto folder = admin.crbegin(); folder != admin.crend(); ++folder)
        files.append(InGameFolder(*folder, name));
    files.append(InGameFolder(
        XdgFolder("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")), name));
    return files;
}

QString HandInFallbackFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString base =
        !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
    return QDir(base).filePath(QStringLiteral(PRODUCT_NAME "-Abgaben"));
}

std::string LoginName() {
    if (const passwd* user = getpwuid(getuid())) return user->pw_name;
    return std::to_string(getuid());
}

}  // namespace record
