#pragma once

#include <functional>
#include <vector>

#include "pictures/encoded.h"

namespace pictures {

// One file the game reads, and how to paint and encode it.
struct PictureFile {
    const char* name;
    std::function<Encoded()> paint;
};

// All ten: talmi-1.jpg ... talmi-8.jpg, vesk.bmp and veskx.bmp.
std::vector<PictureFile> PictureFiles();

}  // namespace pictures
