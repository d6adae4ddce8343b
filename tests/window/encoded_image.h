#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace window::test {

// The bytes of a picture file in the given format, as Qt writes it.
inline QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace window::test
