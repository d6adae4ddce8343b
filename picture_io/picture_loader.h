#pragma once

#include <QImage>
#include <QString>

namespace picture_io {

enum class PictureStatus { Loaded, Missing, Damaged };

// Missing: the file cannot be opened. Damaged: it opens but holds no usable
// picture (wrong format, truncated, absurd dimensions, more bytes than any
// picture the loader takes); Image is then null.
struct Picture {
    PictureStatus Status = PictureStatus::Missing;
    QImage Image;
};

// Decodes with libjpeg into QImage::Format_RGB888, whatever the file's colour
// space, as long as libjpeg can convert it to RGB.
Picture LoadJpeg(const QString& path);

// Reads a Windows bitmap and nothing else, whatever the file name says.
Picture LoadBmp(const QString& path);

// Neither loader accepts a picture wider or taller than this: a header may lie.
inline constexpr int MaxPictureSide = 8192;

// A larger file is refused by the size its file system gives, before a byte of
// it is read. The JPEG loader reads its file whole; a photo of the largest
// side, even at the highest quality, is far smaller.
inline constexpr qint64 MaxJpegFileBytes = qint64{64} * 1024 * 1024;
// The pixels of the largest bitmap at 32 bits each, and room for its headers
// and palette.
inline constexpr qint64 MaxBmpFileBytes = qint64{4} * MaxPictureSide * MaxPictureSide + 64 * 1024;

}  // namespace picture_io
