/*
 * Runs the JPEG and BMP loaders over tables of files made in memory and compares status, size and
 * one sampled pixel. The _data methods make good files with the encoders and spoil copies with the
 * byte-patching helpers; AddLoaded and AddRefused turn them into rows in the column order
 * AddColumns sets. CheckRow then writes a row's content into the shared temporary folder, loads it
 * with stderr captured and compares the outcome. A new column has to go into AddColumns, both Add
 * helpers and the two "missing" rows, which are written out by hand.
 */
#include "picture_io/picture_loader.h"

#include "tests/window/encoded_image.h"
#include "tests/window/jpeg_fixture.h"

#include <QColor>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <unistd.h>
#include <cstdio>

namespace picture_io {

// QCOMPARE finds this overload by argument-dependent lookup, so it has to stand in the enum's
// namespace. QTest releases the text with delete[], which is why each name is copied with qstrdup.
char* toString(PictureStatus status) {
    switch (status) {
        case PictureStatus::Loaded: return qstrdup("Loaded");
        case PictureStatus::Missing: return qstrdup("Missing");
        case PictureStatus::Damaged: return qstrdup("Damaged");
    }
    return qstrdup("?");
}

}  // namespace picture_io

namespace {

using picture_io::LoadBmp;
using picture_io::LoadJpeg;
using picture_io::MaxBmpFileBytes;
using picture_io::MaxJpegFileBytes;
using picture_io::Picture;
using picture_io::PictureStatus;
using window::test::Encoded;
using window::test::EncodeJpeg;
using window::test::JpegKind;

// A field with a differently coloured 16 x 16 block in the bottom-right corner,
// aligned to JPEG's 16-pixel colour blocks so lossy coding keeps it flat. A
// sample inside the block catches a flipped, mirrored or channel-swapped decode.
const QColor Field(170, 40, 30);
// Three clearly different channels: with red and blue swapped it would read (230, 150, 60), 170
// off in both, far beyond the tolerance of 8.
const QColor Corner(60, 150, 230);
const QSize PatternSize(48, 32);
// The middle of the block, which spans x 32 to 47 and y 16 to 31. In a mirrored picture the sample
// would come from x 7, in a flipped one from y 7, and both lie in Field.
const QPoint InCorner(40, 24);

// The block starts at 0 where a side is shorter than 16, so a 1 x 1 pattern is one Corner pixel;
// at 2048 x 2048 it starts at 2032.
QImage Pattern(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Field);
    for (int y = qMax(0, size.height() - 16); y < size.height(); ++y)
        for (int x = qMax(0, size.width() - 16); x < size.width(); ++x)
            image.setPixelColor(x, y, Corner);
    return image;
}

// The frame header (SOF0) holds the height, then the width, big-endian.
QByteArray WithJpegSize(QByteArray jpeg, quint16 width, quint16 height) {
    // Needs a baseline JPEG, since a progressive one has its frame under another marker. The
    // marker, a two-byte length and a precision byte take offsets 0 to 4, so the height sits at 5
    // and the width at 7.
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    qToBigEndian(height, jpeg.data() + frame + 5);
    qToBigEndian(width, jpeg.data() + frame + 7);
    return jpeg;
}

// Cut two bytes into the first scan's coded data, past every header before it.
QByteArray CutInFirstScan(const QByteArray& jpeg) {
    const qsizetype scan = jpeg.indexOf("\xFF\xDA");
    // The length counts its own two bytes but not the marker. With a length of 12 the coded data
    // starts at scan + 14, and the cut falls at scan + 16.
    const quint16 headerLength = qFromBigEndian<quint16>(jpeg.constData() + scan + 2);
    return jpeg.left(scan + 2 + headerLength + 2);
}

// Hostile streams repeat a scan over and over: each pass costs a sweep over
// the whole picture. libjpeg only warns about the odd progression.
QByteArray WithLastScanRepeated(QByteArray jpeg, int times) {
    const qsizetype scan = jpeg.lastIndexOf("\xFF\xDA");
    const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
    const QByteArray segment = jpeg.mid(scan, end - scan);
    // The copies go in before the end marker, so the stream stays complete and differs from a good
    // one just in its number of scans.
    return jpeg.insert(end, segment.repeated(times));
}

// Application segments of the largest size, which the decoder skips, put
// between the start marker and the rest of the file.
QByteArray WithSegmentsInFront(const QByteArray& jpeg, int segments) {
    constexpr int SegmentLength = 0xFFFF;  // counts its own two length bytes
    QByteArray segment("\xFF\xEF\xFF\xFF");
    segment.append(SegmentLength - 2, 'x');
    // One segment takes 65,537 bytes with its marker, which pushes the frame header past the first
    // 64 KiB of the file.
    return jpeg.left(2) + segment.repeated(segments) + jpeg.mid(2);
}

// A BMP header holds the width at byte 18 and the height at byte 22, both signed and
// little-endian. A negative height means that the rows are stored from the top down.
QByteArray WithBmpSize(QByteArray bmp, qint32 width, qint32 height) {
    qToLittleEndian(width, bmp.data() + 18);
    qToLittleEndian(height, bmp.data() + 22);
    return bmp;
}

// Collects what the process writes to file descriptor 2 while it lives.
class StderrCapture {
public:
    StderrCapture() {
        // Text still buffered belongs to the old stderr and must leave before the descriptor is
        // switched.
        std::fflush(stderr);
        dup2(fileno(file_), STDERR_FILENO);
    }
    ~StderrCapture() {
        Restore();
        std::fclose(file_);
    }
    QByteArray Text() {
        Restore();
        std::rewind(file_);
        QFile captured;
        // A QFile opened on a FILE* leaves it open by default, so the destructor's fclose stays
        // the one that closes it.
        captured.open(file_, QIODevice::ReadOnly);
        return captured.readAll();
    }

private:
    // Runs from both Text and the destructor; saved_ at -1 marks it as done, so the second call
    // does nothing. The flush comes before the switch, or buffered text would miss the capture
    // file.
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }

    std::FILE* file_ = std::tmpfile();
    // Initialised before the constructor's body runs, so it still refers to the original stderr
    // and not to the temporary file.
    int saved_ = dup(STDERR_FILENO);
};

// Alpha gets no tolerance: a decode that leaves the pixel partly transparent fails even if its
// colour matches. A tolerance of 0, as in the BMP rows, asks for equal channels.
bool Near(const QColor& actual, const QColor& expected, int tolerance) {
    return qAbs(actual.red() - expected.red()) <= tolerance &&
           qAbs(actual.green() - expected.green()) <= tolerance &&
           qAbs(actual.blue() - expected.blue()) <= tolerance && actual.alpha() == 255;
}

}  // namespace

Q_DECLARE_METATYPE(PictureStatus)

class PictureLoaderTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before each row. The pattern matches a message with any character in it, so
    // a Qt warning during a load fails the row.
    void init() { QTest::failOnWarning(QRegularExpression(".")); }

    void jpegFiles_data();
    void jpegFiles() { CheckRow(LoadJpeg); }
    void bmpFiles_data();
    void bmpFiles() { CheckRow(LoadBmp); }

private:
    static void AddColumns();
    // A `fileSize` beyond the content's makes the rest of the file a hole,
    // which costs no disk.
    static void AddLoaded(const char* name, const QByteArray& content, QSize size, QPoint sample,
                          const QColor& colour, int tolerance, qint64 fileSize = 0);
    static void AddRefused(const char* name, const QByteArray& content, qint64 fileSize = 0);
    void CheckRow(Picture (*load)(const QString&));

    // Shared by the rows of both tables; the files in it go when the test object is destroyed.
    QTemporaryDir folder_;
};

void PictureLoaderTest::AddColumns() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<PictureStatus>("status");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("sample");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<qint64>("fileSize");
}

// A fileSize of 0 leaves the file as long as its content.
void PictureLoaderTest::AddLoaded(const char* name, const QByteArray& content, QSize size,
                                  QPoint sample, const QColor& colour, int tolerance,
                                  qint64 fileSize) {
    QTest::newRow(name) << true << content << PictureStatus::Loaded << size << sample << colour
                        << tolerance << fileSize;
}

// The empty size, sample and colour just fill the columns: CheckRow returns before it looks at
// them.
void PictureLoaderTest::AddRefused(const char* name, const QByteArray& content, qint64 fileSize) {
    QTest::newRow(name) << true << content << PictureStatus::Damaged << QSize() << QPoint()
                        << QColor() << 0 << fileSize;
}

void PictureLoaderTest::jpegFiles_data() {
    AddColumns();
    const QImage pattern = Pattern(PatternSize);
    const QByteArray rgb = EncodeJpeg(pattern, JpegKind::Rgb);
    const QByteArray progressive = EncodeJpeg(pattern, JpegKind::Progressive);
    constexpr int LossyTolerance = 8;

    AddLoaded("colour, not flipped or channel-swapped", rgb, PatternSize, InCorner, Corner,
              LossyTolerance);
    // The expected grey comes from Qt's own conversion of the pattern, and the sample must show it
    // in all three channels.
    AddLoaded("grayscale comes out as grey RGB", EncodeJpeg(pattern, JpegKind::Grayscale),
              PatternSize, InCorner,
              pattern.convertToFormat(QImage::Format_Grayscale8).pixelColor(InCorner),
              LossyTolerance);
    AddLoaded("progressive", progressive, PatternSize, InCorner, Corner, LossyTolerance);
    AddLoaded("1 x 1", EncodeJpeg(Pattern({1, 1}), JpegKind::Rgb), {1, 1}, {0, 0}, Corner,
              LossyTolerance);
    const QSize large(2048, 2048);
    const QByteArray largeProgressive = EncodeJpeg(Pattern(large), JpegKind::Progressive);
    AddLoaded("2048 x 2048 progressive, within the sweep budget", largeProgressive, large,
              {2040, 2040}, Corner, LossyTolerance);

    AddLoaded("picture behind a long application segment", WithSegmentsInFront(rgb, 1), PatternSize,
              InCorner, Corner, LossyTolerance);

    // A photo at the start: only the size can refuse the longer file.
    AddLoaded("photo in a file of 64 MiB, the most a JPEG file may hold", rgb, PatternSize,
              InCorner, Corner, LossyTolerance, MaxJpegFileBytes);
    AddRefused("photo in a file of 64 MiB and a byte, refused by its size", rgb,
               MaxJpegFileBytes + 1);
    AddRefused("CMYK, which libjpeg cannot turn into RGB", EncodeJpeg(pattern, JpegKind::Cmyk));
    AddRefused("cut in the coded data, not padded grey", CutInFirstScan(rgb));
    AddRefused("progressive cut in its first scan", CutInFirstScan(progressive));
    // The end marker is in its place here, so looking for it alone would not reveal the loss.
    AddRefused("coded data ends at a marker, not padded grey", CutInFirstScan(rgb) + "\xFF\xD9");
    // About 600 sweeps over 48 x 32 touch fewer than a million pixels, while one sweep over the
    // accepted 2048 x 2048 picture touches 4,194,304. A budget in pixels alone could not tell
    // these rows apart as expected.
    AddRefused("progressive with 600 scans", WithLastScanRepeated(progressive, 600));
    AddRefused("2048 x 2048 progressive with 300 scans, too many sweeps for its size",
               WithLastScanRepeated(largeProgressive, 300));
    AddRefused("end marker missing", rgb.chopped(2));
    AddRefused("header claims 20000 x 20000", WithJpegSize(rgb, 20000, 20000));
    // The height stays at 32, so the width alone oversteps.
    AddRefused("header claims 8193 wide, just over the limit", WithJpegSize(rgb, 8193, 32));
    AddRefused("text file", "Dies ist kein Foto.\n");
    AddRefused("empty file", "");
    AddRefused("a bitmap, not a JPEG", Encoded(pattern, "BMP"));
    QTest::newRow("missing") << false << QByteArray() << PictureStatus::Missing << QSize()
                             << QPoint() << QColor() << 0 << qint64{0};
}

void PictureLoaderTest::bmpFiles_data() {
    AddColumns();
    const QImage pattern = Pattern(PatternSize);
    const QByteArray bmp = Encoded(pattern, "BMP");
    // The pattern has two colours, which fit a palette without loss; the row can therefore ask for
    // a tolerance of 0.
    QImage indexed = pattern.convertToFormat(QImage::Format_Indexed8);

    AddLoaded("24 bit, not flipped or channel-swapped", bmp, PatternSize, InCorner, Corner, 0);
    AddLoaded("8 bit with palette", Encoded(indexed, "BMP"), PatternSize, InCorner, Corner, 0);
    // The stored rows stay as they are and are merely read from the other end, so the picture
    // turns upside down: the sample moves from y 24 to 32 - 1 - 24 = 7.
    AddLoaded("rows stored top-down", WithBmpSize(bmp, PatternSize.width(), -PatternSize.height()),
              PatternSize, {InCorner.x(), PatternSize.height() - 1 - InCorner.y()}, Corner, 0);
    AddLoaded("1 x 1", Encoded(Pattern({1, 1}), "BMP"), {1, 1}, {0, 0}, Corner, 0);

    AddLoaded("bitmap in a file of the most a BMP file may hold", bmp, PatternSize, InCorner,
              Corner, 0, MaxBmpFileBytes);

    AddRefused("bitmap in a file a byte larger, refused by its size", bmp, MaxBmpFileBytes + 1);
    AddRefused("header claims 20000 x 20000", WithBmpSize(bmp, 20000, 20000));
    // At 24 bit a row of 48 pixels takes 144 bytes, so 1000 rows would need 144,000 bytes where
    // the file holds 32 rows, 4,608 bytes.
    AddRefused("header claims more rows than the file holds", WithBmpSize(bmp, 48, 1000));
    AddRefused("cut in half", bmp.left(bmp.size() / 2));
    AddRefused("a JPEG, which Qt could read if allowed to guess",
               EncodeJpeg(pattern, JpegKind::Rgb));
    AddRefused("a PNG", Encoded(pattern, "PNG"));
    AddRefused("text file", "Dies ist kein Bild.\n");
    AddRefused("empty file", "");
    QTest::newRow("missing") << false << QByteArray() << PictureStatus::Missing << QSize()
                             << QPoint() << QColor() << 0 << qint64{0};
}

void PictureLoaderTest::CheckRow(Picture (*load)(const QString&)) {
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(PictureStatus, status);
    QFETCH(QSize, size);
    QFETCH(QPoint, sample);
    QFETCH(QColor, colour);
    QFETCH(int, tolerance);
    QFETCH(qint64, fileSize);

    QVERIFY(folder_.isValid());
    // The row's name serves as the file name, so it must not contain a slash. Both tables have
    // rows such as "1 x 1" and "text file" and so share paths; what an earlier row left is removed
    // first.
    const QString path = folder_.filePath(QTest::currentDataTag());
    QFile::remove(path);
    if (present) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        if (fileSize > content.size()) QVERIFY(file.resize(fileSize));
    }

    // Wraps the load alone. libjpeg's default handlers print to stderr, so a single byte there
    // fails the row, whether the picture loaded or not.
    StderrCapture stderrCapture;
    const Picture picture = load(path);
    QCOMPARE(stderrCapture.Text(), QByteArray());

    QCOMPARE(picture.Status, status);
    // A refused or missing file must come with a null image, so that no half-decoded picture gets
    // out.
    if (status != PictureStatus::Loaded) {
        QVERIFY(picture.Image.isNull());
        return;
    }
    QCOMPARE(picture.Image.size(), size);
    const QColor actual = picture.Image.pixelColor(sample);
    QVERIFY2(Near(actual, colour, tolerance),
             qPrintable(QStringLiteral("sampled %1, expected %2")
                            .arg(actual.name(QColor::HexArgb), colour.name(QColor::HexArgb))));
}

QTEST_APPLESS_MAIN(PictureLoaderTest)
#include "picture_loader_test.moc"
