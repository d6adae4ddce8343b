#pragma once

#include <string>
#include <string_view>

// The picture files the painter writes and the game reads: their names, how
// many photos there are and their sizes. pictures/CMakeLists.txt reads the
// names and the count from the lines below, so keep each on a line of its own
// in this form.
namespace pictures {

inline constexpr int PhotoCount = 8;
inline constexpr std::string_view PhotoStem = "talmi-";
inline constexpr std::string_view PhotoExtension = ".jpg";
inline constexpr std::string_view VeskName = "vesk.bmp";
inline constexpr std::string_view VeskxName = "veskx.bmp";
// Put before the extension, it names the same picture painted at twice the
// resolution, for screens that scale above 1: talmi-1@2x.jpg, vesk@2x.bmp.
inline constexpr std::string_view DoubleResolutionMark = "@2x";
inline constexpr int DoubleResolution = 2;

// The sizes at a scale of 1; the window draws every picture at these.
inline constexpr int PhotoWidth = 960;
inline constexpr int PhotoHeight = 660;
inline constexpr int TilePictureWidth = 180;
inline constexpr int TilePictureHeight = 56;

// talmi-1.jpg ... talmi-8.jpg for `number` 1 ... PhotoCount.
inline std::string PhotoName(int number) {
    return std::string(PhotoStem) + std::to_string(number) + std::string(PhotoExtension);
}

// "vesk.bmp" becomes "vesk@2x.bmp"; a name without an extension gets the mark at its end.
inline std::string DoubleResolutionName(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const std::size_t at = dot == std::string_view::npos ? name.size() : dot;
    return std::string(name.substr(0, at)) + std::string(DoubleResolutionMark) +
           std::string(name.substr(at));
}

}  // namespace pictures
