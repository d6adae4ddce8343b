#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>

#include "picture_io/picture_loader.h"

namespace fuzz {

using PictureLoader = picture_io::Picture (*)(const QString& path);

// Writes the bytes to a scratch file, loads it with `load` and checks what a
// loaded or refused picture must look like.
void FuzzPictureLoader(PictureLoader load, const uint8_t* data, size_t size);

}  // namespace fuzz
