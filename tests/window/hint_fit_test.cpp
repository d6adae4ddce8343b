// Every text the hint label can show lies wholly inside it: a text that fits
// is drawn as a plain label draws it, one that does not in the same font made
// just small enough, never below 12 pixels.
#include <set>
#include <string>

#include <QLabel>
#include <QtTest>

#include "drill/answer.h"
#include "pictures/picture_names.h"
#include "tests/support/shown_texts.h"
#include "tests/window/form_fixture.h"
#include "window/fitting_size.h"
#include "window/widgets.h"

using drill::Element;

namespace {

constexpr int SmallestPixels = 12;

// `hint` as a plain QLabel would draw it in `font`, with `extra` pixels of
// room below the label's own height.
QImage AsPlainLabel(const window::Label& hint, const QFont& font, int extra) {
    QLabel plain;
    plain.setTextFormat(Qt::PlainText);
    plain.setAutoFillBackground(true);
    // The hint's colours come from its panel; set, they hold outside it too.
    QPalette colours = hint.palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText})
        colours.setColor(role, colours.color(role));
    plain.setPalette(colours);
    plain.setAlignment(hint.alignment());
    plain.setWordWrap(hint.wordWrap());
    plain.setFont(font);
    plain.setText(hint.text());
    plain.resize(hint.width(), hint.height() + extra);
    return plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether anything but the background shows below row `from`.
bool InkBelow(const QImage& image, int from, QColor background) {
    for (int y = from; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) return true;
    return false;
}

QFont WithPixels(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

class HintFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyHintLiesWhollyInsideTheLabel_data();
    void everyHintLiesWhollyInsideTheLabel();
    void largestFittingSize_data();
    void largestFittingSize();
};

void HintFitTest::everyHintLiesWhollyInsideTheLabel_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shrinks");

    const auto add = [](const std::string& text, bool shrinks) {
        QTest::newRow(text.c_str()) << QString::fromStdString(text) << shrinks;
    };
    using namespace drill::test;
    add(StartHint, false);
    // The task hint needs three lines at the window font: two fit.
    add(InputHint, true);
    for (const std::string& verdict : {RightHint, WrongHint, CheatHint, SabotageHint})
        add(verdict, false);
    std::set<std::string> errors;
    for (const drill::InputError error :
         {drill::ieMissing, drill::ieZeroOrNoNumber, drill::ieNoDenominator, drill::ieLooseNumbers,
          drill::ieWrongUnit, drill::ieBadDenominator, drill::ieZeroDenominator})
        for (const drill::ProblemKind kind :
             {drill::ProblemKind::Prozentsatz, drill::ProblemKind::Prozentwert,
              drill::ProblemKind::Grundwert})
            errors.insert(drill::InputErrorText(error, kind));
    for (const std::string& error : errors) add(error, false);
    for (const std::string& name :
         {pictures::PhotoName(pictures::PhotoCount), std::string(pictures::VeskName),
          std::string(pictures::VeskxName)}) {
        add(name + " nicht gefunden!", false);
        add(name + " ist beschädigt!", false);
    }
}

void HintFitTest::everyHintLiesWhollyInsideTheLabel() {
    QFETCH(QString, text);
    QFETCH(bool, shrinks);

    window::test::FormFixture fixture;
    QVERIFY(fixture.Show());
    fixture.Form().Elements().SetText(Element::HintL, text.toStdString());
    auto& hint = *fixture.Get<window::Label>(Element::HintL);
    QCOMPARE(hint.geometry(), QRect(16, 152, 433, 41));

    const QFont designed = hint.font();
    const QFont shown = hint.ShownFont();
    QCOMPARE(WithPixels(shown, designed.pixelSize()), designed);
    QCOMPARE(shown.pixelSize() < designed.pixelSize(), shrinks);
    QVERIFY(shown.pixelSize() >= SmallestPixels);
    qInfo("%d px: %s", shown.pixelSize(), qPrintable(text));

    // Drawn as a plain label in that font draws it, which given more room
    // puts nothing below the label's height.
    const QColor background = hint.palette().color(QPalette::Window);
    const QImage roomy = AsPlainLabel(hint, shown, 40);
    QCOMPARE(hint.grab().toImage().convertToFormat(QImage::Format_RGB32), roomy.copy(hint.rect()));
    QVERIFY2(!InkBelow(roomy, hint.height(), background), "the text runs out of the label");
    // Made no smaller than needed: one pixel larger, it would run out.
    if (shrinks)
        QVERIFY(InkBelow(AsPlainLabel(hint, WithPixels(shown, shown.pixelSize() + 1), 40),
                         hint.height(), background));
}

void HintFitTest::largestFittingSize_data() {
    QTest::addColumn<QList<int>>("fitting");
    QTest::addColumn<int>("expected");
    // Sizes from 15 down to 12 are tried.
    QTest::newRow("the largest fits") << QList<int>{15, 14, 13, 12} << 15;
    QTest::newRow("only smaller ones fit: the largest of them") << QList<int>{13, 12} << 13;
    QTest::newRow("a gap: the first that fits from above") << QList<int>{14, 12} << 14;
    QTest::newRow("only the smallest fits") << QList<int>{12} << 12;
    QTest::newRow("none fits: the smallest all the same") << QList<int>{} << 12;
    QTest::newRow("below the smallest does not count") << QList<int>{11} << 12;
}

void HintFitTest::largestFittingSize() {
    QFETCH(QList<int>, fitting);
    QFETCH(int, expected);
    QCOMPARE(LargestFittingSize(15, 12, [&fitting](int size) { return fitting.contains(size); }),
             expected);
}

QTEST_MAIN(HintFitTest)
#include "hint_fit_test.moc"
