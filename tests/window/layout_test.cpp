// The window as designed: every element's place, looks and first state, the
// stacking of overlapping elements, the texts, and scrolling.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include "drill/answer.h"
#include "drill/numbers.h"
#include "drill/problem.h"
#include "tests/support/shown_texts.h"
#include "tests/window/form_fixture.h"
#include "window/texts.h"

using drill::Element;
using window::test::FormFixture;

namespace {

const QColor Navy(0, 0, 128), Green(0, 128, 0), Yellow(255, 255, 0), Blue(0, 0, 255),
    Red(255, 0, 0), Maroon(128, 0, 0), White(255, 255, 255), Silver(192, 192, 192), Black(0, 0, 0),
    Fuchsia(255, 0, 255), Purple(128, 0, 128);

QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }
QColor WindowWhite() { return QApplication::palette().color(QPalette::Base); }

// The colours as designed, that is of an enabled element in an active window.
QColor BackgroundOf(const QWidget& widget) {
    if (qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QLineEdit*>(&widget)) {
        return widget.palette().color(QPalette::Active, QPalette::Base);
    }
    return widget.palette().color(QPalette::Active, widget.backgroundRole());
}

QColor ForegroundOf(const QWidget& widget) {
    if (qobject_cast<const QPushButton*>(&widget)) {
        return widget.palette().color(QPalette::Active, QPalette::ButtonText);
    }
    if (qobject_cast<const QTextEdit*>(&widget)) {
        return widget.palette().color(QPalette::Active, QPalette::Text);
    }
    return widget.palette().color(QPalette::Active, QPalette::WindowText);
}

// Texts as the window is created; the first activation may put a hint about
// missing pictures in place of the designed one.
QString TextOf(const QWidget& widget) {
    if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (auto* button = qobject_cast<const QPushButton*>(&widget)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text();
    return {};
}

QStringList Lines(const QTextEdit& memo) { return memo.toPlainText().split(QLatin1Char('\n')); }

QString RateList(const std::set<std::int32_t>& sixths, const QStringList& unreadable) {
    QStringList rates;
    for (const std::int32_t rate : sixths) {
        rates << QString::fromStdString(drill::FormatMixed(rate, 6) + " %");
    }
    for (const QString& piece : unreadable) rates << QStringLiteral("unreadable \"%1\"").arg(piece);
    return rates.join(QStringLiteral(", "));
}

// The rates a level line of the help text names, read as the answer reader
// reads a typed rate ("12,5 %", "16 2/3 %", "22%"), in ascending order.
QString NamedRates(std::string_view line) {
    std::set<std::int32_t> sixths;
    QStringList unreadable;
    std::string_view rest = line.substr(line.find(':') + 1);
    for (std::size_t end = rest.find('%'); end != std::string_view::npos; end = rest.find('%')) {
        std::string piece(rest.substr(0, end));
        rest.remove_prefix(end + 1);
        piece.erase(0, piece.find_first_not_of(", "));
        const auto read = drill::ReadAnswer(piece + " %");
        const auto* rate = std::get_if<drill::Answer>(&read);
        if (rate == nullptr || 6 * rate->Num % rate->Den != 0) {
            unreadable << QString::fromStdString(piece);
            continue;
        }
        sixths.insert(6 * rate->Whole + 6 * rate->Num / rate->Den);
    }
    return RateList(sixths, unreadable);
}

QString TableRates(int level) {
    const auto first = drill::PercentTable.begin() + 6 * (level - 1);
    return RateList({first, first + 6}, {});
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void elementAsDesigned_data();
    void elementAsDesigned();
    void overlapsStackAsDesigned_data();
    void overlapsStackAsDesigned();
    void panelsHaveLightTopLeftAndDarkBottomRightBevel_data();
    void panelsHaveLightTopLeftAndDarkBottomRightBevel();
    void windowIsNavyTitledAndTurnsRed();
    void labelsWrapOnlyWhereDesignedAndBreakAtCarriageReturn();
    void helpTextHasTheGivenLinesAndAHistoryOfTheGivenShape();
    void helpTextNamesTheRatesTheLevelAsks_data();
    void helpTextNamesTheRatesTheLevelAsks();
    void dedicationIsCentredWithSixLinesOfNames();
    void shownAddressesAreUnderExampleOrg();
    void smallWindowScrollsAndMovesNothing();
};

void LayoutTest::elementAsDesigned_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("alignment");  // labels only; 0 elsewhere
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");

    const int centre = Qt::AlignHCenter | Qt::AlignTop;
    const int right = Qt::AlignRight | Qt::AlignTop;
    // Visibility is as after activation, which hides the dedication.
    QTest::newRow("GrafikP") << "" << QRect(7, 6, 968, 666) << ButtonFace() << Black << 16 << false
                             << false << 0 << "" << true << true;
    QTest::newRow("jpg") << "GrafikP" << QRect(4, 3, 960, 660) << ButtonFace() << Black << 16
                         << false << false << 0 << "" << true << true;
    QTest::newRow("Ende2B") << "GrafikP" << QRect(800, 608, 153, 41) << ButtonFace() << Black << 19
                            << true << false << 0 << "Programmende" << false << true;
    QTest::newRow("ArbeitsP") << "" << QRect(207, 140, 552, 386) << Navy << Black << 16 << false
                              << false << 0 << "" << true << true;
    QTest::newRow("titelL") << "ArbeitsP" << QRect(120, 16, 305, 57) << Green << Yellow << 48
                            << true << true << centre << "* Talmiron *" << true << true;
    QTest::newRow("PlusL") << "ArbeitsP" << QRect(16, 32, 57, 27) << ButtonFace() << Green << 24
                           << true << false << right << "0" << true << true;
    QTest::newRow("ErfolgeL") << "ArbeitsP" << QRect(16, 64, 57, 19) << Navy << Silver << 12
                              << false << false << centre << "Erfolge" << true << true;
    QTest::newRow("AnzahlL") << "ArbeitsP" << QRect(472, 32, 57, 25) << ButtonFace() << Maroon << 24
                             << true << false << right << "0" << true << true;
    QTest::newRow("VersucheL") << "ArbeitsP" << QRect(472, 64, 57, 19) << Navy << Silver << 12
                               << false << false << centre << "Versuche" << true << true;
    QTest::newRow("Titel2L") << "ArbeitsP" << QRect(112, 80, 321, 24) << Navy << White << 16 << true
                             << false << centre << QString::fromStdString(drill::test::Subtitle(1))
                             << true << true;
    QTest::newRow("ZusatzTitelL") << "ArbeitsP" << QRect(120, 8, 305, 19) << Green << Yellow << 16
                                  << true << true << centre << "Brisal" << true << true;
    QTest::newRow("AufgabenP") << "ArbeitsP" << QRect(40, 120, 473, 201) << Green << Black << 16
                               << false << false << 0 << "" << true << true;
    QTest::newRow("AufgabeL") << "AufgabenP" << QRect(32, 8, 409, 57) << Navy << Yellow << 16
                              << true << false << centre << QString::fromUtf8(window::BannerText)
                              << true << true;
    QTest::newRow("EingabeL") << "AufgabenP" << QRect(80, 80, 313, 24) << Green << Black << 16
                              << false << false << centre
                              << "Gib bitte dein Ergebnis ins weiße Fenster ein:" << false << true;
    QTest::newRow("TypL") << "AufgabenP" << QRect(40, 112, 105, 25) << White << Red << 16 << true
                          << false << centre << "" << false << true;
    QTest::newRow("KorrekturL") << "AufgabenP" << QRect(328, 112, 105, 27) << White << Red << 16
                                << true << false << centre << "" << false << true;
    QTest::newRow("HintL") << "AufgabenP" << QRect(16, 152, 433, 41) << Green << Black << 16
                           << false << false << centre
                           << QString::fromStdString(drill::test::StartHint) << true << true;
    QTest::newRow("FormelL") << "AufgabenP" << QRect(16, 176, 433, 19) << ButtonFace() << Black
                             << 16 << false << false << centre << "" << false << true;
    QTest::newRow("LoesungE") << "AufgabenP" << QRect(176, 112, 121, 27) << WindowWhite() << Black
                              << 16 << false << false << 0 << "" << true << true;
    QTest::newRow("DokuM") << "ArbeitsP" << QRect(24, 120, 497, 201) << WindowWhite() << Blue << 16
                           << false << false << 0 << "" << false << true;
    QTest::newRow("WidmungM") << "ArbeitsP" << QRect(8, 80, 529, 241) << Fuchsia << Purple << 19
                              << false << true << 0 << "" << false << true;
    QTest::newRow("SchlussP") << "ArbeitsP" << QRect(24, 128, 497, 193) << Red << Yellow << 32
                              << true << false << 0 << "" << false << true;
    QTest::newRow("SchlussxL")
        << "SchlussP" << QRect(88, 16, 329, 161) << Red << Yellow << 32 << true << false << centre
        << "Herzlichen Glückwunsch! Ich kann nicht mehr! Das Spiel ist zu Ende!" << true << true;
    QTest::newRow("newB") << "ArbeitsP" << QRect(8, 328, 121, 49) << ButtonFace() << Black << 16
                          << false << false << 0 << "neue Aufgabe" << true << true;
    QTest::newRow("CheckB") << "ArbeitsP" << QRect(144, 328, 121, 49) << ButtonFace() << Black << 16
                            << false << false << 0 << "Check" << true << false;
    QTest::newRow("EndeB") << "ArbeitsP" << QRect(416, 328, 121, 49) << ButtonFace() << Black << 16
                           << false << false << 0 << "Ende" << true << true;
    QTest::newRow("HilfeB") << "ArbeitsP" << QRect(280, 328, 121, 49) << ButtonFace() << Black << 16
                            << false << false << 0 << "Hilfetext" << true << true;
}

void LayoutTest::elementAsDesigned() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QColor, background);
    QFETCH(QColor, foreground);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(int, alignment);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);

    FormFixture fixture;
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    auto* widget = fixture.Form().findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(TextOf(*widget), text);
    QVERIFY(fixture.Show());

    // The window's own elements lie in its client area, which holds nothing else.
    if (parent.isEmpty()) {
        QCOMPARE(widget->parentWidget()->size(), QSize(975, 672));
        QCOMPARE(widget->parentWidget()->objectName(), QString());
    } else {
        QCOMPARE(widget->parentWidget()->objectName(), parent);
    }
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(BackgroundOf(*widget), background);
    QCOMPARE(ForegroundOf(*widget), foreground);
    // The final panel's own font shows nowhere, but it is the one designed.
    QCOMPARE(widget->font().family(), name == "SchlussP" ? QStringLiteral("English111 Vivace BT")
                                                         : QStringLiteral("Times New Roman"));
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->font().italic(), italic);
    QCOMPARE(!widget->isHidden(), visible);
    QCOMPARE(widget->isEnabled(), enabled);

    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(int(label->alignment()), alignment);
        // The label paints its whole box, in its parent's colour if not its own.
        QVERIFY(label->autoFillBackground());
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QVERIFY(!edit->isReadOnly());
    } else if (auto* frame = qobject_cast<QFrame*>(widget);
               frame && !qobject_cast<QTextEdit*>(widget)) {
        QCOMPARE(frame->frameShape(), QFrame::Panel);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
        QCOMPARE(frame->lineWidth(), 1);
    }
}

void LayoutTest::overlapsStackAsDesigned_data() {
    // An element, a point in it, and the widget that lies topmost there.
    QTest::addColumn<int>("element");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("topmost");
    QTest::addColumn<bool>("showHelp");

    const auto row = [](const char* tag, Element element, QPoint point, const char* topmost,
                        bool showHelp = false) {
        QTest::newRow(tag) << int(element) << point << QString::fromLatin1(topmost) << showHelp;
    };
    row("subtitle band of the title belongs to ZusatzTitelL", Element::titelL, {150, 5},
        "ZusatzTitelL");
    row("title below the band is titelL", Element::titelL, {150, 30}, "titelL");
    row("hidden FormelL leaves HintL whole", Element::HintL, {200, 35}, "HintL");
    row("answer box lies over nothing", Element::LoesungE, {10, 10}, "LoesungE");
    row("help memo lies over the task panel", Element::AufgabenP, {200, 20}, "", true);
    row("tile 0 lies over the photo", Element::jpg, {10, 10}, "Tile0");
    row("tile 35 lies over the end button", Element::Ende2B, {10, 10}, "Tile35");
    row("buttons lie over the work panel", Element::newB, {10, 10}, "newB");
}

void LayoutTest::overlapsStackAsDesigned() {
    QFETCH(int, element);
    QFETCH(QPoint, point);
    QFETCH(QString, topmost);
    QFETCH(bool, showHelp);

    FormFixture fixture;
    QVERIFY(fixture.Show());
    fixture.Form().Elements().SetVisible(Element::Ende2B, true);
    if (showHelp) fixture.Form().Elements().SetVisible(Element::DokuM, true);
    QWidget* where = fixture.Get(Element(element));
    QWidget* found = fixture.Form().childAt(where->mapTo(&fixture.Form(), point));
    // A memo's text lies in its viewport and a tile's picture area in the
    // tile: parts without an element name of their own.
    while (found && (found->objectName().isEmpty() ||
                     found->objectName().startsWith(QStringLiteral("qt_")))) {
        found = found->parentWidget();
    }
    QVERIFY(found);
    QCOMPARE(found->objectName(), showHelp ? QStringLiteral("DokuM") : topmost);
}

void LayoutTest::panelsHaveLightTopLeftAndDarkBottomRightBevel_data() {
    QTest::addColumn<int>("element");
    QTest::newRow("GrafikP") << int(Element::GrafikP);
    QTest::newRow("ArbeitsP") << int(Element::ArbeitsP);
    QTest::newRow("AufgabenP") << int(Element::AufgabenP);
    QTest::newRow("SchlussP") << int(Element::SchlussP);
}

void LayoutTest::panelsHaveLightTopLeftAndDarkBottomRightBevel() {
    QFETCH(int, element);
    // Before the first activation, when no tile covers an edge yet.
    FormFixture fixture;
    QWidget* panel = fixture.Get(Element(element));
    const QImage image = panel->grab().toImage();
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    QCOMPARE(image.pixelColor(image.width() / 2, 0), White);
    QCOMPARE(image.pixelColor(0, image.height() / 2), White);
    QCOMPARE(image.pixelColor(image.width() / 2, bottom), QColor(128, 128, 128));
    QCOMPARE(image.pixelColor(right, image.height() / 2), QColor(128, 128, 128));
    // Inside the bevel, the panel's own colour.
    QCOMPARE(image.pixelColor(2, 2), BackgroundOf(*panel));
}

void LayoutTest::windowIsNavyTitledAndTurnsRed() {
    FormFixture fixture;
    QVERIFY(fixture.Show());
    window::TTalmF& form = fixture.Form();
    QCOMPARE(form.windowTitle(), QStringLiteral("TalmiRon"));
    QCOMPARE(form.objectName(), QStringLiteral("TalmF"));
    QVERIFY(form.width() >= 975 && form.height() >= 672);
    QCOMPARE(form.grab().toImage().pixelColor(3, 3), Navy);
    form.Elements().SetColour(Element::TalmF, drill::Colour::Red);
    QCOMPARE(form.grab().toImage().pixelColor(3, 3), Red);
    // The work panel keeps its own colour.
    QCOMPARE(BackgroundOf(*fixture.Get(Element::ArbeitsP)), Navy);
}

void LayoutTest::labelsWrapOnlyWhereDesignedAndBreakAtCarriageReturn() {
    FormFixture fixture;
    QVERIFY(fixture.Show());
    QStringList wrapping;
    for (QLabel* label : fixture.Form().findChildren<QLabel*>()) {
        if (label->wordWrap()) wrapping << label->objectName();
    }
    wrapping.sort();
    QCOMPARE(wrapping, (QStringList{"AufgabeL", "HintL", "SchlussxL"}));

    window::TTalmF& form = fixture.Form();
    form.Elements().SetText(Element::FormelL, "W = p \xC2\xB7 G\rG = W : p");
    QCOMPARE(fixture.Get<QLabel>(Element::FormelL)->text(), QStringLiteral("W = p · G\nG = W : p"));
    QCOMPARE(form.Elements().Text(Element::FormelL), std::string("W = p \xC2\xB7 G\rG = W : p"));
}

void LayoutTest::helpTextHasTheGivenLinesAndAHistoryOfTheGivenShape() {
    FormFixture fixture;
    QVERIFY(fixture.Show());
    auto* memo = fixture.Get<QTextEdit>(Element::DokuM);
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->lineWrapMode(), QTextEdit::WidgetWidth);
    const QStringList lines = Lines(*memo);

    QCOMPARE(lines.first(), QStringLiteral("Dokumentationstext zu \"TALMIRON\""));
    QCOMPARE(lines.count(QStringLiteral("1. STARTEN des Spiels, ABLAUF einer Spielrunde:")), 1);
    QVERIFY(lines.contains(QStringLiteral(
        "Level  6 :         3 %,    11 %,   33 1/3 %,   66 2/3 %,   95 %,   105 %")));
    const qsizetype history = lines.indexOf(QStringLiteral("4. HISTORY"));
    const qsizetype leave = lines.indexOf(QStringLiteral("5. DOKU-TEXT verlassen:"));
    QCOMPARE(history, 73);
    QCOMPARE(leave - history - 1, 27);
    // One empty line, groups of 3, 5, 2, 7 and 3 lines between single empty
    // lines, two empty lines.
    QString shape;
    for (qsizetype i = history + 1; i < leave; ++i) shape += lines[i].isEmpty() ? '-' : 'x';
    QCOMPARE(shape, QStringLiteral("-xxx-xxxxx-xx-xxxxxxx-xxx--"));
    const QStringList ending = lines.mid(leave);
    QCOMPARE(ending, (QStringList{"5. DOKU-TEXT verlassen:", "",
                                  "Um diesen Doku-Text zu verlassen, klickt man einfach in sein "
                                  "Fenster.",
                                  "", "", "Und jetzt wünsche ich viel Spaß und viel Erfolg!", ""}));
}

void LayoutTest::helpTextNamesTheRatesTheLevelAsks_data() {
    QTest::addColumn<int>("level");
    for (int level = 1; level <= static_cast<int>(drill::PercentTable.size()) / 6; ++level) {
        QTest::addRow("level %d", level) << level;
    }
}

// The help tells the pupil which rates each level adds; they must be the ones
// the game asks.
void LayoutTest::helpTextNamesTheRatesTheLevelAsks() {
    QFETCH(int, level);
    const std::string prefix = (level < 10 ? "Level  " : "Level ") + std::to_string(level) + " :";
    std::vector<std::string_view> lines;
    for (const std::string_view line : window::HelpLines()) {
        if (line.starts_with(prefix)) lines.push_back(line);
    }
    QCOMPARE(lines.size(), std::size_t{1});
    QCOMPARE(NamedRates(lines.front()), TableRates(level));
}

void LayoutTest::dedicationIsCentredWithSixLinesOfNames() {
    FormFixture fixture;
    QVERIFY(fixture.Show());
    auto* memo = fixture.Get<QTextEdit>(Element::WidmungM);
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QStringList lines = Lines(*memo);
    QCOMPARE(lines.size(), 11);
    QVERIFY(!lines[0].isEmpty() && !lines[1].isEmpty() && lines[2].isEmpty());
    for (int i = 3; i < 9; ++i) QVERIFY2(lines[i].contains(" * "), qPrintable(lines[i]));
    QVERIFY(lines[9].isEmpty());
    QCOMPARE(lines[10], QStringLiteral("(Dieses Fenster verschwindet, indem man es anklickt.)"));
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    // Without a scroll bar, the closing line must fit in the box.
    memo->show();
    QVERIFY(memo->document()->size().height() <= memo->viewport()->height());
}

void LayoutTest::shownAddressesAreUnderExampleOrg() {
    const QString all = QString::fromStdString(window::JoinLines(window::HelpLines())) +
                        QString::fromUtf8(window::BannerText);
    const QRegularExpression address(QStringLiteral(R"((?:www\.|@)([A-Za-z0-9.-]+))"));
    int count = 0;
    for (const auto& match : address.globalMatch(all)) {
        ++count;
        QVERIFY2(match.captured(1).startsWith(QStringLiteral("example.org")),
                 qPrintable(match.captured(0)));
    }
    QVERIFY(count >= 2);
}

void LayoutTest::smallWindowScrollsAndMovesNothing() {
    FormFixture fixture;
    QVERIFY(fixture.Show());
    window::TTalmF& form = fixture.Form();
    auto* scrollArea = form.findChild<QScrollArea*>();
    QVERIFY(scrollArea);
    QWidget* grafik = fixture.Get(Element::GrafikP);

    form.resize(500, 300);
    QTRY_VERIFY(scrollArea->horizontalScrollBar()->maximum() > 0);
    QVERIFY(scrollArea->verticalScrollBar()->maximum() > 0);
    QCOMPARE(grafik->geometry(), QRect(7, 6, 968, 666));
    QCOMPARE(scrollArea->widget()->size(), QSize(975, 672));

    scrollArea->verticalScrollBar()->setValue(100);
    QCOMPARE(grafik->mapTo(&form, QPoint(0, 0)).y(), 6 - 100);

    form.resize(1200, 900);
    QTRY_COMPARE(scrollArea->verticalScrollBar()->maximum(), 0);
    QCOMPARE(grafik->mapTo(&form, QPoint(0, 0)), QPoint(7, 6));
    QCOMPARE(grafik->size(), QSize(968, 666));
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
