#include "window/desktop_identity.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "product/facts.h"
#include "window/icon/icon_pixels.h"

namespace window {
namespace {

// Each image only points at the built-in pixels, which outlive it.
QIcon BuiltInIcon() {
    QIcon icon;
    for (const IconPixels& size : BuiltInIconPixels()) {
        const QImage image(reinterpret_cast<const uchar*>(size.Pixels), size.Size, size.Size,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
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
    if (const QIcon icon = BuiltInIcon(); !icon.isNull()) QApplication::setWindowIcon(icon);
}

}  // namespace window
