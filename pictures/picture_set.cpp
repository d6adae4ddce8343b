#include "pictures/picture_set.h"

#include "pictures/bmp_writer.h"
#include "pictures/emblem.h"
#include "pictures/jpeg_writer.h"
#include "pictures/scenes/scenes.h"

namespace pictures {
namespace {

constexpr int JpegQuality = 90;

PictureFile Photo(const char* name, Image (*paint)(std::uint32_t), std::uint32_t seed) {
    return {name, [paint, seed] { return EncodeJpeg(paint(seed), JpegQuality); }};
}

PictureFile Bitmap(const char* name, EmblemStyle style) {
    return {name, [style] { return Encoded{EncodeBmp(PaintEmblem(style)), {}}; }};
}

}  // namespace

std::vector<PictureFile> PictureFiles() {
    return {
        Photo("talmi-1.jpg", PaintMountainLake, 1101), Photo("talmi-2.jpg", PaintSunsetSea, 2202),
        Photo("talmi-3.jpg", PaintDesertDunes, 3303),  Photo("talmi-4.jpg", PaintMistyForest, 4404),
        Photo("talmi-5.jpg", PaintAurora, 5505),       Photo("talmi-6.jpg", PaintFarmHills, 6606),
        Photo("talmi-7.jpg", PaintSnowyPeak, 7707),    Photo("talmi-8.jpg", PaintChalkCliffs, 8808),
        Bitmap("vesk.bmp", EmblemStyle::Vesk),         Bitmap("veskx.bmp", EmblemStyle::Veskx),
    };
}

}  // namespace pictures
