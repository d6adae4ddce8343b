// Where the pictures are looked for: the order of the folders, the first
// usable file winning, and files that are no pictures at all (FIFOs, devices,
// directories) passed over without the start ever waiting on them.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/random_sources.h"
#include "tests/window/encoded_image.h"
#include "tests/window/form_fixture.h"
#include "tests/window/picture_folder.h"
#include "window/picture_folders.h"
#include "window/widgets.h"

using picture_io::Picture;
using picture_io::PictureStatus;
using window::GamePlaces;
using window::test::Encoded;
using window::test::Files;
using window::test::Near;
using window::test::WriteFiles;

namespace {

// What a folder holds under a picture's name.
enum class Entry { Nothing, Good, Damaged, Fifo, Directory, LinkToDevZero };

// Red and green differ by 170 between the two, far more than the 12 that Near allows, so a sample
// tells which folder a picture came from.
const QColor FirstColour(200, 30, 30), SecondColour(30, 200, 30);

QByteArray PlainPicture(QColor colour, const char* format) {
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(colour);
    return Encoded(image, format);
}

// Returns whether the entry was made; Nothing succeeds without touching the folder. The colour and
// format matter just for Good, so callers pass an empty colour for the others.
bool Place(const QString& path, Entry entry, QColor colour, const char* format) {
    switch (entry) {
        case Entry::Nothing: return true;
        case Entry::Good:
        case Entry::Damaged: {
            QFile file(path);
            // The damaged entry is an ordinary file that can be read but not decoded, which is
            // what sets it apart from the special files below.
            const QByteArray bytes = entry == Entry::Good ? PlainPicture(colour, format)
                                                          : QByteArray("no picture at all");
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        }
        // Opening a FIFO to read normally waits until a writer comes, and none comes here: a
        // look-up that simply opened it would hang.
        case Entry::Fifo: return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        case Entry::Directory: return QDir().mkdir(path);
        // Reading /dev/zero never reaches an end, so a loader that read until the end of the file
        // would not return.
        case Entry::LinkToDevZero: return QFile::link(QStringLiteral("/dev/zero"), path);
    }
    return false;
}

const QString PhotoName = QStringLiteral("talmi-5.jpg");
const std::vector<drill::test::Draw> PhotoDraw = drill::test::PhotoDraw(4);  // talmi-5.jpg

}  // namespace

Q_DECLARE_METATYPE(GamePlaces)
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(PictureStatus)
Q_DECLARE_METATYPE(window::PictureLoader)

class PictureLookupTest : public QObject {
    Q_OBJECT
private slots:
    void foldersComeInOrderEachOnce_data();
    void foldersComeInOrderEachOnce();
    void firstUsablePictureWins_data();
    void firstUsablePictureWins();
    void windowTakesEachPictureFromTheFirstFolderThatHasIt();
    void windowAmongSpecialFilesStartsWithTheMissingHint();
};

// The rows spell out the order: the current folder, share/talmiron beside the executable's folder,
// talmiron in each XDG data folder, and last the executable's own folder. A folder that turns up
// twice keeps its first place.
void PictureLookupTest::foldersComeInOrderEachOnce_data() {
    QTest::addColumn<GamePlaces>("places");
    QTest::addColumn<QStringList>("folders");

    const QStringList xdg{"/home/pupil/.local/share", "/usr/local/share", "/usr/share"};
    // From /usr/bin the second place is /usr/share/talmiron. The last XDG entry, /usr/share, leads
    // to the same folder, which is not listed again.
    QTest::newRow("installed under /usr: its data folder before the XDG ones, once")
        << GamePlaces{"/home/pupil", "/usr/bin", xdg}
        << QStringList{"/home/pupil", "/usr/share/talmiron", "/home/pupil/.local/share/talmiron",
                       "/usr/local/share/talmiron", "/usr/bin"};
    QTest::newRow("installed under /opt/x")
        << GamePlaces{"/srv/class7b", "/opt/x/bin", {"/usr/share"}}
        << QStringList{"/srv/class7b", "/opt/x/share/talmiron", "/usr/share/talmiron",
                       "/opt/x/bin"};
    QTest::newRow("unpacked with dpkg-deb -x into a temporary root")
        << GamePlaces{"/tmp/empty", "/tmp/root/usr/bin", {}}
        << QStringList{"/tmp/empty", "/tmp/root/usr/share/talmiron", "/tmp/root/usr/bin"};
    // Current and executable folder are the same, so the entry at the end drops out; the share
    // folder is built from the parent, /src/build.
    QTest::newRow("build tree started in its own folder: that folder once")
        << GamePlaces{"/src/build/game", "/src/build/game", {}}
        << QStringList{"/src/build/game", "/src/build/share/talmiron"};
    QTest::newRow("names with trailing slashes and dots are cleaned")
        << GamePlaces{"/home/pupil/./fotos/", "/usr/local/bin/", {"/usr/share/"}}
        << QStringList{"/home/pupil/fotos", "/usr/local/share/talmiron", "/usr/share/talmiron",
                       "/usr/local/bin"};
    // Adding the suffix to an empty XDG entry would give /talmiron, a folder in the root. Empty
    // places must add nothing, which leaves one folder from the three.
    QTest::newRow("no current folder and no executable: no root-folder look-up")
        << GamePlaces{"", "", {"", "/usr/share"}} << QStringList{"/usr/share/talmiron"};
}

void PictureLookupTest::foldersComeInOrderEachOnce() {
    QFETCH(GamePlaces, places);
    QFETCH(QStringList, folders);
    QCOMPARE(window::PictureFolders(places), folders);
}

// Crosses eleven cases with the two loaders into 22 rows, so both formats have to follow the same
// rules.
void PictureLookupTest::firstUsablePictureWins_data() {
    QTest::addColumn<window::PictureLoader>("load");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<Entry>("first");
    QTest::addColumn<Entry>("second");
    QTest::addColumn<PictureStatus>("status");
    QTest::addColumn<QColor>("colour");

    struct Case {
        const char* name;
        Entry first, second;
        PictureStatus status;
        QColor colour;
    };
    // The first picture that loads wins, whatever stands before it. If none loads, one damaged
    // file in either folder makes the result Damaged; otherwise it is Missing. FIFOs, directories
    // and device links count as missing, not as damaged.
    const Case cases[] = {
        {"good in the first folder: the first", Entry::Good, Entry::Good, PictureStatus::Loaded,
         FirstColour},
        {"missing, good: the second", Entry::Nothing, Entry::Good, PictureStatus::Loaded,
         SecondColour},
        {"damaged, good: the second", Entry::Damaged, Entry::Good, PictureStatus::Loaded,
         SecondColour},
        {"FIFO, good: the second", Entry::Fifo, Entry::Good, PictureStatus::Loaded, SecondColour},
        {"directory, good: the second", Entry::Directory, Entry::Good, PictureStatus::Loaded,
         SecondColour},
        {"link to /dev/zero, good: the second", Entry::LinkToDevZero, Entry::Good,
         PictureStatus::Loaded, SecondColour},
        {"damaged, missing: damaged", Entry::Damaged, Entry::Nothing, PictureStatus::Damaged, {}},
        {"missing, damaged: damaged", Entry::Nothing, Entry::Damaged, PictureStatus::Damaged, {}},
        {"FIFO, link to /dev/zero: missing",
         Entry::Fifo,
         Entry::LinkToDevZero,
         PictureStatus::Missing,
         {}},
        {"directory, missing: missing",
         Entry::Directory,
         Entry::Nothing,
         PictureStatus::Missing,
         {}},
        {"missing everywhere: missing", Entry::Nothing, Entry::Nothing, PictureStatus::Missing, {}},
    };
    // Each loader is paired with the format it reads, or the good entries would be refused as
    // damaged.
    const struct {
        const char* name;
        window::PictureLoader load;
        QByteArray format;
    } loaders[] = {{"JPEG", picture_io::LoadJpeg, "JPEG"}, {"BMP", picture_io::LoadBmp, "BMP"}};
    for (const auto& loader : loaders)
        for (const Case& row : cases)
            QTest::addRow("%s, %s", loader.name, row.name)
                << loader.load << loader.format << row.first << row.second << row.status
                << row.colour;
}

void PictureLookupTest::firstUsablePictureWins() {
    QFETCH(window::PictureLoader, load);
    QFETCH(QByteArray, format);
    QFETCH(Entry, first);
    QFETCH(Entry, second);
    QFETCH(PictureStatus, status);
    QFETCH(QColor, colour);

    QTemporaryDir firstFolder, secondFolder;
    // Without an extension the name gives no clue to the format; the loader passed in decides it.
    const QString name = QStringLiteral("picture");
    QVERIFY(Place(firstFolder.filePath(name), first, FirstColour, format));
    QVERIFY(Place(secondFolder.filePath(name), second, SecondColour, format));

    // A folder that does not exist stands between the two in every row and must neither stop the
    // search nor change the status.
    const window::FoundPicture found = window::LoadFirstUsable(
        {firstFolder.path(), QStringLiteral("/nonexistent"), secondFolder.path()}, name, load);
    const Picture& picture = found.Found;
    QCOMPARE(picture.Status, status);
    QCOMPARE(picture.Image.isNull(), status != PictureStatus::Loaded);
    if (status == PictureStatus::Loaded) {
        QVERIFY(Near(picture.Image.pixelColor(10, 10), colour));
        // The row's colour also tells which folder must be reported: FirstColour stands for the
        // first, SecondColour for the second. Without a usable picture the folder stays empty.
        QCOMPARE(found.Folder, colour == FirstColour ? firstFolder.path() : secondFolder.path());
    } else {
        QVERIFY(found.Folder.isEmpty());
    }
}

// The folders are searched anew for each picture: the photo comes from the first folder, while the
// bitmaps, which that folder lacks, come from the second.
void PictureLookupTest::windowTakesEachPictureFromTheFirstFolderThatHasIt() {
    QTemporaryDir own, installed;
    QVERIFY(Place(own.filePath(PhotoName), Entry::Good, FirstColour, "JPEG"));
    // The photo lies here too, in the other colour, so a search in the wrong order shows up in the
    // sampled pixel.
    for (const char* name : {"talmi-5.jpg", "vesk.bmp", "veskx.bmp"})
        QVERIFY(Place(installed.filePath(QString::fromLatin1(name)), Entry::Good, SecondColour,
                      QByteArray(name).endsWith("jpg") ? "JPEG" : "BMP"));

    // The fixed draw makes the window pick talmi-5.jpg, the one photo that was placed.
    window::test::FormFixture fixture(PhotoDraw, QStringList{own.path(), installed.path()});
    QVERIFY(fixture.Show());

    const QImage photo = fixture.Get<window::PictureView>(drill::Element::jpg)->Image();
    QVERIFY(!photo.isNull());
    QVERIFY(Near(photo.pixelColor(10, 10), FirstColour));
    const QString hint = fixture.Get<QLabel>(drill::Element::HintL)->text();
    // A bitmap not found in the second folder would show up in the hint, even with the photo in
    // place.
    QVERIFY2(!hint.contains(u"nicht gefunden") && !hint.contains(u"beschädigt"), qPrintable(hint));
}

// The files a prankster or a broken copy leaves behind only cost the hint.
void PictureLookupTest::windowAmongSpecialFilesStartsWithTheMissingHint() {
    QTemporaryDir folder;
    QVERIFY(Place(folder.filePath(QStringLiteral("vesk.bmp")), Entry::Fifo, {}, "BMP"));
    QVERIFY(Place(folder.filePath(QStringLiteral("veskx.bmp")), Entry::Directory, {}, "BMP"));
    // All eight photo names are links to the device, so no number drawn from 1 to 8 would lead to
    // a real file.
    for (int n = 1; n <= 8; ++n)
        QVERIFY(Place(folder.filePath(QStringLiteral("talmi-%1.jpg").arg(n)), Entry::LinkToDevZero,
                      {}, "JPEG"));

    // A look-up that waited on the FIFO or read the device to its end would hang while the window
    // is built or shown, before any comparison is reached.
    window::test::FormFixture fixture(PhotoDraw, folder.path());
    QVERIFY(fixture.Show());
    // Both bitmaps and the photo are unusable, yet the hint names one file, vesk.bmp. It says "not
    // found" and not "damaged", as the FIFO counts as missing.
    QCOMPARE(fixture.Get<QLabel>(drill::Element::HintL)->text(),
             QStringLiteral("vesk.bmp nicht gefunden!"));
    QVERIFY(fixture.Get<window::PictureView>(drill::Element::jpg)->Image().isNull());
}

// QTEST_MAIN sets up the application object that the widgets in the two window tests need.
QTEST_MAIN(PictureLookupTest)
#include "picture_lookup_test.moc"
