/*
 * Turns the layout's font styles into Qt fonts, sized in pixels, so the screen's dots per inch do
 * not change them.
 */
#include "window/fonts.h"

namespace window {

QFont ToQFont(const FontStyle& style) {
    QFont font(QString::fromUtf8(style.Family.data(), static_cast<qsizetype>(style.Family.size())));
    font.setPixelSize(style.PixelSize);
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    return font;
}

QFont WindowFont() { return ToQFont(FontStyle{}); }

}  // namespace window
