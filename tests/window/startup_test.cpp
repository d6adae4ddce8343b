// Start-up: the hints for missing and damaged pictures, the tiles drawn from
// the drill's state, and the first activation.
#include <vector>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QtEndian>
#include <QtTest>

#include "tests/support/random_sources.h"
#include "tests/support/shown_texts.h"
#include "tests/window/encoded_image.h"
#include "tests/window/form_fixture.h"
#include "tests/window/picture_folder.h"
#include "window/texts.h"
#include "window/tile_widget.h"
#include "window/widgets.h"

using drill::Element;
using window::TileWidget;
using window::test::Encoded;
using window::test::Files;
using window::test::FormFixture;
using window::test::Near;
using window::test::WriteFiles;

namespace {

// The photo drawn at activation.
const std::vector<drill::test::Draw> PhotoDraw = drill::test::PhotoDraw(4);
// Goes with PhotoDraw: the argument 4 there leads to the number 5 in this name, so the two must
// change together.
const QString PhotoName = QStringLiteral("talmi-5.jpg");

QImage Picture(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The size is the one the hint test expects back from the form, 960 x 660.
QByteArray GoodJpeg() { return Encoded(Picture(960, 660, QColor(200, 120, 40)), "JPEG"); }
QByteArray GoodBmp() { return Encoded(Picture(120, 40, QColor(250, 0, 250)), "BMP"); }

// A JPEG whose frame header claims 20,000 x 20,000 pixels.
QByteArray HugeJpeg() {
    QByteArray bytes = Encoded(Picture(16, 16, Qt::gray), "JPEG");
    // FF C0 marks a baseline JPEG's frame header. After the marker come two length bytes and one
    // precision byte, so the height sits at offset 5 and the width at 7, both big-endian. Without
    // the check below, a missing marker (-1) would put the sizes at bytes 4 and 6.
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0) return {};
    qToBigEndian<quint16>(20000, bytes.data() + frame + 5);
    qToBigEndian<quint16>(20000, bytes.data() + frame + 7);
    return bytes;
}

// Only the header changes; the pixel data stays that of the 120 x 40 picture. The BMP file header
// takes 14 bytes and the info header opens with its own 4-byte size, which puts the width at 18
// and the height at 22, little-endian.
QByteArray BmpWithSize(qint32 width, qint32 height) {
    QByteArray bytes = GoodBmp();
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    return bytes;
}

// The tests use a position in this list as the tile's number, which relies on Qt returning
// children in their stacking order: raising or lowering a tile would shift the numbers.
QList<TileWidget*> Tiles(FormFixture& fixture) {
    return fixture.Get(Element::GrafikP)->findChildren<TileWidget*>(Qt::FindDirectChildrenOnly);
}

}  // namespace

Q_DECLARE_METATYPE(Files)

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void hintNamesTheLastPictureThatFailed_data();
    void hintNamesTheLastPictureThatFailed();
    void emptyFolderGivesBannerAnd26BlueTilesOverAnEmptyPhoto();
    void activationRunsOnceAndFocusesNewTask();
    void tilesFollowTheDrillAndPaintTheirPicture();
};

// Rows start from a full set of good files and drop or replace some. The expected hints fix the
// order of loading as photo, veskx.bmp, vesk.bmp, with a later failure overwriting an earlier
// hint. The photo has its own column because it must still appear when only a bitmap is bad.
void StartupTest::hintNamesTheLastPictureThatFailed_data() {
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("photoShown");

    const QString startHint = QString::fromStdString(drill::test::StartHint);
    const Files all{{PhotoName, GoodJpeg()}, {"veskx.bmp", GoodBmp()}, {"vesk.bmp", GoodBmp()}};
    // Works on a copy, so one row's damage does not leak into the next.
    const auto with = [&all](const QString& name, const QByteArray& bytes) {
        Files files = all;
        files[name] = bytes;
        return files;
    };
    const auto without = [&all](const QString& name) {
        Files files = all;
        files.remove(name);
        return files;
    };
    QTest::newRow("all pictures: the hint stays") << all << startHint << true;
    QTest::newRow("no pictures: vesk.bmp is the last missing")
        << Files{} << "vesk.bmp nicht gefunden!" << false;
    QTest::newRow("photo and veskx.bmp missing: veskx.bmp comes last")
        << Files{{"vesk.bmp", GoodBmp()}} << "veskx.bmp nicht gefunden!" << false;
    QTest::newRow("only the drawn photo missing")
        << without(PhotoName) << "talmi-5.jpg nicht gefunden!" << false;
    Files otherPhoto = without(PhotoName);
    otherPhoto["talmi-1.jpg"] = GoodJpeg();
    QTest::newRow("another photo does not stand in for the drawn one")
        << otherPhoto << "talmi-5.jpg nicht gefunden!" << false;
    QTest::newRow("photo not a JPEG")
        << with(PhotoName, "this is no picture") << "talmi-5.jpg ist beschädigt!" << false;
    // The first half still has a readable header, so decoding can start; the row demands that a
    // partly decoded photo is not shown.
    QTest::newRow("photo truncated") << with(PhotoName, GoodJpeg().left(GoodJpeg().size() / 2))
                                     << "talmi-5.jpg ist beschädigt!" << false;
    // 400 million pixels would need about 1.6 GB at 32 bits each, though the file itself holds
    // only a 16 x 16 picture.
    QTest::newRow("photo claims 20000 x 20000")
        << with(PhotoName, HugeJpeg()) << "talmi-5.jpg ist beschädigt!" << false;
    // An existing file without content counts as damaged, not as missing.
    QTest::newRow("empty veskx.bmp")
        << with("veskx.bmp", {}) << "veskx.bmp ist beschädigt!" << true;
    QTest::newRow("vesk.bmp header lies about its width")
        << with("vesk.bmp", BmpWithSize(5000, 40)) << "vesk.bmp ist beschädigt!" << true;
    QTest::newRow("vesk.bmp claims 20000 x 20000")
        << with("vesk.bmp", BmpWithSize(20000, 20000)) << "vesk.bmp ist beschädigt!" << true;
    // The JPEG is intact, so a loader that goes by content and accepts whatever format it finds
    // would fail this row.
    QTest::newRow("vesk.bmp is a JPEG")
        << with("vesk.bmp", GoodJpeg()) << "vesk.bmp ist beschädigt!" << true;
    // Guards the lower end: a tiny size alone is no sign of damage.
    QTest::newRow("a 1 x 1 vesk.bmp is a picture")
        << with("vesk.bmp", Encoded(Picture(1, 1, Qt::red), "BMP")) << startHint << true;
}

// Whatever the files, start-up completes with all 36 tiles.
void StartupTest::hintNamesTheLastPictureThatFailed() {
    QFETCH(Files, files);
    QFETCH(QString, hint);
    QFETCH(bool, photoShown);

    // Declared before the fixture so that the folder is removed only after the form is gone.
    QTemporaryDir folder;
    QVERIFY(WriteFiles(folder.path(), files));
    FormFixture fixture(PhotoDraw, folder.path());
    QVERIFY(fixture.Show());
    QCOMPARE(fixture.Get<QLabel>(Element::HintL)->text(), hint);
    QCOMPARE(Tiles(fixture).size(), 36);
    const QImage& photo = fixture.Get<window::PictureView>(Element::jpg)->Image();
    QCOMPARE(!photo.isNull(), photoShown);
    if (photoShown) QCOMPARE(photo.size(), QSize(960, 660));
}

void StartupTest::emptyFolderGivesBannerAnd26BlueTilesOverAnEmptyPhoto() {
    FormFixture fixture(PhotoDraw);
    QVERIFY(fixture.Show());
    QCOMPARE(fixture.Form().Elements().Text(Element::AufgabeL),
             window::BannerText(drill::German()));

    const QList<TileWidget*> tiles = Tiles(fixture);
    QCOMPARE(tiles.size(), 36);
    int shown = 0;
    for (int i = 0; i < tiles.size(); ++i) {
        const TileWidget& tile = *tiles[i];
        QCOMPARE(tile.objectName(), QStringLiteral("Tile%1").arg(i));
        // Four columns by nine rows, offset by 1. Tile 9, for example, is in column 1 and row 2,
        // so it starts at (243, 149).
        QCOMPARE(tile.geometry(), QRect((i % 4) * 242 + 1, (i / 4) * 74 + 1, 242, 74));
        QCOMPARE(tile.palette().color(QPalette::Window), QColor(0, 0, 255));
        QCOMPARE(tile.PictureArea().geometry(), QRect(1, 1, 240, 72));
        // isHidden reports only the widget's own hiding, so this also holds inside tiles that are
        // themselves hidden, where isVisible would be false.
        QVERIFY(!tile.PictureArea().isHidden());
        QVERIFY(tile.Caption().isEmpty());
        QCOMPARE(tile.font().pixelSize(), 13);
        // The two middle columns in rows 2 to 6 make 10 hidden tiles, leaving 36 - 10 = 26.
        const bool behindWorkPanel = (i % 4 == 1 || i % 4 == 2) && i / 4 >= 2 && i / 4 <= 6;
        QCOMPARE(tile.isHidden(), behindWorkPanel);
        if (!tile.isHidden()) ++shown;
    }
    QCOMPARE(shown, 26);
    // An empty picture panel: its own colour shows where a tile is taken away.
    QVERIFY(fixture.Get<window::PictureView>(Element::jpg)->Image().isNull());
    // The grab renders just GrafikP and its children. The first point, (342, 178), falls in hidden
    // tile 9 and must show the panel's colour; the second falls in tile 0.
    const QImage grafik = fixture.Get(Element::GrafikP)->grab().toImage();
    QCOMPARE(grafik.pixelColor(242 + 100, 2 * 74 + 30),
             fixture.Get(Element::GrafikP)->palette().color(QPalette::Window));
    QCOMPARE(grafik.pixelColor(100, 30), QColor(0, 0, 255));
}

void StartupTest::activationRunsOnceAndFocusesNewTask() {
    FormFixture fixture;
    window::TTalmF& form = fixture.Form();
    // Created, not yet shown: the banner is up, but no tile exists yet.
    QCOMPARE(form.Elements().Text(Element::AufgabeL), window::BannerText(drill::German()));
    QVERIFY(!fixture.Get(Element::CheckB)->isEnabled());
    QVERIFY(Tiles(fixture).isEmpty());
    // The form is not on screen yet, so isVisible would be false whatever the widget's own
    // setting; isHidden tells them apart.
    QVERIFY(!fixture.Get(Element::WidmungM)->isHidden());

    QVERIFY(fixture.Show());
    QCOMPARE(fixture.FocusWidget(), fixture.Get(Element::newB));
    QVERIFY(fixture.Get(Element::WidmungM)->isHidden());
    QCOMPARE(Tiles(fixture).size(), 36);
    QVERIFY(!form.Drill().State().FirstTry);

    // Showing the form a second time must not build the tiles again, which would give 72.
    form.hide();
    QVERIFY(fixture.Show());
    QCOMPARE(Tiles(fixture).size(), 36);
}

void StartupTest::tilesFollowTheDrillAndPaintTheirPicture() {
    QTemporaryDir folder;
    const QImage vesk = Picture(30, 20, QColor(10, 200, 10));
    QVERIFY(WriteFiles(folder.path(),
                       {{"vesk.bmp", Encoded(vesk, "BMP")},
                        {"veskx.bmp", Encoded(Picture(30, 20, QColor(200, 10, 10)), "BMP")}}));
    // Photo, then the first task decorates tile 0 with vesk.bmp, tile 1 with
    // the maker's address and the others with captions.
    std::vector<drill::test::Draw> script = PhotoDraw;
    script.push_back({5, 0});
    script.push_back({5, 4});
    // The first two decoration draws are skipped because the two pushed above take their place;
    // the task's draws have to follow the decoration's.
    const auto decoration = drill::test::DecorationDraws();
    script.insert(script.end(), decoration.begin() + 2, decoration.end());
    const auto task = drill::test::SimpleTaskDraws(1);
    script.insert(script.end(), task.begin(), task.end());
    FormFixture fixture(script, folder.path());
    QVERIFY(fixture.Show());
    fixture.Click(Element::newB);
    const QList<TileWidget*> tiles = Tiles(fixture);
    const auto& state = fixture.Form().Drill().Tiles();
    for (int i = 0; i < 36; ++i) {
        QCOMPARE(tiles[i]->Caption(), QString::fromStdString(state[i].Caption));
        QCOMPARE(tiles[i]->PictureArea().isHidden(), !state[i].ViewShown);
    }
    QCOMPARE(state[0].Picture, drill::TilePicture::Vesk);
    QCOMPARE(tiles[1]->Caption(), QString::fromStdString(drill::test::MakerAddress));
    const QImage tile0 = tiles[0]->grab().toImage();
    // The 30 x 20 picture is centred at neither its full area's size nor stretched: it starts at
    // (60, 16) within the picture area, itself at (1, 1). It thus covers x 61 to 90 and y 17 to
    // 36; the points checked are its first column, the column just left of it and the pixel
    // diagonally past its last corner.
    QCOMPARE(tile0.pixelColor(1 + 60, 1 + 16), QColor(10, 200, 10));
    QCOMPARE(tile0.pixelColor(1 + 59, 1 + 16), QColor(0, 0, 255));
    QCOMPARE(tile0.pixelColor(1 + 60 + 30, 1 + 16 + 20), QColor(0, 0, 255));

    // A tile put back is repainted maroon, which wipes its picture.
    fixture.Press(Qt::Key_Return);
    QCOMPARE(fixture.Form().Drill().State().EmptyCount, 1);
    // The loop skips tiles of other colours, so without this flag it would pass even if no tile
    // had turned maroon.
    bool sawMaroon = false;
    for (int i = 0; i < 36; ++i) {
        if (state[i].Colour != drill::Colour::Maroon) continue;
        sawMaroon = true;
        QCOMPARE(tiles[i]->palette().color(QPalette::Window), QColor(128, 0, 0));
        QVERIFY(!tiles[i]->isHidden());
        QVERIFY(tiles[i]->PictureArea().Image().isNull());
    }
    QVERIFY(sawMaroon);
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
