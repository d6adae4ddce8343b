/*
 * Turns a QImage into JPEG bytes held in memory, in one of four flavours. The kind first picks a
 * pixel format, a component count and a colour space that have to agree; the image is then
 * converted to that format, and its scan lines go to libjpeg one by one. The compressor's steps
 * depend on their order: error handler, creation, destination, image description, defaults,
 * quality, start.
 */
#include "tests/window/jpeg_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>

namespace window::test {
namespace {

struct CompressorParameters {
    QImage::Format SourceFormat;
    int Components;
    J_COLOR_SPACE Space;
};

CompressorParameters ParametersFor(JpegKind kind) {
    switch (kind) {
        case JpegKind::Grayscale: return {QImage::Format_Grayscale8, 1, JCS_GRAYSCALE};
        case JpegKind::Cmyk: return {QImage::Format_RGBX8888, 4, JCS_CMYK};
        case JpegKind::Rgb:
        case JpegKind::Progressive: break;
    }
    return {QImage::Format_RGB888, 3, JCS_RGB};
}

// The inverted RGBX bytes are exactly C, M, Y and an X turned into K = 0.
QImage SourceFor(const QImage& image, const CompressorParameters& parameters) {
    QImage source = image.convertToFormat(parameters.SourceFormat);
    if (parameters.Space == JCS_CMYK) source.invertPixels(QImage::InvertRgba);
    return source;
}

struct FreeDeleter {
    void operator()(unsigned char* bytes) const { std::free(bytes); }
};

}  // namespace

QByteArray EncodeJpeg(const QImage& image, JpegKind kind) {
    const CompressorParameters parameters = ParametersFor(kind);
    const QImage source = SourceFor(image, parameters);

    // The fixtures are fixed and valid, so libjpeg's default handler (which
    // ends the process) can only fire on a broken test helper.
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(source.width());
    info.image_height = static_cast<JDIMENSION>(source.height());
    info.input_components = parameters.Components;
    info.in_color_space = parameters.Space;
    // Derives the file's colour space from in_color_space, so that field has to be set by now.
    // Quality and progression come afterwards because this call resets them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (kind == JpegKind::Progressive) jpeg_simple_progression(&info);

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(source.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    // jpeg_mem_dest got the buffer from malloc and jpeg_destroy_compress leaves it to the caller,
    // hence the deleter with free. QByteArray copies the bytes before it runs.
    const std::unique_ptr<unsigned char, FreeDeleter> owned(buffer);
    return QByteArray(reinterpret_cast<const char*>(owned.get()), static_cast<qsizetype>(size));
}

}  // namespace window::test
