#include "window/desktop_identity.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>

#include "product/facts.h"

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

// Once the first frame is out, gives the windows the icon theme's icon of the
// desktop entry where the theme has one. Looking it up reads the themes'
// indexes, thousands of lines, which before the first frame would hold it up
// by a fifth.
class ThemeIconAfterFirstFrame final : public QObject {
public:
    explicit ThemeIconAfterFirstFrame(QCoreApplication& application) : QObject(&application) {
        application.installEventFilter(this);
    }

protected:
    // A frame is painted and flushed in one pass of the event loop, so a call
    // queued at the first paint event runs once the frame is out.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &ThemeIconAfterFirstFrame::TakeThemeIcon,
                                      Qt::QueuedConnection);
        }
        return false;
    }

private:
    void TakeThemeIcon() {
        const QIcon themed = QIcon::fromTheme(IconName());
        if (!themed.isNull()) QApplication::setWindowIcon(themed);
        deleteLater();
    }
};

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
    new ThemeIconAfterFirstFrame(application);  // owned by the application
}

}  // namespace window
