#include "window/desktop_identity.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include "product/facts.h"
#include "window/after_first_frame.h"

namespace window {
namespace {

QString IconName() { return QStringLiteral(PRODUCT_APP_ID); }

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

void IntroduceToDesktop(QApplication& application) {
    // Qt names the class of an X11 window after the application: the desktop
    // entry's StartupWMClass is this name.
    QCoreApplication::setApplicationName(QStringLiteral(PRODUCT_PROGRAM));
    QCoreApplication::setApplicationVersion(QStringLiteral(PRODUCT_VERSION));
    QGuiApplication::setDesktopFileName(IconName());
    // Run from the build tree, or installed where no icon theme looks, the
    // game still has its own icon, from its first frame on.
    QApplication::setWindowIcon(BuiltInIcon());
    // Looking the icon up in the theme reads the themes' indexes, thousands of
    // lines, which before the first frame would hold it up by a fifth.
    AfterFirstFrame(application, [] {
        const QIcon themed = QIcon::fromTheme(IconName());
        if (!themed.isNull()) QApplication::setWindowIcon(themed);
    });
}

}  // namespace window
