#include "picture_io/picture_loader.h"

#include "picture_io/regular_file.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <optional>

#include <jerror.h>
#include <jpeglib.h>

namespace picture_io {
namespace {

// A progressive stream can hold thousands of tiny scans, each costing a pass
// over the whole picture; a real photo has about ten. A large picture gets
// fewer: all its passes together may cost what sixteen over the largest picture
// do, or a small file of scans that skip every block keeps the loader busy for
// seconds.
constexpr int MaxJpegScans = 500;
constexpr qint64 MaxJpegScanPixels = qint64{16} * MaxPictureSide * MaxPictureSide;

// The rows asked of libjpeg a call: an MCU row of a usual 4:2:0 photo, so
// that one call decodes each. libjpeg hands out fewer when fewer are ready.
constexpr int MaxRowsPerRead = 16;

// Three bytes a pixel, as libjpeg writes them: no conversion pass, and a
// quarter less memory for the photo than four bytes a pixel, which the painter
// makes of each row only as it draws it.
constexpr J_COLOR_SPACE PixelColourSpace = JCS_RGB;
constexpr QImage::Format PixelFormat = QImage::Format_RGB888;

// Everything libjpeg and its callbacks share. Trivially destructible on purpose:
// it must survive a longjmp untouched.
struct JpegSession {
    jpeg_decompress_struct Info;
    jpeg_error_mgr Errors;
    jpeg_progress_mgr Progress;
    std::jmp_buf Escape;
};

JpegSession& SessionOf(j_common_ptr info) { return *static_cast<JpegSession*>(info->client_data); }

// libjpeg's default ends the process.
[[noreturn]] void LeaveDecoding(j_common_ptr info) { std::longjmp(SessionOf(info).Escape, 1); }

// No warning reaches stderr. Coded data that ends early, with the file or at a
// marker, is fatal: libjpeg would pad it with grey and carry on, showing a
// half-grey photo as if it were whole.
void NoteMessage(j_common_ptr info, int level) {
    const int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) LeaveDecoding(info);
}

void LimitScans(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    const qint64 scans = decompress->input_scan_number;
    const qint64 pixels = qint64{decompress->image_width} * decompress->image_height;
    if (scans > MaxJpegScans || scans * pixels > MaxJpegScanPixels) LeaveDecoding(info);
}

// Runs below the setjmp in Decode, so a longjmp may leave it at any libjpeg
// call: it owns nothing, and the only temporary (the QImage) dies before the
// next libjpeg call. The rows go straight into the image, several a call.
bool DecodeInto(j_decompress_ptr info, const QByteArray& jpeg, QImage& image) {
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(info, TRUE);
    if (info->image_width > MaxPictureSide || info->image_height > MaxPictureSide) return false;

    info->out_color_space = PixelColourSpace;
    jpeg_start_decompress(info);
    image = QImage(static_cast<int>(info->output_width), static_cast<int>(info->output_height),
                   PixelFormat);
    if (image.isNull()) return false;
    uchar* const pixels = image.bits();
    const qsizetype rowBytes = image.bytesPerLine();
    JSAMPROW rows[MaxRowsPerRead];
    while (info->output_scanline < info->output_height) {
        const JDIMENSION first = info->output_scanline;
        const int count =
            static_cast<int>(std::min<JDIMENSION>(info->output_height - first, MaxRowsPerRead));
        for (int i = 0; i < count; ++i) rows[i] = pixels + (first + i) * rowBytes;
        jpeg_read_scanlines(info, rows, static_cast<JDIMENSION>(count));
    }
    jpeg_finish_decompress(info);
    return true;
}

// No object with a destructor lives in this frame: longjmp would skip it.
bool Decode(JpegSession& session, const QByteArray& jpeg, QImage& image) {
    session.Info.err = jpeg_std_error(&session.Errors);
    session.Errors.error_exit = LeaveDecoding;
    session.Errors.emit_message = NoteMessage;
    session.Info.client_data = &session;
    if (setjmp(session.Escape) != 0) {
        jpeg_destroy_decompress(&session.Info);
        return false;
    }
    jpeg_create_decompress(&session.Info);
    session.Progress.progress_monitor = LimitScans;
    session.Info.progress = &session.Progress;
    const bool decoded = DecodeInto(&session.Info, jpeg, image);
    jpeg_destroy_decompress(&session.Info);
    return decoded;
}

// libjpeg-turbo decodes Huffman codes on its fast path only while its source
// holds 512 bytes per block of an MCU ahead, 3 KiB for a usual photo; stdio's
// source refills 4 KiB at a time, so most of the photo would take the slow
// path. A read error leaves the bytes short, and the decoder finds them cut.
// Nothing when the file holds more than a photo may: its size said too little
// (a file in /proc says 0) or it grew since.
std::optional<QByteArray> ReadJpegFile(std::FILE* file, qint64 size) {
    // One more byte than the file holds, or than a photo may: a single read
    // then meets the file's end, or shows that it goes on.
    constexpr qint64 ReadLimit = MaxJpegFileBytes + 1;
    qint64 capacity = size > 0 ? std::min(size + 1, ReadLimit) : 64 * 1024;
    QByteArray bytes;
    qint64 filled = 0;
    for (;;) {
        bytes.resize(capacity);
        filled += static_cast<qint64>(std::fread(
            bytes.data() + filled, 1, static_cast<std::size_t>(capacity - filled), file));
        if (filled < capacity || capacity == ReadLimit) break;
        capacity = std::min(capacity * 2, ReadLimit);
    }
    if (filled > MaxJpegFileBytes) return std::nullopt;
    bytes.truncate(filled);
    return bytes;
}

// The header fixes what the reader will allocate, so a lying one is refused
// before reading. Qt also takes a bitmap whose rows run past the end of the file
// as if the missing rows were there: uncompressed rows take exactly what the
// header says, while run-length encoded ones have no such bound and are left to
// the reader. A negative height means rows stored top-down.
bool BitmapHeaderIsPlausible(const QByteArray& header, qint64 fileSize, QSize claimed) {
    const qint64 width = claimed.width();
    const qint64 height = qAbs(static_cast<qint64>(claimed.height()));
    if (width < 1 || height < 1 || width > MaxPictureSide || height > MaxPictureSide) return false;

    constexpr quint32 CoreHeaderSize = 12;  // the old OS/2 header: no compression field
    constexpr quint32 Uncompressed = 0, BitFields = 3, AlphaBitFields = 6;
    if (header.size() < 30) return false;
    const auto field32 = [&header](int at) {
        return qFromLittleEndian<quint32>(header.constData() + at);
    };
    const auto field16 = [&header](int at) {
        return qFromLittleEndian<quint16>(header.constData() + at);
    };
    const qint64 dataOffset = field32(10);
    const bool core = field32(14) == CoreHeaderSize;
    const qint64 bitsPerPixel = field16(core ? 24 : 28);
    if (!core) {
        if (header.size() < 34) return false;
        const quint32 compression = field32(30);
        if (compression != Uncompressed && compression != BitFields &&
            compression != AlphaBitFields)
            return true;
    }
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return dataOffset + rowBytes * height <= fileSize;
}

}  // namespace

Picture LoadJpeg(const QString& path) {
    const RegularFile file = OpenRegularFile(path);
    if (!file.Handle) return {};

    Picture picture{PictureStatus::Damaged, {}};
    if (file.Size > MaxJpegFileBytes) return picture;
    const std::optional<QByteArray> jpeg = ReadJpegFile(file.Handle.get(), file.Size);
    JpegSession session{};
    if (jpeg && Decode(session, *jpeg, picture.Image)) {
        picture.Status = PictureStatus::Loaded;
    } else {
        picture.Image = QImage();
    }
    return picture;
}

Picture LoadBmp(const QString& path) {
    const RegularFile handle = OpenRegularFile(path);
    QFile file;  // closed before the handle it reads from
    if (!handle.Handle || !file.open(handle.Handle.get(), QIODevice::ReadOnly)) return {};

    Picture picture{PictureStatus::Damaged, {}};
    if (handle.Size > MaxBmpFileBytes) return picture;
    const QByteArray header = file.peek(34);  // the reader moves on from here
    QImageReader reader(&file, "bmp");
    // A PNG named .bmp is not a bitmap, however well Qt could read it.
    reader.setAutoDetectImageFormat(false);

    if (!BitmapHeaderIsPlausible(header, handle.Size, reader.size())) return picture;
    QImage image;
    if (reader.read(&image)) picture = {PictureStatus::Loaded, image};
    return picture;
}

}  // namespace picture_io
