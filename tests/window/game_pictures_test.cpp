// The pictures of a game on screens of every scale: which file each picture
// comes from, which files are opened at all, and how a picture painted at
// twice the resolution is drawn.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/random_sources.h"
#include "tests/window/encoded_image.h"
#include "tests/window/form_fixture.h"
#include "tests/window/picture_folder.h"
#include "window/game_pictures.h"
#include "window/widgets.h"

using picture_io::Picture;
using window::GamePictures;
using window::test::Encoded;
using window::test::Files;
using window::test::Near;
using window::test::WriteFiles;

namespace {

// Each picture of scale 1 and its twin at twice the resolution are one plain
// colour each; a teacher's own pictures another.
const QColor Ours(200, 40, 40), OurTwin(40, 200, 40), Teachers(40, 40, 200),
    TeachersTwin(200, 200, 40);
// The photo is a twentieth of the 960 x 660 used in the window test, in the same proportions,
// which keeps encoding quick. The twins are twice as large each way: 96 x 66 and 36 x 12.
const QSize PhotoSize(48, 33), TileSize(18, 6);

// One colour throughout lets a single pixel tell which file a picture came from. JPEG may shift
// the colour slightly, so the tests compare with Near and not for equality.
QByteArray Plain(QSize size, QColor colour, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return Encoded(image, format);
}

// All three pictures of scale 1 and, if asked, their twins.
Files OurPictures(bool twins) {
    // The names matter: a twin is found by "@2x" put before the ending of the picture's own name.
    Files files{{"talmi-5.jpg", Plain(PhotoSize, Ours, "JPEG")},
                {"vesk.bmp", Plain(TileSize, Ours, "BMP")},
                {"veskx.bmp", Plain(TileSize, Ours, "BMP")}};
    if (twins) {
        files["talmi-5@2x.jpg"] = Plain(PhotoSize * 2, OurTwin, "JPEG");
        files["vesk@2x.bmp"] = Plain(TileSize * 2, OurTwin, "BMP");
        files["veskx@2x.bmp"] = Plain(TileSize * 2, OurTwin, "BMP");
    }
    return files;
}

}  // namespace

// Lets Files be a column of test data, which QtTest keeps by meta type. The macro has to stand
// outside every namespace.
Q_DECLARE_METATYPE(Files)

class GamePicturesTest : public QObject {
    Q_OBJECT
private slots:
    void eachPictureFromItsFolderAtTheScreensScale_data();
    void eachPictureFromItsFolderAtTheScreensScale();
    void twinDrawsPixelForPixelAtTheLogicalSize();
    void windowShowsTheTwinAtItsDesignedSize();
};

void GamePicturesTest::eachPictureFromItsFolderAtTheScreensScale_data() {
    QTest::addColumn<Files>("own");        // the current folder, looked in first
    QTest::addColumn<Files>("installed");  // the game's data folder
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QColor>("photo");
    QTest::addColumn<qreal>("photoRatio");
    QTest::addColumn<qreal>("tileRatio");
    // Every file of a twin's name that was opened, folder by folder.
    QTest::addColumn<QStringList>("twinsOpened");
    QTest::addColumn<QStringList>("hints");

    // The order counts, since the list is compared as a whole: the photo's twin first, then veskx,
    // then vesk.
    const QStringList ourTwins{"installed/talmi-5@2x.jpg", "installed/veskx@2x.bmp",
                               "installed/vesk@2x.bmp"};
    // The twins are there, yet the list of opened ones must stay empty: at scale 1 they are not
    // even tried.
    QTest::newRow("scale 1: pictures of scale 1, no twin opened")
        << Files{} << OurPictures(true) << 1.0 << Ours << 1.0 << 1.0 << QStringList{}
        << QStringList{};
    QTest::newRow("scale 2: the twins") << Files{} << OurPictures(true) << 2.0 << OurTwin << 2.0
                                        << 2.0 << ourTwins << QStringList{};
    // Any twin has ratio 2, even on a screen of 1.5: the ratio tells how many of its pixels make
    // up one logical pixel, not what the screen is like.
    QTest::newRow("scale 1.5: the twins") << Files{} << OurPictures(true) << 1.5 << OurTwin << 2.0
                                          << 2.0 << ourTwins << QStringList{};
    // The same three twins are listed although none exists, because a name is noted when the
    // loader is called, before the file is read. A twin that is not there is no reason for a hint.
    QTest::newRow("scale 2 without twins: pictures of scale 1, no hint")
        << Files{} << OurPictures(false) << 2.0 << Ours << 1.0 << 1.0 << ourTwins << QStringList{};

    const Files teachersPhoto{{"talmi-5.jpg", Plain(PhotoSize, Teachers, "JPEG")}};
    // The photo's twin is looked for only in the folder the photo came from, here "own", while the
    // tiles and their twins still come from "installed".
    const QStringList twinsBesideTeachersPhoto{"own/talmi-5@2x.jpg", "installed/veskx@2x.bmp",
                                               "installed/vesk@2x.bmp"};
    QTest::newRow("teacher's photo without a twin: never ours, drawn enlarged")
        << teachersPhoto << OurPictures(true) << 2.0 << Teachers << 1.0 << 2.0
        << twinsBesideTeachersPhoto << QStringList{};
    Files teachersPair = teachersPhoto;
    teachersPair["talmi-5@2x.jpg"] = Plain(PhotoSize * 2, TeachersTwin, "JPEG");
    QTest::newRow("teacher's photo with a twin of its own")
        << teachersPair << OurPictures(true) << 2.0 << TeachersTwin << 2.0 << 2.0
        << twinsBesideTeachersPhoto << QStringList{};
    Files strayTwin{{"talmi-5@2x.jpg", Plain(PhotoSize * 2, TeachersTwin, "JPEG")}};
    QTest::newRow("a twin in the first folder goes with nothing there")
        << strayTwin << OurPictures(true) << 2.0 << OurTwin << 2.0 << 2.0 << ourTwins
        << QStringList{};

    Files damagedTwin = OurPictures(true);
    damagedTwin["talmi-5@2x.jpg"] = "no picture at all";
    QTest::newRow("damaged twin: the photo of scale 1, no hint")
        << Files{} << damagedTwin << 2.0 << Ours << 1.0 << 2.0 << ourTwins << QStringList{};
    // 144 x 99 where 96 x 66 is due: the file reads well but is turned down for its size, and the
    // tiles keep their own twins.
    Files oddTwin = OurPictures(true);
    oddTwin["talmi-5@2x.jpg"] = Plain(PhotoSize * 3, OurTwin, "JPEG");
    QTest::newRow("twin not twice the size: the photo of scale 1")
        << Files{} << oddTwin << 2.0 << Ours << 1.0 << 2.0 << ourTwins << QStringList{};

    // The photo is missing and vesk.bmp unreadable, so neither has its twin tried; only veskx,
    // which loads, does. The invalid colour stands for "no photo", and the photo's ratio in this
    // row goes unchecked. The hints are German because this test sets no other language.
    Files onlyTwins = OurPictures(true);
    onlyTwins.remove("talmi-5.jpg");
    onlyTwins["vesk.bmp"] = "no picture at all";
    QTest::newRow("twins do not stand in for missing or damaged pictures")
        << Files{} << onlyTwins << 2.0 << QColor() << 1.0 << 2.0
        << QStringList{"installed/veskx@2x.bmp"}
        << QStringList{"talmi-5.jpg nicht gefunden!", "vesk.bmp ist beschädigt!"};
}

void GamePicturesTest::eachPictureFromItsFolderAtTheScreensScale() {
    QFETCH(Files, own);
    QFETCH(Files, installed);
    QFETCH(qreal, ratio);
    QFETCH(QColor, photo);
    QFETCH(qreal, photoRatio);
    QFETCH(qreal, tileRatio);
    QFETCH(QStringList, twinsOpened);
    QFETCH(QStringList, hints);

    QTemporaryDir ownFolder, installedFolder;
    QVERIFY(WriteFiles(ownFolder.path(), own));
    QVERIFY(WriteFiles(installedFolder.path(), installed));
    QStringList opened;
    // Wraps a loader so that it notes the twins it is asked for and then loads as usual. `load` is
    // captured by value, since the parameter is gone once the wrapper is returned; the list and
    // the folders outlive `pictures` and can be captured by reference.
    const auto recording = [&](Picture (*load)(const QString&)) {
        return [&opened, &ownFolder, &installedFolder, load](const QString& path) {
            if (path.contains(u"@2x")) {
                // The temporary folders have a new name on every run, so their paths are replaced
                // by the fixed words used in the rows.
                QString tagged = path;
                tagged.replace(ownFolder.path(), QStringLiteral("own"));
                tagged.replace(installedFolder.path(), QStringLiteral("installed"));
                opened.append(tagged);
            }
            return load(path);
        };
    };
    GamePictures pictures({ownFolder.path(), installedFolder.path()},
                          recording(picture_io::LoadJpeg), recording(picture_io::LoadBmp));
    // A draw of 4 leads to talmi-5.jpg, the only photo in these folders. Any draw beyond the
    // script fails the test.
    drill::test::ScriptedRandom random(window::test::FailOnStrayDraw, drill::test::PhotoDraw(4));

    // Loading comes in two steps, and FinishLoading hands back the hints. The pictures and the
    // list of opened twins are looked at only after it.
    pictures.StartLoading(random, ratio);
    const std::vector<std::string> given = pictures.FinishLoading();

    QStringList givenHints;
    for (const std::string& hint : given) givenHints.append(QString::fromStdString(hint));
    QCOMPARE(givenHints, hints);
    QCOMPARE(opened, twinsOpened);
    if (photo.isValid()) {
        // The colour tells which file was used, the ratio how it is to be drawn. The logical size
        // must be the same either way: 96 x 66 at ratio 2 is 48 x 33, as is the plain photo at
        // ratio 1.
        QVERIFY(Near(pictures.Photo().pixelColor(0, 0), photo));
        QCOMPARE(pictures.Photo().devicePixelRatio(), photoRatio);
        QCOMPARE(pictures.Photo().deviceIndependentSize(), QSizeF(PhotoSize));
    } else {
        QVERIFY(pictures.Photo().isNull());
    }
    QCOMPARE(pictures.Veskx().devicePixelRatio(), tileRatio);
    QCOMPARE(pictures.Veskx().deviceIndependentSize(), QSizeF(TileSize));
}

// On a device of ratio 2 every pixel of the twin shows as it is; on one of
// ratio 1 the twin covers exactly its logical size, nothing beyond.
void GamePicturesTest::twinDrawsPixelForPixelAtTheLogicalSize() {
    // Stripes one device pixel wide: detail a picture of scale 1 cannot hold.
    QImage twin(20, 10, QImage::Format_RGB32);
    for (int x = 0; x < twin.width(); ++x)
        for (int y = 0; y < twin.height(); ++y)
            twin.setPixelColor(x, y, x % 2 ? Qt::white : QColor(0, 0, 128));
    // From here on the 20 x 10 pixels count as 10 x 5 logical ones.
    twin.setDevicePixelRatio(2);
    // An origin away from the corner shows whether the offset is scaled along with the picture.
    const QPoint origin(3, 2);
    window::PictureView view(nullptr, origin);
    view.resize(40, 30);
    view.SetImage(twin);

    QImage sharp(view.size() * 2, QImage::Format_RGB32);
    sharp.setDevicePixelRatio(2);
    // Red is not in the twin, so whatever stays red was not painted. Rendering without
    // DrawWindowBackground keeps the view from covering it.
    sharp.fill(Qt::red);
    view.render(&sharp, {}, {}, QWidget::DrawChildren);
    // copy() counts in device pixels, so the origin (3, 2) becomes (6, 4). Stripes one pixel wide
    // would not survive any smoothing or shift, so equality proves that nothing was scaled.
    QCOMPARE(sharp.copy(QRect(origin * 2, twin.size())), twin);

    QImage plain(view.size(), QImage::Format_RGB32);
    plain.fill(Qt::red);
    view.render(&plain, {}, {}, QWidget::DrawChildren);
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            // The covered part is x from 3 to 12 and y from 2 to 6. Only covered or not is asked,
            // because two stripes now share each pixel and their mixed colour depends on the
            // scaling.
            const bool inside = QRect(origin, QSize(10, 5)).contains(x, y);
            QCOMPARE(plain.pixelColor(x, y) != QColor(Qt::red), inside);
        }
}

// The window chooses by its own device pixel ratio and draws the twin in the
// photo's designed place and size.
void GamePicturesTest::windowShowsTheTwinAtItsDesignedSize() {
    QTemporaryDir folder;
    QVERIFY(WriteFiles(folder.path(), {{"talmi-5.jpg", Plain({960, 660}, Ours, "JPEG")},
                                       {"talmi-5@2x.jpg", Plain({1920, 1320}, OurTwin, "JPEG")}}));
    window::test::FormFixture fixture(drill::test::PhotoDraw(4), folder.path());
    QVERIFY(fixture.Show());
    const auto* view = fixture.Get<window::PictureView>(drill::Element::jpg);
    const qreal ratio = fixture.Form().devicePixelRatioF();
    // The expected ratio comes from the environment, so the same test can be run at several
    // scales; without the variable the screen is taken to have ratio 1.
    QCOMPARE(ratio, qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                        ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                        : 1.0);
    // Any ratio above 1 calls for the twin, so a factor of 1.5 also expects 2 here, and the
    // logical size stays 960 x 660 in both cases.
    QCOMPARE(view->Image().devicePixelRatio(), ratio > 1 ? 2.0 : 1.0);
    QCOMPARE(view->Image().deviceIndependentSize(), QSizeF(960, 660));
    QVERIFY(Near(view->Image().pixelColor(0, 0), ratio > 1 ? OurTwin : Ours));
}

QTEST_MAIN(GamePicturesTest)
#include "game_pictures_test.moc"
