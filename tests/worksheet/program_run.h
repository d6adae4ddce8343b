#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

// The program run from the command line as an admin or a script runs it, for
// the tests of its worksheet commands. TALMIRON_PROGRAM names the program.
namespace worksheet::test {

struct ProgramRun {
    int ExitCode = -1;  // -1: it crashed, or did not end within 30 s
    QString Err;
    QString Out;
};

// Without a display, or on Qt's offscreen platform with `display`.
inline ProgramRun RunProgram(const QStringList& arguments, bool display = false) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without it Qt warns on standard error, which is the program's to check.
    const QTemporaryDir runtimeFolder;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (display) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TALMIRON_PROGRAM), arguments);
    // A program that opened a window or the dialog would not end.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError()),
            QString::fromLocal8Bit(process.readAllStandardOutput())};
}

}  // namespace worksheet::test
