// The game's photo decode against libjpeg-turbo's own TurboJPEG decode of the
// same file, measured as tjbench does: the file read into memory once, one
// decompressor, decoding again and again into one RGBX buffer.
//
// picture_io::LoadJpeg does more per call, as the game needs it: it opens the
// file and reads it whole (from the page cache here), creates and destroys a
// decompressor and allocates a fresh QImage. The decode itself is the same:
// both give libjpeg-turbo the file from memory, keep its defaults (accurate
// integer IDCT, fancy upsampling) and take four bytes per pixel straight into
// the destination, many rows a call.
//
// Usage: jpeg_bench [benchmark flags] [photo.jpg]  (default: the game's talmi-1.jpg)

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <QFile>
#include <QString>

#include <cstdio>
#include <memory>
#include <vector>

#include "picture_io/picture_loader.h"

namespace {

void LoadJpeg(benchmark::State& state, const QString& path) {
    for (auto _ : state) {
        const picture_io::Picture picture = picture_io::LoadJpeg(path);
        if (picture.Status != picture_io::PictureStatus::Loaded) {
            state.SkipWithError("LoadJpeg cannot read the photo");
            break;
        }
        benchmark::DoNotOptimize(picture.Image.constBits());
    }
}

struct TurboJpegCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};

void TurboJpeg(benchmark::State& state, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("cannot open the photo");
        return;
    }
    const QByteArray jpeg = file.readAll();
    const auto* jpegData = reinterpret_cast<const unsigned char*>(jpeg.constData());
    const auto jpegSize = static_cast<unsigned long>(jpeg.size());

    const std::unique_ptr<void, TurboJpegCloser> handle(tjInitDecompress());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourSpace = 0;
    if (!handle || tjDecompressHeader3(handle.get(), jpegData, jpegSize, &width, &height,
                                       &subsampling, &colourSpace) != 0) {
        state.SkipWithError("TurboJPEG cannot read the photo's header");
        return;
    }
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height *
                                      tjPixelSize[TJPF_RGB]);
    for (auto _ : state) {
        if (tjDecompress2(handle.get(), jpegData, jpegSize, pixels.data(), width, 0, height,
                          TJPF_RGB, 0) != 0) {
            state.SkipWithError(tjGetErrorStr2(handle.get()));
            break;
        }
        benchmark::ClobberMemory();
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [benchmark flags] [photo.jpg]\n", argv[0]);
        return 2;
    }
    const QString photo = QFile::decodeName(argc == 2 ? argv[1] : TALMIRON_BENCH_PHOTO);
    benchmark::RegisterBenchmark("BM_LoadJpeg", LoadJpeg, photo)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_TurboJpeg", TurboJpeg, photo)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
