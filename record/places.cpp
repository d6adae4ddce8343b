/*
 * Works out where the record, its configuration and a fallback hand-in belong, and the user's
 * login name. The paths come from the environment and the home folder, and each call works them
 * out afresh. Nothing is created here; only the documents folder is checked for existence.
 */
#include "record/places.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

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
    // Relative entries go before the test for emptiness, so a list like "a:b" ends at /etc/xdg
    // just as an unset one does.
    admin.removeIf([](const QString& folder) { return !QDir::isAbsolutePath(folder); });
    if (admin.isEmpty()) admin = {QStringLiteral("/etc/xdg")};
    QStringList files;
    // Walked backwards to put the weakest first: "/a:/b" gives the file under /b, then /a, then
    // the user's.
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

// The reentrant lookup: the record's and the hand-in's writers ask at once.
std::string LoginName() {
    const uid_t uid = getuid();
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // ERANGE means the entry did not fit: the buffer doubles, 1024 to 2048 and on, until it
    // reaches 1 MiB.
    while ((error = getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < 1024 * 1024)
        buffer.resize(buffer.size() * 2);
    // The name lies in the buffer, so it is returned as a copy. A user without an entry gets the
    // number, such as "1000".
    if (error == 0 && found) return found->pw_name;
    return std::to_string(uid);
}

}  // namespace record
