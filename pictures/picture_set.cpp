/*
 * Builds the list of output files, pairing each name with a closure that paints and encodes it.
 * Nothing is painted while the list is built; the work happens when a caller runs an entry's
 * paint.
 */
#include "pictures/picture_set.h"

#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "pictures/bmp_writer.h"
#include "pictures/emblem.h"
#include "pictures/jpeg_writer.h"
#include "pictures/picture_names.h"
#include "pictures/scenes/scenes.h"

namespace pictures {
namespace {

constexpr int JpegQuality = 90;

struct Scene {
    Image (*paint)(std::uint32_t seed, int scale);
    // Fixed for each scene, so that a photo's two resolutions are painted from the same seed.
    std::uint32_t seed;
};

// Photo n shows Scenes[n - 1].
constexpr Scene Scenes[] = {
    {PaintMountainLake, 1101}, {PaintSunsetSea, 2202},   {PaintDesertDunes, 3303},
    {PaintMistyForest, 4404},  {PaintAurora, 5505},      {PaintFarmHills, 6606},
    {PaintSnowyPeak, 7707},    {PaintChalkCliffs, 8808},
};
static_assert(std::size(Scenes) == PhotoCount, "one scene for each photo");

PictureFile Photo(std::string name, int scale, Scene scene) {
    // Captures by value, because the closure outlives this call and its parameters.
    return {std::move(name), scale,
            [scene, scale] { return EncodeJpeg(scene.paint(scene.seed, scale), JpegQuality); }};
}

PictureFile Bitmap(std::string name, int scale, EmblemStyle style) {
    return {std::move(name), scale, [style, scale] {
                // EncodeBmp has no way to report an error, so the message stays empty, which main
                // takes as success.
                return Encoded{EncodeBmp(PaintEmblem(style, scale)), {}};
            }};
}

}  // namespace

std::vector<PictureFile> PictureFiles() {
    std::vector<PictureFile> files;
    // The ten files at scale 1 come first, then the same ten under their marked names.
    for (const int scale : {1, DoubleResolution}) {
        const auto named = [scale](std::string_view name) {
            return scale == 1 ? std::string(name) : DoubleResolutionName(name);
        };
        for (int number = 1; number <= PhotoCount; ++number)
            files.push_back(Photo(named(PhotoName(number)), scale, Scenes[number - 1]));
        files.push_back(Bitmap(named(VeskName), scale, EmblemStyle::Vesk));
        files.push_back(Bitmap(named(VeskxName), scale, EmblemStyle::Veskx));
    }
    return files;
}

}  // namespace pictures
