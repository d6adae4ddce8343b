// The picture files the build paints: decodable by the game's own loaders, of
// the sizes the window needs, in the formats every reader takes, painted the
// same on every run, and those for high-density screens painted at twice the
// resolution rather than enlarged.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>

#include "picture_io/picture_loader.h"
#include "pictures/bmp_writer.h"
#include "pictures/picture_names.h"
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

bool IsPhoto(const std::string& name) { return name.ends_with(pictures::PhotoExtension); }

picture_io::Picture Load(const std::string& name) {
    const QString path = QString::fromStdString((GameDir / name).string());
    return IsPhoto(name) ? picture_io::LoadJpeg(path) : picture_io::LoadBmp(path);
}

class PictureFileTest : public testing::TestWithParam<pictures::PictureFile> {
protected:
    std::filesystem::path Path() const { return GameDir / GetParam().name; }
};

TEST_P(PictureFileTest, LoadsWithTheGamesLoaderAtItsSize) {
    const picture_io::Picture picture = Load(GetParam().name);
    ASSERT_EQ(picture.Status, picture_io::PictureStatus::Loaded) << Path();
    const int scale = GetParam().scale;
    if (IsPhoto(GetParam().name)) {
        EXPECT_EQ(picture.Image.width(), 960 * scale);
        EXPECT_EQ(picture.Image.height(), 660 * scale);
    } else {
        // Drawn at (60, 16) into a 240 x 72 picture area.
        EXPECT_LE(picture.Image.width(), 180 * scale);
        EXPECT_LE(picture.Image.height(), 56 * scale);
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

// The file's name, in the letters a test's name may hold.
std::string RowName(const testing::TestParamInfo<pictures::PictureFile>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == '-' || c == '.' || c == '@') c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, PictureFileTest, testing::ValuesIn(pictures::PictureFiles()),
                         RowName);

// The files the build lists for painting and installing are those the painter paints.
TEST(PictureNames, TheBuildListsWhatThePainterPaints) {
    std::vector<std::string> listed;
    std::istringstream names(TALMIRON_PICTURE_FILE_NAMES);
    for (std::string name; names >> name;) listed.push_back(name);
    std::vector<std::string> painted;
    for (const pictures::PictureFile& file : pictures::PictureFiles()) painted.push_back(file.name);
    std::sort(listed.begin(), listed.end());
    std::sort(painted.begin(), painted.end());
    EXPECT_EQ(listed, painted);
}

// Every picture has its twin at twice the resolution, named as the window looks for it.
TEST(PictureNames, EveryPictureHasItsTwinAtTwiceTheResolution) {
    std::vector<std::string> once, twice;
    for (const pictures::PictureFile& file : pictures::PictureFiles())
        (file.scale == 1 ? once : twice).push_back(file.name);
    ASSERT_EQ(once.size(), std::size_t{pictures::PhotoCount + 2});
    for (std::string& name : once) name = pictures::DoubleResolutionName(name);
    EXPECT_EQ(once, twice);
    EXPECT_EQ(pictures::DoubleResolutionName("talmi-3.jpg"), "talmi-3@2x.jpg");
}

// The mean difference, 0..255 per channel, between `a` moved by `shift` and
// `b`, where they overlap.
double MeanDifference(const QImage& a, const QImage& b, QPoint shift = {}) {
    const QRect overlap = a.rect().translated(shift).intersected(b.rect());
    double sum = 0;
    for (int y = overlap.top(); y <= overlap.bottom(); ++y)
        for (int x = overlap.left(); x <= overlap.right(); ++x) {
            const QRgb p = a.pixel(x - shift.x(), y - shift.y()), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * overlap.width() * overlap.height());
}

// Each pixel the mean of the 2 x 2 it stands for.
QImage HalveByAveraging(const QImage& image) {
    QImage half(image.width() / 2, image.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QRgb p :
                 {image.pixel(2 * x, 2 * y), image.pixel(2 * x + 1, 2 * y),
                  image.pixel(2 * x, 2 * y + 1), image.pixel(2 * x + 1, 2 * y + 1)}) {
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
            half.setPixel(x, y, qRgb((r + 2) / 4, (g + 2) / 4, (b + 2) / 4));
        }
    return half;
}

class DoubleResolutionTest : public testing::TestWithParam<pictures::PictureFile> {
protected:
    void SetUp() override {
        once_ = Load(GetParam().name).Image;
        twice_ = Load(pictures::DoubleResolutionName(GetParam().name)).Image;
        ASSERT_FALSE(once_.isNull());
        ASSERT_EQ(twice_.size(), once_.size() * 2);
    }

    QImage once_, twice_;
};

// Averaged down, the twin matches the picture of scale 1 best where it lies,
// not a pixel to any side: the same scene, painted in the same place.
TEST_P(DoubleResolutionTest, IsTheSameSceneInTheSamePlace) {
    const QImage averaged = HalveByAveraging(twice_);
    const double inPlace = MeanDifference(averaged, once_);
    EXPECT_LT(inPlace, 3.0) << "another scene";
    for (const QPoint shift : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        EXPECT_LT(inPlace, MeanDifference(averaged, once_, shift))
            << "better matched moved by " << shift.x() << ", " << shift.y();
}

// What encoding `image` again as a photo of the game changes in it: the noise
// of the encoding alone. A bitmap is stored as it is.
double EncodingNoise(const QImage& image, bool photo) {
    if (!photo) return 0.0;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);  // the painter's quality
    return MeanDifference(QImage::fromData(bytes, "JPEG"), image);
}

// Painted anew, the twin differs from the picture of scale 1 blown up, by
// either of Qt's ways, by far more than encoding that enlargement would: it
// is no enlargement.
TEST_P(DoubleResolutionTest, IsNoEnlargement) {
    for (const Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
        const QImage enlarged = once_.scaled(twice_.size(), Qt::IgnoreAspectRatio, mode);
        EXPECT_GT(MeanDifference(twice_, enlarged),
                  1.6 * EncodingNoise(enlarged, IsPhoto(GetParam().name)) + 0.25)
            << (mode == Qt::FastTransformation ? "nearest pixel" : "smooth");
    }
}

std::vector<pictures::PictureFile> AtScaleOne() {
    std::vector<pictures::PictureFile> files = pictures::PictureFiles();
    std::erase_if(files, [](const pictures::PictureFile& file) { return file.scale != 1; });
    return files;
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, DoubleResolutionTest, testing::ValuesIn(AtScaleOne()),
                         RowName);

// A blank or broken scene shows as a photo with hardly any variety of colour.
TEST(Photos, AreLivelyAndAllDifferent) {
    std::vector<QImage> photos;
    for (const pictures::PictureFile& file : pictures::PictureFiles())
        if (IsPhoto(file.name) && file.scale == 1) photos.push_back(Load(file.name).Image);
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
