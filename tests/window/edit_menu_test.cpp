// A right click into the answer box, given as a pupil gives it, on a real X
// server: Qt's own edit menu opens, in German, and is drawn light, with text
// on it, not as a dark box.
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include "language/users_language.h"
#include "tests/window/form_fixture.h"

using drill::Element;
using window::test::FormFixture;

namespace {

// What a reader sees of an entry: no accelerator mark, no shortcut.
QStringList EntryTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        texts.append(action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')));
    }
    return texts;
}

struct Brightness {
    double MeanLightness = 0;
    int DarkPixels = 0;  // the entries' letters
};

Brightness Measure(const QImage& image) {
    Brightness brightness;
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int lightness = image.pixelColor(x, y).lightness();
            sum += lightness;
            if (lightness < 100) ++brightness.DarkPixels;
        }
    }
    const qint64 pixels = qint64(image.width()) * image.height();
    brightness.MeanLightness = pixels ? double(sum) / double(pixels) : 0;
    return brightness;
}

// What the X server shows where the menu is, border included.
QImage ScreenUnder(const QWidget& menu) {
    const QRect box = menu.frameGeometry();
    return menu.screen()->grabWindow(0, box.x(), box.y(), box.width(), box.height()).toImage();
}

bool LooksReadable(const Brightness& brightness) {
    return brightness.MeanLightness > 180 && brightness.DarkPixels > 100;
}

}  // namespace

class EditMenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void defaultLocaleIsGerman();
    void rightClickOpensAReadableGermanEditMenu();
};

void EditMenuTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    language::SpeakTheUsersLanguage(*QCoreApplication::instance());
}

void EditMenuTest::defaultLocaleIsGerman() {
    QCOMPARE(QLocale().language(), QLocale::German);
    QCOMPARE(QLocale().territory(), QLocale::Germany);
}

void EditMenuTest::rightClickOpensAReadableGermanEditMenu() {
    FormFixture fixture;
    QVERIFY(fixture.Show());
    auto* answerBox = fixture.Get<QLineEdit>(Element::LoesungE);
    fixture.Form().Elements().Focus(Element::LoesungE);
    fixture.Type(QStringLiteral("12"));

    const QPoint point = answerBox->mapToGlobal(answerBox->rect().center());
    QCOMPARE(QProcess::execute(
                 QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(point.x()),
                  QString::number(point.y()), QStringLiteral("click"), QStringLiteral("3")}),
             0);
    QMenu* menu = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr, 10000);

    QCOMPARE(EntryTexts(*menu),
             (QStringList{"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren", "Einfügen",
                          "Löschen", "Alles auswählen"}));

    // The menu is drawn once Qt has had its turn after the server showed it.
    QTRY_VERIFY_WITH_TIMEOUT(LooksReadable(Measure(ScreenUnder(*menu))), 5000);
    const QImage shot = ScreenUnder(*menu);
    QVERIFY(shot.save(QStringLiteral(TALMIRON_MENU_SHOT)));
    const Brightness brightness = Measure(shot);
    qInfo("edit menu %dx%d, mean lightness %.0f of 255, %d dark pixels; screenshot: %s",
          shot.width(), shot.height(), brightness.MeanLightness, brightness.DarkPixels,
          TALMIRON_MENU_SHOT);
    menu->close();
}

QTEST_MAIN(EditMenuTest)
#include "edit_menu_test.moc"
