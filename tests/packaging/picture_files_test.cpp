// The picture files the build paints: decodable by the game's own loaders, of
// the sizes the window needs, in the formats every reader takes, and painted
// the same on every run.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "picture_io/picture_loader.h"
#include "pictures/bmp_writer.h"
#include "pictures/picture_set.h"

namespace pictures {

// Names the file in test output instead of dumping the object's bytes.
void PrintTo(const PictureFile& file, std::ostream* out) { *out << file.name; }

}  // namespace pictures

namespace {

const std::filesystem::path GameDir = TALMIRON_GAME_DIR;

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Le(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
    return value;
}

// The first start-of-frame marker names the coding process: 0xC0 is baseline.
int FirstFrameMarker(const std::vector<std::uint8_t>& jpeg) {
    std::size_t at = 2;  // past SOI
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        const int marker = jpeg[at + 1];
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker;
        at += 2 + (static_cast<std::size_t>(jpeg[at + 2]) << 8 | jpeg[at + 3]);
    }
    return -1;
}

bool IsPhoto(const std::string& name) { return name.ends_with(".jpg"); }

class PictureFileTest : public testing::TestWithParam<pictures::PictureFile> {
protected:
    std::filesystem::path Path() const { return GameDir / GetParam().name; }
};

TEST_P(PictureFileTest, LoadsWithTheGamesLoaderAtItsSize) {
    const QString path = QString::fromStdString(Path().string());
    const picture_io::Picture picture =
        IsPhoto(GetParam().name) ? picture_io::LoadJpeg(path) : picture_io::LoadBmp(path);
    ASSERT_EQ(picture.Status, picture_io::PictureStatus::Loaded) << Path();
    if (IsPhoto(GetParam().name)) {
        EXPECT_EQ(picture.Image.width(), 960);
        EXPECT_EQ(picture.Image.height(), 660);
    } else {
        // Drawn at (60, 16) into a 240 x 72 picture area.
        EXPECT_LE(picture.Image.width(), 180);
        EXPECT_LE(picture.Image.height(), 56);
    }
}

TEST_P(PictureFileTest, IsInTheFormatEveryReaderTakes) {
    const std::vector<std::uint8_t> bytes = ReadBytes(Path());
    ASSERT_GT(bytes.size(), 54u) << Path();
    if (IsPhoto(GetParam().name)) {
        EXPECT_EQ(FirstFrameMarker(bytes), 0xC0) << "not a baseline JPEG";
    } else {
        EXPECT_EQ(Le(bytes, 14, 4), 40u) << "BITMAPINFOHEADER";
        EXPECT_EQ(Le(bytes, 28, 2), 24u) << "bits per pixel";
        EXPECT_EQ(Le(bytes, 30, 4), 0u) << "compression";
        EXPECT_EQ(Le(bytes, 2, 4), bytes.size()) << "file size field";
    }
}

TEST_P(PictureFileTest, IsPaintedTheSameEveryTime) {
    const pictures::Encoded painted = GetParam().paint();
    ASSERT_TRUE(painted.error.empty()) << painted.error;
    EXPECT_TRUE(painted.bytes == ReadBytes(Path())) << "the painter is not deterministic";
}

INSTANTIATE_TEST_SUITE_P(AllTen, PictureFileTest, testing::ValuesIn(pictures::PictureFiles()),
                         [](const testing::TestParamInfo<pictures::PictureFile>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-' || c == '.') c = '_';
                             return name;
                         });

// A blank or broken scene shows as a photo with hardly any variety of colour.
TEST(Photos, AreLivelyAndAllDifferent) {
    std::vector<QImage> photos;
    for (const pictures::PictureFile& file : pictures::PictureFiles())
        if (IsPhoto(file.name))
            photos.push_back(
                picture_io::LoadJpeg(QString::fromStdString((GameDir / file.name).string())).Image);
    ASSERT_EQ(photos.size(), 8u);
    for (std::size_t i = 0; i < photos.size(); ++i) {
        ASSERT_FALSE(photos[i].isNull());
        double sum = 0, squares = 0;
        int count = 0;
        for (int y = 0; y < photos[i].height(); y += 4)
            for (int x = 0; x < photos[i].width(); x += 4) {
                const double grey = qGray(photos[i].pixel(x, y));
                sum += grey;
                squares += grey * grey;
                ++count;
            }
        const double mean = sum / count;
        EXPECT_GT(squares / count - mean * mean, 200.0) << "photo " << i + 1 << " is nearly flat";
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(photos[i], photos[j]) << "photos " << j + 1 << " and " << i + 1;
    }
}

// Rows of an odd width need padding, and a bitmap is stored bottom row first, blue first.
TEST(BmpWriter, PadsRowsAndStoresThemBottomUpInBlueGreenRed) {
    pictures::Image image(3, 2);
    image.Set(0, 0, {1.0f, 0.0f, 0.0f});  // top-left red
    image.Set(2, 1, {0.0f, 0.0f, 1.0f});  // bottom-right blue
    const std::vector<std::uint8_t> bmp = pictures::EncodeBmp(image);

    const std::size_t stride = 12;  // 3 pixels x 3 bytes, padded to a multiple of 4
    ASSERT_EQ(bmp.size(), 54 + 2 * stride);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(Le(bmp, 10, 4), 54u);
    EXPECT_EQ(Le(bmp, 18, 4), 3u);
    EXPECT_EQ(Le(bmp, 22, 4), 2u);
    const std::size_t bottomRow = 54, topRow = 54 + stride;
    EXPECT_EQ(
        (std::vector<std::uint8_t>(bmp.begin() + bottomRow + 6, bmp.begin() + bottomRow + 12)),
        (std::vector<std::uint8_t>{255, 0, 0, 0, 0, 0}))
        << "bottom-right blue, then three padding zeros";
    EXPECT_EQ((std::vector<std::uint8_t>(bmp.begin() + topRow, bmp.begin() + topRow + 3)),
              (std::vector<std::uint8_t>{0, 0, 255}))
        << "top-left red";
}

}  // namespace
