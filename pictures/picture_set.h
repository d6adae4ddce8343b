#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pictures/encoded.h"

namespace pictures {

// One file the game reads, and how to paint and encode it.
struct PictureFile {
    std::string name;
    int scale;  // device pixels to a logical one along each side
    std::function<Encoded()> paint;
};

// Every file: talmi-1.jpg ... talmi-8.jpg, vesk.bmp and veskx.bmp, and each
// of them again painted at twice the resolution (talmi-1@2x.jpg, ...).
std::vector<PictureFile> PictureFiles();

}  // namespace pictures
