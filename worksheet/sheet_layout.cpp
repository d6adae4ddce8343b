/*
 * Turns a finished Sheet into pages of placed texts and lines, measured for one paint device but
 * not painted here. LayOutSheet sends the head, the tasks and, if ordered, the solutions through
 * one PageFlow, which keeps the current height on the page and starts new pages. Each block is
 * measured first, then reserved with Take(), then placed with Put() and Rule(), which write to the
 * last page; this order must be kept, because Take() may change which page is last. Footers come
 * at the end, when the number of pages is known.
 */
#include "worksheet/sheet_layout.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QStringList>

#include "drill/mistake_words.h"
#include "language/translated.h"
#include "product/facts.h"
#include "worksheet/words.h"

namespace worksheet {
namespace {

// Lengths are given in millimetres and fonts in points; both become pixels through the device's
// resolution, so the layout holds its size on paper on any printer.
constexpr qreal MillimetresPerInch = 25.4;

// Sizes in millimetres.
constexpr qreal FooterBand = 10;    // kept free for the footer at the page's foot
// Tasks and solutions share this column, so their texts begin at the same distance from the left
// edge.
constexpr qreal NumberColumn = 10;  // "12." before each task and solution
constexpr qreal RoomToWork = 20;    // below each question
constexpr qreal AnswerLine = 55;
constexpr qreal UnitColumn = 10;  // "SFr" after the answer line
constexpr qreal TaskGap = 5;
constexpr qreal SolutionGap = 3;

// The size is in points, so its height in pixels is known only together with a device. PageFlow
// therefore passes the device to every font measurement.
QFont SheetFont(const char* family, qreal points, bool bold = false) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Liberation has every character the tasks use (ä ö ü ß ² ³ €) and is what the
// game's window shows, so the sheet reads like the game.
struct Fonts {
    QFont title = SheetFont("Liberation Sans", 18, true);
    QFont heading = SheetFont("Liberation Sans", 16, true);
    QFont info = SheetFont("Liberation Sans", 10);
    QFont field = SheetFont("Liberation Sans", 11);
    QFont number = SheetFont("Liberation Sans", 12, true);
    QFont task = SheetFont("Liberation Serif", 12);
    QFont result = SheetFont("Liberation Serif", 12, true);
    QFont formula = SheetFont("Liberation Serif", 10.5);
    QFont footer = SheetFont("Liberation Sans", 8);
};

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Fills pages from the top down, a block at a time, and starts a new page for a
// block that would run into the footer.
class PageFlow {
public:
    // Initialising bottom_ calls Mm(), which reads device_, so device_ must stay declared before
    // bottom_. The device is held by reference and has to outlive the flow.
    explicit PageFlow(const QPaintDevice& device)
        : device_(device), bottom_(device.height() - Mm(FooterBand)) {
        // There is a page from the start, as Put() and Rule() write to pages_.back().
        pages_.emplace_back();
    }

    qreal Mm(qreal millimetres) const {
        // At 1200 dots per inch, 10 mm become 10 * 1200 / 25.4, about 472 pixels.
        return millimetres * device_.logicalDpiY() / MillimetresPerInch;
    }
    qreal Width() const { return device_.width(); }

    qreal Height(const QFont& font, qreal width, const QString& text) const {
        // The text is wrapped at `width`, so the result grows with the number of lines. Drawing
        // must use the same font and width, or the reserved height no longer matches.
        return QFontMetricsF(font, &device_)
            .boundingRect(QRectF(0, 0, width, bottom_), Qt::TextWordWrap, text)
            .height();
    }
    qreal Advance(const QFont& font, const QString& text) const {
        return QFontMetricsF(font, &device_).horizontalAdvance(text);
    }
    qreal Ascent(const QFont& font) const { return QFontMetricsF(font, &device_).ascent(); }

    // The top of a block of `height`, which then counts as used.
    qreal Take(qreal height) {
        // A block on a fresh page stays there even if it is taller than the page; breaking would
        // just leave an empty page before it. With bottom_ at 2700, a block of 300 at y_ = 2500
        // would end at 2800, so it moves to the top of a new page and y_ becomes 300. Plain gaps
        // are taken the same way and can also cause the break.
        if (y_ > 0 && y_ + height > bottom_) {
            NewPage();
        }
        const qreal top = y_;
        y_ += height;
        return top;
    }

    void NewPage() {
        pages_.emplace_back();
        y_ = 0;
    }

    void Put(const QRectF& box, const QString& text, const QFont& font, int flags,
             bool faint = false) {
        // Goes to the newest page, so a block's texts and lines must be placed before the next
        // Take().
        pages_.back().Texts.push_back({box, text, font, flags, faint});
    }
    void Rule(const QLineF& line) { pages_.back().Lines.push_back(line); }

    // A line of text across the page, wrapped where it must.
    void PutLine(const QString& text, const QFont& font) {
        const qreal height = Height(font, Width(), text);
        // Take() runs while the arguments are evaluated, before Put() looks for the last page, so
        // a line that causes a page break lands on the new page.
        Put(QRectF(0, Take(height), Width(), height), text, font, Qt::TextWordWrap);
    }

    // Open to change, so that the footers can reach earlier pages and the finished pages can be
    // moved out.
    std::vector<Page>& Pages() { return pages_; }
    qreal PageHeight() const { return device_.height(); }

private:
    const QPaintDevice& device_;
    qreal bottom_;
    qreal y_ = 0;
    std::vector<Page> pages_;
};

QString KindsAsked(const drill::SheetRequest& request) {
    QStringList names;
    // Walks AllKinds and not the request, so the names come in one fixed order, and a kind the
    // request lists twice is named once.
    for (const drill::ProblemKind kind : drill::AllKinds) {
        if (std::find(request.Kinds.begin(), request.Kinds.end(), kind) != request.Kinds.end()) {
            names << Text(drill::QuantityName(kind, language::Translated()));
        }
    }
    return names.join(QStringLiteral(", "));
}

QString SheetInfo(const Sheet& sheet) {
    const drill::SheetRequest& request = sheet.Order.Request;
    // %n is filled with the count and also selects the singular or plural form in the translation.
    const QString tasks = Words::tr("%n Aufgaben", nullptr, request.Count);
    // The three values are filled in by a single arg() call, so a percent sign followed by a digit
    // in one of them is not taken for a placeholder.
    return Words::tr("Spielstärke %1 · %2 · gesucht: %3")
        .arg(QString::number(request.Level), tasks, KindsAsked(request));
}

// A label and the line to write on, `width` wide from `left`.
void PutField(PageFlow& flow, const Fonts& fonts, const QString& label, qreal left, qreal width,
              qreal top, qreal height) {
    // The writing line starts 1.5 mm after the label, so a longer translated label shortens the
    // line and the field keeps its `width`.
    const qreal labelWidth = flow.Advance(fonts.field, label) + flow.Mm(1.5);
    flow.Put(QRectF(left, top, labelWidth, height), label, fonts.field,
             Qt::AlignLeft | Qt::AlignTop);
    // The line lies 0.8 mm below the baseline of the label, not below its box, so handwriting
    // stands level with the print.
    const qreal base = top + flow.Ascent(fonts.field) + flow.Mm(0.8);
    flow.Rule(QLineF(left + labelWidth, base, left + width, base));
}

QString SheetTitle(const Sheet& sheet) {
    if (!sheet.Order.Practice) return Words::tr("Prozentrechnung – Arbeitsblatt");
    return Words::tr("Prozentrechnung – Übungsblatt für %1").arg(Text(sheet.Order.Practice->For));
}

// What the practice sheet trains, why it is an ordinary one if it is, and the
// tips the pupil's own view gives against the mistakes it aims at.
void LayOutPractice(PageFlow& flow, const Fonts& fonts, const PracticePlan& plan) {
    // These lines are taken one at a time, so a long list of tips can run on to the next page
    // between two of them.
    flow.PutLine(Words::tr("Übt: %1").arg(Text(plan.Trains)), fonts.field);
    if (!plan.Note.empty()) flow.PutLine(Text(plan.Note), fonts.info);
    for (const drill::Mistake mistake : plan.Tips)
        flow.PutLine(Words::tr("Tipp zu „%1“: %2")
                         .arg(Text(drill::MistakeName(mistake, language::Translated())),
                              Text(drill::MistakeAdvice(mistake, language::Translated()))),
                     fonts.info);
    flow.Take(flow.Mm(2));
}

void LayOutHead(PageFlow& flow, const Fonts& fonts, const Sheet& sheet) {
    flow.PutLine(SheetTitle(sheet), fonts.title);
    flow.Take(flow.Mm(6));
    const QString name = Words::tr("Name:");
    const qreal fieldHeight = flow.Height(fonts.field, flow.Width(), name);
    // The three fields stand side by side, so their height is taken once and all get the same top.
    const qreal top = flow.Take(fieldHeight);
    const qreal gap = flow.Mm(6);
    // What remains after two gaps is shared 50, 20 and 30 percent. On 180 mm with gaps of 6 mm
    // that is 168 mm: the name runs from 0 to 84, the class from 90 to 123.6 and the date from
    // 129.6 to 180, flush with the right edge.
    const qreal width = flow.Width() - 2 * gap;
    PutField(flow, fonts, name, 0, 0.5 * width, top, fieldHeight);
    PutField(flow, fonts, Words::tr("Klasse:"), 0.5 * width + gap, 0.2 * width, top, fieldHeight);
    PutField(flow, fonts, Words::tr("Datum:"), 0.7 * width + 2 * gap, 0.3 * width, top,
             fieldHeight);
    flow.Take(flow.Mm(6));
    flow.PutLine(SheetInfo(sheet), fonts.info);
    if (sheet.Order.Practice) LayOutPractice(flow, fonts, *sheet.Order.Practice);
    flow.PutLine(Words::tr("Schreib jedes Ergebnis mit seiner Einheit (Maß oder Währung) "
                           "oder mit % auf die Linie, einen Bruch als gemischte Zahl oder "
                           "als Dezimalzahl: 3 1/4 oder 3,25. Für Nebenrechnungen ist unter "
                           "jeder Aufgabe Platz."),
                 fonts.info);
    // The rule runs through the middle of the 4 mm taken for it.
    const qreal rule = flow.Take(flow.Mm(4)) + flow.Mm(2);
    flow.Rule(QLineF(0, rule, flow.Width(), rule));
    flow.Take(flow.Mm(3));
}

void LayOutTask(PageFlow& flow, const Fonts& fonts, int number, const drill::SheetTask& task) {
    const qreal numberWidth = flow.Mm(NumberColumn);
    const qreal textWidth = flow.Width() - numberWidth;
    const QString question = Text(drill::Question(task.Task, language::Translated()));
    // Measured with the width left beside the number column, the same width the question is drawn
    // in below.
    const qreal questionHeight = flow.Height(fonts.task, textWidth, question);
    const QString label = Words::tr("Antwort:");
    const qreal answerHeight = flow.Height(fonts.task, flow.Width(), label);
    // Question, working room, answer line and gap are taken as one block, which keeps a task whole
    // on one page. The gap counts too, so a task that would fit without it still moves on.
    const qreal top =
        flow.Take(questionHeight + flow.Mm(RoomToWork) + answerHeight + flow.Mm(TaskGap));
    flow.Put(QRectF(0, top, numberWidth, questionHeight), QStringLiteral("%1.").arg(number),
             fonts.number, Qt::AlignLeft | Qt::AlignTop);
    flow.Put(QRectF(numberWidth, top, textWidth, questionHeight), question, fonts.task,
             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);

    // The answer line ends in the unit the answer must carry; the lines of all
    // tasks end at one place, whatever the unit.
    const qreal answerTop = top + questionHeight + flow.Mm(RoomToWork);
    // The places are worked out from the right edge leftwards. On 180 mm the unit starts at 170,
    // the line runs from 113.5 to 168.5 and the label ends at 111.5, so the label's length shifts
    // its own start and not the line.
    const qreal unitLeft = flow.Width() - flow.Mm(UnitColumn);
    const qreal lineEnd = unitLeft - flow.Mm(1.5);
    const qreal lineStart = lineEnd - flow.Mm(AnswerLine);
    flow.Put(QRectF(unitLeft, answerTop, flow.Mm(UnitColumn), answerHeight), Text(task.Answer.Unit),
             fonts.task, Qt::AlignLeft | Qt::AlignTop);
    const qreal labelWidth = flow.Advance(fonts.task, label);
    flow.Put(QRectF(lineStart - labelWidth - flow.Mm(2), answerTop, labelWidth, answerHeight),
             label, fonts.task, Qt::AlignLeft | Qt::AlignTop);
    const qreal base = answerTop + flow.Ascent(fonts.task) + flow.Mm(0.8);
    flow.Rule(QLineF(lineStart, base, lineEnd, base));
}

void LayOutSolution(PageFlow& flow, const Fonts& fonts, int number, const drill::SheetTask& task) {
    const qreal numberWidth = flow.Mm(NumberColumn);
    const qreal textWidth = flow.Width() - numberWidth;
    // The solution is worked out here from the task itself; its wording follows the language in
    // use.
    const drill::Solution answer = drill::Solve(task.Task, language::Translated());
    const QString asked = Text(answer.AskedQuantity);
    const QString correction = Text(answer.Correction);
    const QString formula = Text(answer.Formula);
    const qreal rowHeight = flow.Height(fonts.result, textWidth, asked + correction);
    const qreal formulaHeight = flow.Height(fonts.formula, textWidth, formula);
    // Result and formula are taken together, so a page break cannot separate them.
    const qreal top = flow.Take(rowHeight + formulaHeight + flow.Mm(SolutionGap));
    flow.Put(QRectF(0, top, numberWidth, rowHeight), QStringLiteral("%1.").arg(number),
             fonts.number, Qt::AlignLeft | Qt::AlignTop);
    // The result follows 3 mm after the asked quantity, so results start at different places from
    // row to row.
    const qreal askedWidth = flow.Advance(fonts.task, asked) + flow.Mm(3);
    flow.Put(QRectF(numberWidth, top, askedWidth, rowHeight), asked, fonts.task,
             Qt::AlignLeft | Qt::AlignTop);
    flow.Put(QRectF(numberWidth + askedWidth, top, textWidth - askedWidth, rowHeight), correction,
             fonts.result, Qt::AlignLeft | Qt::AlignTop);
    flow.Put(QRectF(numberWidth, top + rowHeight, textWidth, formulaHeight), formula, fonts.formula,
             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
}

// The sheet's number, by which the same sheet can be made again, and the page.
void PutFooters(PageFlow& flow, const Fonts& fonts, const Sheet& sheet) {
    const qreal height = flow.Height(fonts.footer, flow.Width(), Words::tr("Seite %1 von %2"));
    // The box stands on the lower edge of the page, inside the band that PageFlow keeps out of
    // bottom_, so footers need no Take().
    const QRectF box(0, flow.PageHeight() - height, flow.Width(), height);
    const QString origin =
        Words::tr("Arbeitsblatt Nr. %1 · %2")
            .arg(QString::number(sheet.Order.Seed), QStringLiteral(PRODUCT_NAME));
    std::vector<Page>& pages = flow.Pages();
    const auto count = static_cast<int>(pages.size());
    for (int index = 0; index < count; ++index) {
        // Written into each page directly, because Put() reaches just the last one. Both texts
        // share one box, one aligned left and the other right; with three pages the first reads 1
        // of 3.
        Page& page = pages[static_cast<size_t>(index)];
        page.Texts.push_back({box, origin, fonts.footer, Qt::AlignLeft | Qt::AlignBottom, true});
        page.Texts.push_back(
            {box,
             Words::tr("Seite %1 von %2").arg(QString::number(index + 1), QString::number(count)),
             fonts.footer, Qt::AlignRight | Qt::AlignBottom, true});
    }
}

}  // namespace

std::vector<Page> LayOutSheet(const Sheet& sheet, const QPaintDevice& device) {
    const Fonts fonts;
    PageFlow flow(device);
    LayOutHead(flow, fonts, sheet);
    int number = 0;
    for (const drill::SheetTask& task : sheet.Tasks) {
        LayOutTask(flow, fonts, ++number, task);
    }
    if (sheet.Order.WithSolutions) {
        // A page of their own even if the tasks left room, so the solutions can be kept back when
        // the sheet is handed out.
        flow.NewPage();
        flow.PutLine(Words::tr("Lösungen"), fonts.heading);
        flow.PutLine(SheetInfo(sheet), fonts.info);
        flow.Take(flow.Mm(5));
        // Counting starts again and follows the same order of sheet.Tasks, so solution 7 belongs
        // to task 7.
        number = 0;
        for (const drill::SheetTask& task : sheet.Tasks) {
            LayOutSolution(flow, fonts, ++number, task);
        }
    }
    PutFooters(flow, fonts, sheet);
    // Pages() returns a reference, so without the move the whole vector would be copied. The flow
    // is not used after this.
    return std::move(flow.Pages());
}

}  // namespace worksheet
