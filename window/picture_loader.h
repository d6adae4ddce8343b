#pragma once

#include <QImage>
#include <QString>

namespace window {

enum class PictureStatus { Loaded, Missing, Damaged };

// Missing: the file cannot be opened. Damaged: it opens but holds no usable
// picture (wrong format, truncated, absurd dimensions); Image is then null.
struct Picture {
    PictureStatus Status = PictureStatus::Missing;
    QImage Image;
};

// Decodes with libjpeg into QImage::Format_RGB32, whatever the file's colour
// space, as long as libjpeg can convert it to RGB.
Picture LoadJpeg(const QString& path);

// Reads a Windows bitmap and nothing else, whatever the file name says.
Picture LoadBmp(const QString& path);

// Neither loader accepts a picture wider or taller than this: a header may lie.
inline constexpr int MaxPictureSide = 8192;

}  // namespace window
