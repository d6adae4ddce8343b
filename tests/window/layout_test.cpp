// The window as designed: every element's place and what follows from the
// places (nothing overlaps by accident, nothing sticks out of its parent),
// its looks and first state, the order in which Tab and a screen reader go
// through it, the stacking of overlapping elements, the texts, and scrolling.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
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

// Each element's parent ("" for the window's client area), position (left,
// top) in it and size (width x height), as designed.
struct Place {
    const char* Name;
    const char* Parent;
    QPoint Position;
    QSize Size;
};

// clang-format off
const Place DesignedPlaces[] = {
    {"GrafikP",      "",          {7, 6},     {968, 666}},
    {"jpg",          "GrafikP",   {4, 3},     {960, 660}},
    {"Ende2B",       "GrafikP",   {800, 608}, {153, 41}},
    {"ArbeitsP",     "",          {207, 140}, {552, 386}},
    {"titelL",       "ArbeitsP",  {120, 16},  {305, 57}},
    {"PlusL",        "ArbeitsP",  {16, 32},   {57, 27}},
    {"ErfolgeL",     "ArbeitsP",  {16, 64},   {57, 19}},
    {"AnzahlL",      "ArbeitsP",  {472, 32},  {57, 25}},
    {"VersucheL",    "ArbeitsP",  {472, 64},  {57, 19}},
    {"Titel2L",      "ArbeitsP",  {112, 80},  {321, 24}},
    {"ZusatzTitelL", "ArbeitsP",  {120, 8},   {305, 19}},
    {"AufgabenP",    "ArbeitsP",  {40, 120},  {473, 201}},
    {"AufgabeL",     "AufgabenP", {32, 8},    {409, 57}},
    {"EingabeL",     "AufgabenP", {80, 80},   {313, 24}},
    {"TypL",         "AufgabenP", {40, 112},  {105, 25}},
    {"KorrekturL",   "AufgabenP", {328, 112}, {105, 27}},
    {"HintL",        "AufgabenP", {16, 152},  {433, 41}},
    {"FormelL",      "AufgabenP", {16, 176},  {433, 19}},
    {"LoesungE",     "AufgabenP", {176, 112}, {121, 27}},
    {"DokuM",        "ArbeitsP",  {24, 120},  {497, 201}},
    {"WidmungM",     "ArbeitsP",  {8, 80},    {529, 241}},
    {"SchlussP",     "ArbeitsP",  {24, 128},  {497, 193}},
    {"SchlussxL",    "SchlussP",  {88, 16},   {329, 161}},
    {"newB",         "ArbeitsP",  {8, 328},   {121, 49}},
    {"CheckB",       "ArbeitsP",  {144, 328}, {121, 49}},
    {"EndeB",        "ArbeitsP",  {416, 328}, {121, 49}},
    {"HilfeB",       "ArbeitsP",  {280, 328}, {121, 49}},
};
// clang-format on

// The space the elements take; a smaller window scrolls.
const QSize ClientArea(975, 672);

// Searches the table from the top. An unknown name is a mistake in the test itself, so qFatal ends
// the process, and no return is needed after the loop.
const Place& DesignedPlace(const char* name) {
    for (const Place& place : DesignedPlaces) {
        if (std::string_view(place.Name) == name) return place;
    }
    qFatal("no designed place for %s", name);
}

// Anchored at both ends and with at least one digit, so "Tile0" and "Tile35" match while "Tile" or
// "Tile3x" do not.
bool IsTile(const QString& name) {
    return QRegularExpression(QStringLiteral("^Tile\\d+$")).match(name).hasMatch();
}

// Overlaps the design wants: the band over the title, the formula over the
// hint, the work panel over the pictures, the end button on the photo. The
// stacking test holds which lies on top.
bool DesignedToOverlap(const QString& a, const QString& b) {
    // Each pair is stored in one order; the lookup at the end tries both, so callers may pass the
    // two names either way round.
    static const std::set<std::pair<QString, QString>> pairs = {{"titelL", "ZusatzTitelL"},
                                                                {"FormelL", "HintL"},
                                                                {"ArbeitsP", "GrafikP"},
                                                                {"Ende2B", "jpg"}};
    // The tiles lie over the photo and the end button, never over each other.
    if (IsTile(a) != IsTile(b)) {
        // Exactly one of the two is a tile here, so the other decides. Two tiles skip this branch
        // and find no entry among the pairs, which makes a tile over a tile an error.
        const QString& other = IsTile(a) ? b : a;
        return other == QStringLiteral("jpg") || other == QStringLiteral("Ende2B");
    }
    return pairs.contains({a, b}) || pairs.contains({b, a});
}

// The memos and the final panel cover whatever lies beneath them.
const QStringList Covers = {"DokuM", "WidmungM", "SchlussP"};

// The controls in the order the Tab key visits them: the memos laid over the
// task, the answer box, the buttons beneath it, the end button of a finished
// game.
const QStringList TabOrder = {"WidmungM", "DokuM", "LoesungE", "newB",
                              "CheckB",   "EndeB", "HilfeB",   "Ende2B"};

// What a pupil meets, in the order a screen reader walking the window must
// meet it: the title, the counters and the level, the question, the answer
// box, then the buttons that act on it.
const QStringList ReadingOrder = {"titelL",   "PlusL", "AnzahlL", "Titel2L", "AufgabeL",
                                  "LoesungE", "newB",  "CheckB",  "EndeB",   "HilfeB"};

// The named widget that lies topmost at `point` of `widget`: a memo's text
// lies in its viewport and a tile's picture area in the tile, parts without
// an element name of their own.
QWidget* TopmostAt(QWidget& window, QWidget& widget, QPoint point) {
    // The point is in the widget's own coordinates, while childAt wants those of the window.
    // childAt passes over hidden widgets and returns null where no child lies, so the result can
    // be null.
    QWidget* found = window.childAt(widget.mapTo(&window, point));
    while (found && (found->objectName().isEmpty() ||
                     found->objectName().startsWith(QStringLiteral("qt_")))) {
        // Climbs from an unnamed part, or one of Qt's own "qt_" helpers, to the nearest named
        // ancestor. If there is none, the climb ends with null.
        found = found->parentWidget();
    }
    return found;
}

// The elements of the layout and the tiles, as far as they are shown.
QList<QWidget*> ShownElements(QWidget& window) {
    // Searches the whole tree, not just direct children. isVisible() also asks the ancestors, so
    // SchlussxL counts only while SchlussP is shown. Other widgets, such as a memo's viewport, are
    // left out because their names are not in the table.
    QList<QWidget*> shown;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        const bool designed = std::any_of(std::begin(DesignedPlaces), std::end(DesignedPlaces),
                                          [&](const Place& place) { return name == place.Name; });
        if ((IsTile(name) || designed) && widget->isVisible()) shown << widget;
    }
    return shown;
}

// Depth first, as a screen reader walks the window.
void AppendReadingOrder(QAccessibleInterface* node, QStringList& names) {
    // A node is recorded before its children, so a panel's name precedes the names inside it. Null
    // nodes, from a failed query or a missing child, end the branch, and nodes without an object
    // or a name are walked through without leaving an entry.
    if (!node) return;
    if (node->object() && !node->object()->objectName().isEmpty()) {
        names << node->object()->objectName();
    }
    for (int i = 0; i < node->childCount(); ++i) AppendReadingOrder(node->child(i), names);
}

QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }
QColor WindowWhite() { return QApplication::palette().color(QPalette::Base); }

// The colours as designed, that is of an enabled element in an active window.
QColor BackgroundOf(const QWidget& widget) {
    // Text fields paint their box with the Base colour, other widgets with their background role.
    // Asking for the Active group keeps a disabled widget such as CheckB comparable with the
    // colours in the table.
    if (qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QLineEdit*>(&widget)) {
        return widget.palette().color(QPalette::Active, QPalette::Base);
    }
    return widget.palette().color(QPalette::Active, widget.backgroundRole());
}

// The palette role depends on the kind of widget: ButtonText for buttons, Text for memos,
// WindowText for the rest. As with the background, the Active group is read whatever the widget's
// present state.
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
    // Panels and memos fall through to the empty string. That is why the rows for DokuM and
    // WidmungM expect "" although both memos hold text; other tests look at that text.
    if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (auto* button = qobject_cast<const QPushButton*>(&widget)) return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text();
    return {};
}

// toPlainText() separates paragraphs with '\n', so a text that ends in a line break yields a last,
// empty entry.
QStringList Lines(const QTextEdit& memo) { return memo.toPlainText().split(QLatin1Char('\n')); }

// Rates are counted in sixths of a percent, which keeps halves and thirds whole: 100 stands for 16
// 2/3 %. The set sorts them and drops repeats, so the order in a help line does not matter.
// Unreadable pieces are appended as text, so the comparison with the table fails and the message
// shows them.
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
    // Starts after the colon, so the level number is not taken for a rate. In a line without a
    // colon, find() gives npos, npos + 1 wraps to 0, and the whole line is read.
    std::string_view rest = line.substr(line.find(':') + 1);
    // Cuts at percent signs and not at commas, because a comma can also be the decimal sign, as in
    // "12,5 %". The comma that separates two rates therefore ends up at the front of the next
    // piece.
    for (std::size_t end = rest.find('%'); end != std::string_view::npos; end = rest.find('%')) {
        std::string piece(rest.substr(0, end));
        rest.remove_prefix(end + 1);
        // Strips the separator left from the previous rate: ",    11 " becomes "11 ". A piece of
        // nothing but blanks and commas is emptied entirely, since find_first_not_of then returns
        // npos.
        piece.erase(0, piece.find_first_not_of(", "));
        const auto read = drill::ReadAnswer(piece + " %");
        const auto* rate = std::get_if<drill::Answer>(&read);
        // Besides text the reader rejects, this catches fractions that are not whole sixths: 1/8
        // leaves 6 % 8 = 6, whereas 2/3 leaves 12 % 3 = 0. Without the check the division below
        // would round such a rate silently.
        if (rate == nullptr || 6 * rate->Num % rate->Den != 0) {
            unreadable << QString::fromStdString(piece);
            continue;
        }
        // For 16 2/3 this is 6 * 16 + 6 * 2 / 3 = 96 + 4 = 100; for 12 1/2 it is 72 + 3 = 75.
        sixths.insert(6 * rate->Whole + 6 * rate->Num / rate->Den);
    }
    return RateList(sixths, unreadable);
}

// The table holds six entries per level, one level after another, in sixths of a percent. Level 1
// takes entries 0 to 5, level 6 entries 30 to 35. The level has to start at 1 and stay within the
// table, as nothing is checked here.
QString TableRates(int level) {
    const auto first = drill::PercentTable.begin() + 6 * (level - 1);
    return RateList({first, first + 6}, {});
}

}  // namespace

// A slot ending in _data fills a table, and Qt Test runs the slot of the same name once per row.
// The tests that need a window build a FormFixture of their own, so what one test shows, clicks or
// resizes does not reach the next.
class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void elementLiesWhereDesigned_data();
    void elementLiesWhereDesigned();
    void elementLiesInsideItsParent();
    void shownElementsOverlapOnlyWhereDesigned_data();
    void shownElementsOverlapOnlyWhereDesigned();
    void elementLooksAsDesigned_data();
    void elementLooksAsDesigned();
    void tabVisitsTheShownControlsInDesignedOrder_data();
    void tabVisitsTheShownControlsInDesignedOrder();
    void screenReaderMeetsTheWindowInReadingOrder();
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

void LayoutTest::elementLiesWhereDesigned_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    for (const Place& place : DesignedPlaces) {
        // The element's name serves as the row's tag; the test reads it back with currentDataTag()
        // to find the widget, so it needs no column of its own.
        QTest::newRow(place.Name) << QString::fromLatin1(place.Parent)
                                  << QRect(place.Position, place.Size);
    }
}

void LayoutTest::elementLiesWhereDesigned() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);

    FormFixture fixture;
    QVERIFY(fixture.Show());
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    auto* widget = fixture.Form().findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    // The window's own elements lie in its client area, which holds nothing else.
    if (parent.isEmpty()) {
        // The widget that holds the top-level elements has no name, so it is recognised by its
        // size and its empty object name.
        QCOMPARE(widget->parentWidget()->size(), ClientArea);
        QCOMPARE(widget->parentWidget()->objectName(), QString());
    } else {
        QCOMPARE(widget->parentWidget()->objectName(), parent);
    }
    QCOMPARE(widget->geometry(), geometry);
}

// Inside a panel's bevel, or inside the client area: nothing is cut off or
// covers a bevel.
void LayoutTest::elementLiesInsideItsParent() {
    FormFixture fixture;
    QVERIFY(fixture.Show());
    for (const Place& place : DesignedPlaces) {
        auto* widget = fixture.Form().findChild<QWidget*>(QString::fromLatin1(place.Name));
        QVERIFY2(widget, place.Name);
        const QWidget* parent = widget->parentWidget();
        // A frame's contentsRect() leaves out its border, a plain widget's rect() is the whole
        // area. For jpg in GrafikP, 968 x 666 with a border of 1, the room spans x 1 to 966 and y
        // 1 to 664, and the photo takes x 4 to 963 and y 3 to 662. GrafikP itself ends exactly at
        // the client area's edge: 7 + 968 = 975 and 6 + 666 = 672.
        const QRect room =
            qobject_cast<const QFrame*>(parent) ? parent->contentsRect() : parent->rect();
        QVERIFY2(room.contains(widget->geometry()),
                 qPrintable(QStringLiteral("%1 sticks out of its parent").arg(place.Name)));
    }
}

void LayoutTest::shownElementsOverlapOnlyWhereDesigned_data() {
    QTest::addColumn<QString>("shownCover");
    // An empty name stands for no cover; the other rows each show one of the covers.
    QTest::newRow("while playing") << QString();
    for (const QString& cover : Covers) QTest::newRow(qPrintable(cover + " shown")) << cover;
}

// With all the task panel can show at once and the end button shown, and at
// most one cover over them.
void LayoutTest::shownElementsOverlapOnlyWhereDesigned() {
    QFETCH(QString, shownCover);

    FormFixture fixture;
    QVERIFY(fixture.Show());
    window::TTalmF& form = fixture.Form();
    // These start hidden. Showing them together is the most crowded state of the panel, so an
    // unwanted overlap cannot escape by one of them being out of sight.
    for (const Element element : {Element::EingabeL, Element::TypL, Element::KorrekturL,
                                  Element::FormelL, Element::Ende2B}) {
        form.Elements().SetVisible(element, true);
    }
    if (!shownCover.isEmpty()) form.findChild<QWidget*>(shownCover)->show();

    // Of the 27 designed elements, 23 show without a cover, and a cover adds one, or two in the
    // case of SchlussP with its label. That makes 25 at most, so a count above 26 can be reached
    // only with tiles among them.
    const QList<QWidget*> shown = ShownElements(form);
    // The tiles that still cover the photo among them.
    QVERIFY(shown.size() > 26);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // Starting at i + 1 looks at each pair once and never compares an element with itself.
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            QWidget& a = *shown[i];
            QWidget& b = *shown[j];
            // Geometries are relative to the parent, so only siblings can be compared directly.
            // Elements of different parents are covered by the comparison of the parents and by
            // the test that keeps children inside them.
            if (a.parentWidget() != b.parentWidget()) continue;
            const QRect overlap = a.geometry() & b.geometry();
            // Rectangles that merely touch share no pixel and pass. titelL and ZusatzTitelL do
            // share some: the title starts at y 16 and the band ends at y 26, which leaves 11
            // common rows.
            if (overlap.isEmpty()) continue;
            const QString pair = a.objectName() + " and " + b.objectName();
            if (Covers.contains(a.objectName()) || Covers.contains(b.objectName())) {
                // At most one cover is shown at a time, so if a is not the cover, b is.
                QWidget& cover = Covers.contains(a.objectName()) ? a : b;
                // The overlap is in the coordinates of the common parent, which is why the parent
                // and not one of the two elements is passed.
                QWidget* topmost = TopmostAt(form, *a.parentWidget(), overlap.center());
                // The topmost widget may also be a named child of the cover: over SchlussP the
                // centre can hit SchlussxL.
                QVERIFY2(topmost == &cover || cover.isAncestorOf(topmost),
                         qPrintable(cover.objectName() + " lies beneath " + pair));
            } else {
                QVERIFY2(DesignedToOverlap(a.objectName(), b.objectName()),
                         qPrintable(pair + " overlap"));
            }
        }
    }
}

void LayoutTest::elementLooksAsDesigned_data() {
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("alignment");  // labels only; 0 elsewhere
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");

    // The test compares the whole alignment value, so the vertical part belongs to it: a label
    // centred vertically as well would fail.
    const int centre = Qt::AlignHCenter | Qt::AlignTop;
    const int right = Qt::AlignRight | Qt::AlignTop;
    // Visibility is as after activation, which hides the dedication.
    QTest::newRow("GrafikP") << ButtonFace() << Black << 16 << false << false << 0 << "" << true
                             << true;
    QTest::newRow("jpg") << ButtonFace() << Black << 16 << false << false << 0 << "" << true
                         << true;
    QTest::newRow("Ende2B") << ButtonFace() << Black << 19 << true << false << 0 << "Programmende"
                            << false << true;
    QTest::newRow("ArbeitsP") << Navy << Black << 16 << false << false << 0 << "" << true << true;
    QTest::newRow("titelL") << Green << Yellow << 48 << true << true << centre << "* Talmiron *"
                            << true << true;
    QTest::newRow("PlusL") << ButtonFace() << Green << 24 << true << false << right << "0" << true
                           << true;
    QTest::newRow("ErfolgeL") << Navy << Silver << 12 << false << false << centre << "Erfolge"
                              << true << true;
    QTest::newRow("AnzahlL") << ButtonFace() << Maroon << 24 << true << false << right << "0"
                             << true << true;
    QTest::newRow("VersucheL") << Navy << Silver << 12 << false << false << centre << "Versuche"
                               << true << true;
    QTest::newRow("Titel2L") << Navy << White << 16 << true << false << centre
                             << QString::fromStdString(drill::test::Subtitle(1)) << true << true;
    QTest::newRow("ZusatzTitelL") << Green << Yellow << 16 << true << true << centre << "Brisal"
                                  << true << true;
    QTest::newRow("AufgabenP") << Green << Black << 16 << false << false << 0 << "" << true << true;
    QTest::newRow("AufgabeL") << Navy << Yellow << 16 << true << false << centre
                              << QString::fromStdString(window::BannerText(drill::German())) << true
                              << true;
    QTest::newRow("EingabeL") << Green << Black << 16 << false << false << centre
                              << "Gib bitte dein Ergebnis ins weiße Fenster ein:" << false << true;
    QTest::newRow("TypL") << White << Red << 16 << true << false << centre << "" << false << true;
    QTest::newRow("KorrekturL") << White << Red << 16 << true << false << centre << "" << false
                                << true;
    QTest::newRow("HintL") << Green << Black << 16 << false << false << centre
                           << QString::fromStdString(drill::test::StartHint) << true << true;
    QTest::newRow("FormelL") << ButtonFace() << Black << 16 << false << false << centre << ""
                             << false << true;
    QTest::newRow("LoesungE") << WindowWhite() << Black << 16 << false << false << 0 << "" << true
                              << true;
    QTest::newRow("DokuM") << WindowWhite() << Blue << 16 << false << false << 0 << "" << false
                           << true;
    QTest::newRow("WidmungM") << Fuchsia << Purple << 19 << false << true << 0 << "" << false
                              << true;
    QTest::newRow("SchlussP") << Red << Yellow << 32 << true << false << 0 << "" << false << true;
    QTest::newRow("SchlussxL")
        << Red << Yellow << 32 << true << false << centre
        << "Herzlichen Glückwunsch! Ich kann nicht mehr! Das Spiel ist zu Ende!" << true << true;
    QTest::newRow("newB") << ButtonFace() << Black << 16 << false << false << 0 << "neue Aufgabe"
                          << true << true;
    // The one row that expects a disabled element. The Tab test relies on the same rule: CheckB
    // has to be usable once newB has been clicked.
    QTest::newRow("CheckB") << ButtonFace() << Black << 16 << false << false << 0 << "Check" << true
                            << false;
    QTest::newRow("EndeB") << ButtonFace() << Black << 16 << false << false << 0 << "Ende" << true
                           << true;
    QTest::newRow("HilfeB") << ButtonFace() << Black << 16 << false << false << 0 << "Hilfetext"
                            << true << true;
}

void LayoutTest::elementLooksAsDesigned() {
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
    // Has to stay ahead of Show(), since the first activation may change texts. The visibility
    // further down is the opposite case and holds only once the window has been activated.
    QCOMPARE(TextOf(*widget), text);
    QVERIFY(fixture.Show());

    QCOMPARE(BackgroundOf(*widget), background);
    QCOMPARE(ForegroundOf(*widget), foreground);
    // The final panel's own font shows nowhere, but it is the one designed.
    QCOMPARE(widget->font().family(), name == "SchlussP" ? QStringLiteral("English111 Vivace BT")
                                                         : QStringLiteral("Times New Roman"));
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->font().italic(), italic);
    // isHidden() asks about the widget's own state, isVisible() would include its ancestors.
    // SchlussxL is therefore expected as visible although SchlussP, which holds it, is hidden.
    QCOMPARE(!widget->isHidden(), visible);
    QCOMPARE(widget->isEnabled(), enabled);

    // The order of the branches matters, because QLabel and QTextEdit both derive from QFrame.
    // Labels have to be caught before the frame branch, and memos are excluded there explicitly;
    // otherwise they would be held to the bevel of the panels.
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
        // The bevel test and the inside-the-parent test build on these values: a raised panel
        // paints its top and left edges light, and a line width of 1 sets how far its contents are
        // moved in.
        QCOMPARE(frame->frameShape(), QFrame::Panel);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
        QCOMPARE(frame->lineWidth(), 1);
    }
}

void LayoutTest::tabVisitsTheShownControlsInDesignedOrder_data() {
    QTest::addColumn<int>("shown");  // an element shown besides; TalmF for none
    QTest::addColumn<bool>("taskSet");
    QTest::newRow("before the first task") << int(Element::TalmF) << false;
    QTest::newRow("during a task") << int(Element::TalmF) << true;
    QTest::newRow("help shown") << int(Element::DokuM) << false;
    QTest::newRow("dedication shown") << int(Element::WidmungM) << false;
    QTest::newRow("game over") << int(Element::Ende2B) << true;
}

// Forwards and back, only through what can be used, and round again.
void LayoutTest::tabVisitsTheShownControlsInDesignedOrder() {
    QFETCH(int, shown);
    QFETCH(bool, taskSet);

    FormFixture fixture;
    QVERIFY(fixture.Show());
    window::TTalmF& form = fixture.Form();
    // Clicking newB starts a task through the interface, so the buttons get the enabled states of
    // a running game and not ones set by the test.
    if (taskSet) fixture.Click(Element::newB);
    if (Element(shown) != Element::TalmF) form.Elements().SetVisible(Element(shown), true);

    // The expected list is the designed order reduced to what can take the focus now, so the same
    // code serves every row. Hidden or disabled controls have to be skipped by Tab.
    QStringList usable;
    for (const QString& name : TabOrder) {
        const QWidget* control = form.findChild<QWidget*>(name);
        QVERIFY2(control, qPrintable(name));
        if (control->isVisible() && control->isEnabled()) usable << name;
    }
    // Guards against an empty or meaningless list: the answer box has to be usable in each of
    // these states, and so does the button that moves the game on, CheckB during a task and newB
    // before it.
    QVERIFY(usable.contains(QStringLiteral("LoesungE")));
    QVERIFY(usable.contains(QString::fromLatin1(taskSet ? "CheckB" : "newB")));

    // Sets the focus directly, so the walk starts from a known control whatever had the focus
    // after the window was shown.
    form.findChild<QWidget*>(usable.first())->setFocus();
    QStringList forwards{usable.first()};
    // As many presses as there are controls lead back to the start, so three controls give four
    // names. Ending on the first one again proves that the round closes without a stop at
    // something unlisted.
    for (qsizetype i = 0; i < usable.size(); ++i) {
        fixture.Press(Qt::Key_Tab);
        forwards << fixture.FocusWidget()->objectName();
    }
    QCOMPARE(forwards, usable + QStringList{usable.first()});

    // Names are put in front, so the backward walk reads forwards and can be compared with the
    // same list. With A, B, C the focus goes A, C, B, A, and the list grows to A, B, C, A.
    QStringList backwards{usable.first()};
    for (qsizetype i = 0; i < usable.size(); ++i) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
        fixture.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        backwards.prepend(fixture.FocusWidget()->objectName());
    }
    QCOMPARE(backwards, usable + QStringList{usable.first()});
}

void LayoutTest::screenReaderMeetsTheWindowInReadingOrder() {
    FormFixture fixture;
    QVERIFY(fixture.Show());
    QStringList walked;
    AppendReadingOrder(QAccessible::queryAccessibleInterface(&fixture.Form()), walked);
    // Names outside ReadingOrder, such as panels and tiles, are dropped and may come anywhere. A
    // listed name that is missing, doubled or out of turn makes the comparison fail.
    QStringList met;
    for (const QString& name : walked) {
        if (ReadingOrder.contains(name)) met << name;
    }
    QCOMPARE(met, ReadingOrder);
}

void LayoutTest::overlapsStackAsDesigned_data() {
    // An element, a point in it, and the widget that lies topmost there.
    QTest::addColumn<int>("element");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("topmost");
    QTest::addColumn<bool>("showHelp");

    // Points are in the coordinates of the element named in the row, not in those of the window.
    const auto row = [](const char* tag, Element element, QPoint point, const char* topmost,
                        bool showHelp = false) {
        QTest::newRow(tag) << int(element) << point << QString::fromLatin1(topmost) << showHelp;
    };
    // titelL lies at (120, 16), so this point is (270, 21) in ArbeitsP, inside the band's rows 8
    // to 26. In the next row y is 16 + 30 = 46, which is below the band.
    row("subtitle band of the title belongs to ZusatzTitelL", Element::titelL, {150, 5},
        "ZusatzTitelL");
    row("title below the band is titelL", Element::titelL, {150, 30}, "titelL");
    // In AufgabenP this is (216, 187), within the rows 176 to 194 that FormelL would take if it
    // were shown.
    row("hidden FormelL leaves HintL whole", Element::HintL, {200, 35}, "HintL");
    row("answer box lies over nothing", Element::LoesungE, {10, 10}, "LoesungE");
    // The expected name stays empty because the test looks for DokuM whenever the help is shown.
    // The point is (240, 140) in ArbeitsP, well inside the memo.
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
    // Ende2B starts hidden, and a tile found above a hidden button would say nothing about their
    // stacking.
    fixture.Form().Elements().SetVisible(Element::Ende2B, true);
    if (showHelp) fixture.Form().Elements().SetVisible(Element::DokuM, true);
    QWidget* found = TopmostAt(fixture.Form(), *fixture.Get(Element(element)), point);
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
    // Show() is left out on purpose here; grab() renders the panel without the window being on the
    // screen.
    QWidget* panel = fixture.Get(Element(element));
    const QImage image = panel->grab().toImage();
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // Samples the middle of each edge and keeps away from the corners, where light and dark lines
    // meet. The last sample, at (2, 2), is past the border of 1 pixel and still clear of children:
    // the nearest, jpg in GrafikP, begins at (4, 3).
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
    // The window has to start at least as large as the client area, so that nothing needs
    // scrolling at first.
    QVERIFY(form.width() >= ClientArea.width() && form.height() >= ClientArea.height());
    // GrafikP begins at (7, 6), so (3, 3) lies in the margin, where the window's own colour shows.
    QCOMPARE(form.grab().toImage().pixelColor(3, 3), Navy);
    form.Elements().SetColour(Element::TalmF, drill::Colour::Red);
    QCOMPARE(form.grab().toImage().pixelColor(3, 3), Red);
    // The work panel keeps its own colour.
    QCOMPARE(BackgroundOf(*fixture.Get(Element::ArbeitsP)), Navy);
}

void LayoutTest::labelsWrapOnlyWhereDesignedAndBreakAtCarriageReturn() {
    FormFixture fixture;
    QVERIFY(fixture.Show());
    // Collects every label that wraps, so one that wraps without being listed fails as surely as a
    // listed one that does not. The list is sorted because the order of findChildren() is not what
    // is tested.
    QStringList wrapping;
    for (QLabel* label : fixture.Form().findChildren<QLabel*>()) {
        if (label->wordWrap()) wrapping << label->objectName();
    }
    wrapping.sort();
    QCOMPARE(wrapping, (QStringList{"AufgabeL", "HintL", "SchlussxL"}));

    window::TTalmF& form = fixture.Form();
    // A carriage return is the line break in the texts of the game. The label has to show it as
    // '\n', while Text() has to give back the string exactly as it was set, '\r' included. The
    // bytes C2 B7 are the UTF-8 form of the middle dot.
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
    // indexOf() gives -1 for a missing heading. The two comparisons that follow then stop the test
    // before the lines in between are read.
    const qsizetype history = lines.indexOf(QStringLiteral("4. HISTORY"));
    const qsizetype leave = lines.indexOf(QStringLiteral("5. DOKU-TEXT verlassen:"));
    QCOMPARE(history, 73);
    QCOMPARE(leave - history - 1, 27);
    // One empty line, groups of 3, 5, 2, 7 and 3 lines between single empty
    // lines, two empty lines.
    QString shape;
    // Reduces the section to one character per line, '-' for empty and 'x' for text, so its layout
    // is checked without its wording. The expected string has 1 + 3 + 1 + 5 + 1 + 2 + 1 + 7 + 1 +
    // 3 + 2 = 27 characters, the distance checked before.
    for (qsizetype i = history + 1; i < leave; ++i) shape += lines[i].isEmpty() ? '-' : 'x';
    QCOMPARE(shape, QStringLiteral("-xxx-xxxxx-xx-xxxxxxx-xxx--"));
    // Takes everything from the heading to the end, so additional lines after the closing wish
    // would fail too. The last empty entry stems from the line break that ends the text.
    const QStringList ending = lines.mid(leave);
    QCOMPARE(ending, (QStringList{"5. DOKU-TEXT verlassen:", "",
                                  "Um diesen Doku-Text zu verlassen, klickt man einfach in sein "
                                  "Fenster.",
                                  "", "", "Und jetzt wünsche ich viel Spaß und viel Erfolg!", ""}));
}

void LayoutTest::helpTextNamesTheRatesTheLevelAsks_data() {
    QTest::addColumn<int>("level");
    // The number of levels follows from the table, so a level added there is tested without a
    // change here, and fails until the help has a line for it.
    for (int level = 1; level <= static_cast<int>(drill::PercentTable.size()) / 6; ++level) {
        QTest::addRow("level %d", level) << level;
    }
}

// The help tells the pupil which rates each level adds; they must be the ones
// the game asks.
void LayoutTest::helpTextNamesTheRatesTheLevelAsks() {
    QFETCH(int, level);
    // Numbers below 10 get a second blank, as the help aligns them to two places: "Level  6 :".
    // The closing " :" makes sure the whole number is matched.
    const std::string prefix = (level < 10 ? "Level  " : "Level ") + std::to_string(level) + " :";
    std::vector<std::string_view> lines;
    for (const std::string_view line : window::HelpLines()) {
        if (line.starts_with(prefix)) lines.push_back(line);
    }
    // Exactly one line per level: none would leave front() without an element, and a second could
    // contradict the first.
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
    // Two lines of heading, an empty one, six of names, an empty one and the closing line: 2 + 1 +
    // 6 + 1 + 1 = 11. Checked first, since the lines are then accessed by index.
    QCOMPARE(lines.size(), 11);
    QVERIFY(!lines[0].isEmpty() && !lines[1].isEmpty() && lines[2].isEmpty());
    for (int i = 3; i < 9; ++i) QVERIFY2(lines[i].contains(" * "), qPrintable(lines[i]));
    QVERIFY(lines[9].isEmpty());
    QCOMPARE(lines[10], QStringLiteral("(Dieses Fenster verschwindet, indem man es anklickt.)"));
    // Alignment belongs to each paragraph and not to the document, so every block is asked. The
    // mask drops the vertical flags from the comparison.
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    // Without a scroll bar, the closing line must fit in the box.
    memo->show();
    QVERIFY(memo->document()->size().height() <= memo->viewport()->height());
}

void LayoutTest::shownAddressesAreUnderExampleOrg() {
    // Reads the texts from their source, without a window, as the addresses do not depend on how
    // they are displayed.
    const QString all = QString::fromStdString(window::HelpText(drill::German())) +
                        QString::fromStdString(window::BannerText(drill::German()));
    const QRegularExpression address(QStringLiteral(R"((?:www\.|@)([A-Za-z0-9.-]+))"));
    int count = 0;
    for (const auto& match : address.globalMatch(all)) {
        ++count;
        QVERIFY2(match.captured(1).startsWith(QStringLiteral("example.org")),
                 qPrintable(match.captured(0)));
    }
    // Without a minimum, the test would pass on texts in which the pattern finds nothing.
    QVERIFY(count >= 2);
}

void LayoutTest::smallWindowScrollsAndMovesNothing() {
    FormFixture fixture;
    QVERIFY(fixture.Show());
    window::TTalmF& form = fixture.Form();
    // The memos are not found by this search: QTextEdit derives from QAbstractScrollArea, not from
    // QScrollArea.
    auto* scrollArea = form.findChild<QScrollArea*>();
    QVERIFY(scrollArea);
    QWidget* grafik = fixture.Get(Element::GrafikP);
    const Place& designed = DesignedPlace("GrafikP");

    // Smaller than the 975 x 672 client area in both directions, so both scroll bars need a range.
    // The resize takes effect through the event loop, hence the waiting check.
    form.resize(500, 300);
    QTRY_VERIFY(scrollArea->horizontalScrollBar()->maximum() > 0);
    QVERIFY(scrollArea->verticalScrollBar()->maximum() > 0);
    // This geometry is relative to the scrolled content, so it has to stay as designed. The
    // content keeps its full size too and does not shrink with the window.
    QCOMPARE(grafik->geometry(), QRect(designed.Position, designed.Size));
    QCOMPARE(scrollArea->widget()->size(), ClientArea);

    scrollArea->verticalScrollBar()->setValue(100);
    // Scrolling moves the content as a whole: the panel's top goes from 6 to 6 - 100 = -94 in the
    // window.
    QCOMPARE(grafik->mapTo(&form, QPoint(0, 0)).y(), designed.Position.y() - 100);

    // Larger than the client area, so the scroll range falls to 0 and the offset of 100 has to
    // vanish with it. The panel being back at (7, 6) also shows that the content stays at the top
    // left and is not centred in the extra space.
    form.resize(1200, 900);
    QTRY_COMPARE(scrollArea->verticalScrollBar()->maximum(), 0);
    QCOMPARE(grafik->mapTo(&form, QPoint(0, 0)), designed.Position);
    QCOMPARE(grafik->size(), designed.Size);
}

// Supplies main() with a QApplication, which the widgets need. The include after it brings in
// moc's output, required here because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
