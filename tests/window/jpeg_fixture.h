#pragma once

#include <QByteArray>
#include <QImage>

namespace window::test {

enum class JpegKind { Rgb, Grayscale, Cmyk, Progressive };

// Encodes `image` with libjpeg's compressor in the given colour space, so the
// tests control exactly what the decoder meets. For Cmyk the image's RGB is
// stored as naive C = 255 - R, M = 255 - G, Y = 255 - B, K = 0.
QByteArray EncodeJpeg(const QImage& image, JpegKind kind);

}  // namespace window::test
