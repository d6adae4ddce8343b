#include "window/desktop_identity.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include "window/german_texts.h"

namespace window {
namespace {

// The icon files built into the program, one for each size they were drawn
// in (or the drawing itself where the build made no pictures of it).
QIcon BuiltInIcon() {
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files))
        icon.addFile(file.filePath());
    return icon;
}

}  // namespace

void IntroduceToDesktop(QApplication& application, const QString& version) {
    // Qt names the class of an X11 window after the application: the desktop
    // entry's StartupWMClass is this name.
    QCoreApplication::setApplicationName(QStringLiteral("talmiron"));
    QCoreApplication::setApplicationVersion(version);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopEntryName));
    // Run from the build tree, or installed where the icon theme does not
    // look, the game still has its own icon.
    QApplication::setWindowIcon(
        QIcon::fromTheme(QString::fromLatin1(DesktopEntryName), BuiltInIcon()));
    SpeakGerman(application);
}

}  // namespace window
