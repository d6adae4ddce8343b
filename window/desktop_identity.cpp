#include "window/desktop_identity.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include "product/facts.h"

namespace window {
namespace {

// The icon files built into the program, each named by the size it was drawn
// in (or the drawing itself where the build made no pictures of it). Given
// the sizes, Qt reads a file only when a window needs that size.
QIcon BuiltInIcon() {
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files)) {
        const int size = file.baseName().toInt();
        icon.addFile(file.filePath(), size > 0 ? QSize(size, size) : QSize());
    }
    return icon;
}

}  // namespace

void IntroduceToDesktop() {
    // Qt names the class of an X11 window after the application: the desktop
    // entry's StartupWMClass is this name.
    QCoreApplication::setApplicationName(QStringLiteral(PRODUCT_PROGRAM));
    QCoreApplication::setApplicationVersion(QStringLiteral(PRODUCT_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(PRODUCT_APP_ID));
    // The icon theme's icon is the same picture; a desktop finds it through
    // the desktop entry, and looking it up here would read the themes' indexes,
    // thousands of lines, for nothing the pupil could see.
    QApplication::setWindowIcon(BuiltInIcon());
}

}  // namespace window
