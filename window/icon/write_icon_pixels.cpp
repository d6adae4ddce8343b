// Writes the C++ source that holds the rendered icons' pixels, so that the
// game shows its icon without decoding PNG files at every start.
// Usage: write_icon_pixels OUTPUT.cpp [ICON.png...]
#include <cstdio>

#include <QFile>
#include <QImage>
#include <QString>
#include <QTextStream>

namespace {

bool WriteSize(QTextStream& out, const QImage& icon, int index) {
    // In this format a pixel is one 32-bit word in the machine's own byte order, which is what
    // lets a scan line be read as std::uint32_t below.
    const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    out << "const std::uint32_t Pixels" << index << "[] = {\n";
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            // QString::number drops leading zeros, so the digits are padded to eight: a pixel of
            // value 0 is written as 0x00000000u.
            out << "0x" << QString::number(row[x], 16).rightJustified(8, u'0') << "u,";
            // The count starts again with each row: at a width of 12, a row's last four pixels
            // share a line with the next row's first eight.
            out << ((x % 8 == 7) ? "\n" : " ");
        }
    }
    out << "};\n";
    return out.status() == QTextStream::Ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp [ICON.png...]\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "write_icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Written by write_icon_pixels from the rendered icons.\n"
           "#include \"window/icon/icon_pixels.h\"\n\n"
           "#include <array>\n\n"
           "namespace window {\nnamespace {\n\n";
    // Collected apart, since the table of sizes can only follow the arrays it points to.
    QString sizes;
    for (int index = 2; index < argc; ++index) {
        const QImage icon(QString::fromLocal8Bit(argv[index]));
        // A file that cannot be read gives a null image. IconPixels has one Size for both width
        // and height, so the picture must be square.
        if (icon.isNull() || icon.width() != icon.height()) {
            std::fprintf(stderr, "write_icon_pixels: %s is no square picture\n", argv[index]);
            return 1;
        }
        if (!WriteSize(out, icon, index)) return 1;
        // The number is the argument's position, so the first icon is Pixels2; WriteSize has to be
        // given the same one.
        sizes += QStringLiteral("IconPixels{%1, Pixels%2},\n").arg(icon.width()).arg(index);
    }
    out << "const std::array<IconPixels, " << argc - 2 << "> Sizes{{\n"
        << sizes << "}};\n\n}  // namespace\n\n"
        << "std::span<const IconPixels> BuiltInIconPixels() { return Sizes; }\n\n"
        << "}  // namespace window\n";
    // Text waits in the stream's buffer and then in the file's; both are flushed so that a full
    // disk still shows in the exit status.
    out.flush();
    if (out.status() != QTextStream::Ok || !file.flush()) {
        std::fprintf(stderr, "write_icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
