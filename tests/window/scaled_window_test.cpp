// The window on a real display server at the scale it gives (QT_SCALE_FACTOR
// on X, WESTON_SCALE on Wayland), played by keys until a correct answer has
// won a tile: the screenshot where the tile was, and on a tile picture,
// against the picture files drawn as the window means to draw them and as it
// drew them before it knew of pictures painted at twice the resolution; and
// which picture files the game opened.
#include <algorithm>
#include <cmath>
#include <memory>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "picture_io/picture_loader.h"
#include "pictures/picture_names.h"
#include "tests/support/random_sources.h"
#include "tests/support/shown_texts.h"
#include "tests/window/form_fixture.h"
#include "tests/window/opened_files.h"
#include "window/tile_widget.h"
#include "window/widgets.h"

using drill::Element;
using window::TileWidget;

namespace {

const QString GameDir = QStringLiteral(TALMIRON_GAME_DIR);
// Farm hills: fields, hedges and trees down to the smallest detail.
constexpr int PhotoNumber = 6;
// The 24th of the 26 covering tiles, in the bottom row over the fields.
constexpr int WonTileRank = 23;
// Mean differences per channel, 0..255: drawn as meant the screen shows the
// picture all but exactly; the picture of scale 1 enlarged is far off.
constexpr double MeantTolerance = 0.5;
constexpr double ClearlyDifferent = 1.5;

QString TwinName(const QString& name) {
    return QString::fromStdString(pictures::DoubleResolutionName(name.toStdString()));
}

QString PhotoName(bool twin) {
    const QString name = QString::fromStdString(pictures::PhotoName(PhotoNumber));
    return twin ? TwinName(name) : name;
}

// The picture file `name` from the game's folder, marked as painted at twice
// the resolution if it is.
QImage LoadGamePicture(const QString& name, bool twin) {
    const QString path = QDir(GameDir).filePath(name);
    QImage image =
        (name.endsWith(u".jpg") ? picture_io::LoadJpeg(path) : picture_io::LoadBmp(path)).Image;
    if (twin) image.setDevicePixelRatio(pictures::DoubleResolution);
    return image;
}

// `image` drawn at the logical point `origin` of a device of `ratio` pixels to
// a logical one and `size` device pixels, as a picture view draws it.
QImage Drawn(const QImage& image, QPoint origin, qreal ratio, QSize size, bool smooth) {
    QImage canvas(size, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(origin, image);
    return canvas;
}

// The device pixels wholly inside a logical rectangle.
QRect DevicePixelsOf(const QRectF& logical, qreal ratio) {
    const int left = static_cast<int>(std::ceil(logical.left() * ratio));
    const int top = static_cast<int>(std::ceil(logical.top() * ratio));
    const int right = static_cast<int>(std::floor(logical.right() * ratio));
    const int bottom = static_cast<int>(std::floor(logical.bottom() * ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Mean difference per channel, 0..255, of two pictures within `region`.
double MeanDifference(const QImage& a, const QImage& b, const QRect& region) {
    double sum = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * region.width() * region.height());
}

qreal ScaleFromEnvironment(const char* name) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name).toDouble() : 1.0;
}

std::vector<drill::test::Draw> Script() {
    using namespace drill::test;
    std::vector<Draw> script = PhotoDraw(PhotoNumber - 1);
    // Tile 0 shows vesk.bmp, tile 1 veskx.bmp, the others a caption.
    script.push_back({5, 0});
    script.push_back({5, 1});
    const auto captions = DecorationDraws();
    script.insert(script.end(), captions.begin() + 2, captions.end());
    const auto task = SimpleTaskDraws(1);  // 1 % of 300 kg is 3 kg: the rate is asked
    script.insert(script.end(), task.begin(), task.end());
    const auto take = TakeTileDraw(26, WonTileRank);
    script.insert(script.end(), take.begin(), take.end());
    return script;
}

}  // namespace

class ScaledWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void photoUnderTheWonTileIsDrawnAtTheScreensResolution();
    void tilePicturesAreDrawnAtTheScreensResolution_data();
    void tilePicturesAreDrawnAtTheScreensResolution();
    void twinsAreOpenedOnlyAboveScaleOne();

private:
    window::TTalmF& Form() { return fixture_->Form(); }
    // On X the server's own pixels; a Wayland compositor lends a client none,
    // so there the window draws itself once more.
    QImage Screenshot() {
        const QPixmap shot = QGuiApplication::platformName() == QStringLiteral("wayland")
                                 ? Form().grab()
                                 : Form().screen()->grabWindow(Form().winId());
        return shot.toImage().convertToFormat(QImage::Format_RGB32);
    }
    struct Differences {
        double FromMeant;   // from the picture file meant for the scale, drawn as meant
        double FromBefore;  // from the file of scale 1, drawn as before: enlarged
    };
    // The screenshot within the logical rectangle `where` against the
    // picture `name` drawn at the logical point `origin`.
    Differences Compare(const QString& name, QPoint origin, const QRect& where) const;
    void CheckSharp(const Differences& differences) const;

    QTemporaryDir pictures_;
    std::unique_ptr<window::test::OpenedFiles> opened_;
    QStringList openedAtStart_;
    std::unique_ptr<window::test::FormFixture> fixture_;
    TileWidget* wonTile_ = nullptr;
    qreal ratio_ = 1;
    QImage shot_;
};

void ScaledWindowTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
    // A folder of this test's own, so that no other test opening the game's
    // pictures at the same time counts as this window's.
    QVERIFY(pictures_.isValid());
    const QStringList names =
        QDir(GameDir).entryList({QStringLiteral("*.jpg"), QStringLiteral("*.bmp")}, QDir::Files);
    QVERIFY(!names.isEmpty());
    for (const QString& name : names)
        QVERIFY(QFile::copy(QDir(GameDir).filePath(name), pictures_.filePath(name)));
    opened_ = std::make_unique<window::test::OpenedFiles>(pictures_.path());
    QVERIFY(opened_->IsWatching());
    fixture_ = std::make_unique<window::test::FormFixture>(Script(), QStringList{pictures_.path()});
    // Shown and drawn is enough: keys go to the window's focus widget, and a
    // compositor without a keyboard never makes the window active.
    Form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Form()));
    openedAtStart_ = opened_->Take();
    ratio_ = Form().devicePixelRatioF();
    QCOMPARE(ratio_,
             ScaleFromEnvironment("QT_SCALE_FACTOR") * ScaleFromEnvironment("WESTON_SCALE"));

    const QList<TileWidget*> tiles =
        fixture_->Get(Element::GrafikP)->findChildren<TileWidget*>(Qt::FindDirectChildrenOnly);
    QList<TileWidget*> coveringBefore;
    for (TileWidget* tile : tiles)
        if (!tile->isHidden()) coveringBefore.append(tile);
    fixture_->Press(Qt::Key_Return);  // "neue Aufgabe" has the focus
    fixture_->Type(QStringLiteral("1 %"));
    fixture_->Press(Qt::Key_Return);
    QCOMPARE(Form().Elements().Text(Element::HintL), drill::test::RightHint);
    for (TileWidget* tile : coveringBefore)
        if (tile->isHidden()) wonTile_ = tile;
    QVERIFY2(wonTile_, "the correct answer won no tile");

    // Until the screen shows the photo where the tile's blue was.
    const QRect inTile =
        DevicePixelsOf(QRectF(wonTile_->mapTo(&Form(), QPoint(0, 0)), wonTile_->size()), ratio_);
    QTRY_VERIFY_WITH_TIMEOUT(
        (shot_ = Screenshot(), shot_.pixelColor(inTile.center()) != QColor(0, 0, 255)), 10000);
    QCOMPARE(shot_.size(), (QSizeF(Form().size()) * ratio_).toSize());
    const QString saved = QStringLiteral(TALMIRON_SHOT_DIR "/window-%1-at-scale-%2.png")
                              .arg(QGuiApplication::platformName())
                              .arg(ratio_);
    QVERIFY(shot_.save(saved));
    qInfo("%s at scale %g, tile %s won; screenshot: %s",
          qPrintable(QGuiApplication::platformName()), ratio_, qPrintable(wonTile_->objectName()),
          qPrintable(saved));
}

void ScaledWindowTest::cleanupTestCase() { fixture_.reset(); }

ScaledWindowTest::Differences ScaledWindowTest::Compare(const QString& name, QPoint origin,
                                                        const QRect& where) const {
    const bool twinMeant = ratio_ > 1;
    const QRect region = DevicePixelsOf(QRectF(where).adjusted(1, 1, -1, -1), ratio_);
    const QImage meant = Drawn(LoadGamePicture(twinMeant ? TwinName(name) : name, twinMeant),
                               origin, ratio_, shot_.size(), twinMeant);
    const QImage before = Drawn(LoadGamePicture(name, false), origin, ratio_, shot_.size(), false);
    const Differences differences{MeanDifference(shot_, meant, region),
                                  MeanDifference(shot_, before, region)};
    qInfo(
        "%s at scale %g: %.2f from the drawing meant, %.2f from the file of scale 1 drawn as "
        "before",
        qPrintable(name), ratio_, differences.FromMeant, differences.FromBefore);
    return differences;
}

void ScaledWindowTest::CheckSharp(const Differences& differences) const {
    QVERIFY(differences.FromMeant < MeantTolerance);
    if (ratio_ > 1) QVERIFY(differences.FromBefore > ClearlyDifferent);
}

void ScaledWindowTest::photoUnderTheWonTileIsDrawnAtTheScreensResolution() {
    const QWidget& photo = *fixture_->Get(Element::jpg);
    const QPoint photoOrigin = photo.mapTo(&Form(), QPoint(0, 0));
    // The bottom row of tiles reaches below the photo.
    const QRect tile =
        QRect(wonTile_->mapTo(&Form(), QPoint(0, 0)), wonTile_->size()).adjusted(2, 2, -2, -2);
    CheckSharp(Compare(PhotoName(false), photoOrigin, tile & QRect(photoOrigin, photo.size())));
}

void ScaledWindowTest::tilePicturesAreDrawnAtTheScreensResolution_data() {
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("name");
    QTest::newRow("vesk.bmp on tile 0") << 0 << QString::fromUtf8(pictures::VeskName.data());
    QTest::newRow("veskx.bmp on tile 1") << 1 << QString::fromUtf8(pictures::VeskxName.data());
}

void ScaledWindowTest::tilePicturesAreDrawnAtTheScreensResolution() {
    QFETCH(int, tile);
    QFETCH(QString, name);
    const auto* area = &fixture_->Get(Element::GrafikP)
                            ->findChild<TileWidget*>(QStringLiteral("Tile%1").arg(tile))
                            ->PictureArea();
    const QPoint origin = area->mapTo(&Form(), QPoint(60, 16));
    CheckSharp(
        Compare(name, origin,
                QRect(origin, QSize(pictures::TilePictureWidth, pictures::TilePictureHeight))));
}

void ScaledWindowTest::twinsAreOpenedOnlyAboveScaleOne() {
    QVERIFY2(openedAtStart_.contains(PhotoName(false)), qPrintable(openedAtStart_.join(' ')));
    QStringList twins =
        openedAtStart_.filter(QString::fromUtf8(pictures::DoubleResolutionMark.data()));
    twins.sort();
    const QStringList expected =
        ratio_ > 1 ? QStringList{PhotoName(true), "vesk@2x.bmp", "veskx@2x.bmp"} : QStringList{};
    QCOMPARE(twins, expected);
}

QTEST_MAIN(ScaledWindowTest)
#include "scaled_window_test.moc"
