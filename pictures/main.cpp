/*
 * Creates the output folder, then paints, encodes and writes the pictures one after another, so
 * that one encoded file at a time is held in memory. A picture that fails is reported and the rest
 * still go ahead. The exit code is 2 for wrong usage, 1 if the folder or any picture failed, and 0
 * otherwise.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pictures/picture_set.h"

// Paints the game's photos and tile pictures into the folder given as the only argument.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "paint_pictures: cannot create %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    bool allWritten = true;
    for (const pictures::PictureFile& picture : pictures::PictureFiles()) {
        const pictures::Encoded painted = picture.paint();
        if (!painted.error.empty()) {
            std::fprintf(stderr, "paint_pictures: %s: %s\n", picture.name.c_str(),
                         painted.error.c_str());
            allWritten = false;
            continue;
        }
        const std::filesystem::path path = folder / picture.name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(painted.bytes.data()),
                  static_cast<std::streamsize>(painted.bytes.size()));
        // Closing flushes the last buffered bytes, which can fail on a full disk, so the check
        // comes after it. A failed open or write leaves the stream failed too, and this one test
        // catches it.
        out.close();
        if (!out) {
            std::fprintf(stderr, "paint_pictures: cannot write %s\n", path.c_str());
            allWritten = false;
        }
    }
    return allWritten ? 0 : 1;
}
