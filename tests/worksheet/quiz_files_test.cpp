// talmiron --worksheet FILE.xml and FILE.gift as Moodle reads them: both files
// parsed back, the same questions in each, the sheet's own tasks, every right
// value right by the game's judge and every wrong one named as the game's
// diagnosis names it.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <variant>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include "drill/diagnosis.h"
#include "drill/judge.h"
#include "drill/mistake_words.h"
#include "drill/wrong_values.h"
#include "worksheet/sheet.h"

namespace {

// Both parsers fill this one form, so a plain == compares the two files. Value and Tolerance stay
// strings: "0.005" and "0.0050" would differ. Percent starts at -1, which is neither the 100 of
// the right answer nor the 0 of a wrong one.
struct ParsedAnswer {
    int Percent = -1;
    QString Value;
    QString Tolerance;
    QString Feedback;
    bool operator==(const ParsedAnswer&) const = default;
};

struct ParsedQuestion {
    QString Name;
    QString Text;
    QList<ParsedAnswer> Answers;
    bool operator==(const ParsedQuestion&) const = default;
};

// A default ParsedQuiz is also what both parsers return on failure. Two failed parses therefore
// compare equal, and a caller must look for questions before it compares.
struct ParsedQuiz {
    QString Category;
    QList<ParsedQuestion> Questions;
    bool operator==(const ParsedQuiz&) const = default;
};

// Expects the reader on a start element and leaves it on the matching end element, so the caller's
// own readNextStartElement loop can go on from there. Without a text child the result is empty.
QString TextInside(QXmlStreamReader& xml) {
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == QStringLiteral("text"))
            text = xml.readElementText();
        else
            xml.skipCurrentElement();
    }
    return text;
}

ParsedAnswer AnswerOfXml(QXmlStreamReader& xml) {
    ParsedAnswer answer;
    // Read before the loop, because the first readNextStartElement moves the reader off the answer
    // element and its attributes. A missing or non-integer fraction becomes 0.
    answer.Percent = xml.attributes().value(QStringLiteral("fraction")).toInt();
    while (xml.readNextStartElement()) {
        if (xml.name() == QStringLiteral("text"))
            answer.Value = xml.readElementText();
        else if (xml.name() == QStringLiteral("tolerance"))
            answer.Tolerance = xml.readElementText();
        else if (xml.name() == QStringLiteral("feedback"))
            answer.Feedback = TextInside(xml);
        else
            xml.skipCurrentElement();
    }
    return answer;
}

ParsedQuiz ParseXml(const QByteArray& bytes) {
    ParsedQuiz quiz;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QStringLiteral("quiz")) return {};
    while (xml.readNextStartElement()) {
        // Moodle XML carries the category as a question element of type "category". Its children
        // run through the same loop, which fills quiz.Category, but it is not counted as a
        // question below.
        const bool category =
            xml.attributes().value(QStringLiteral("type")) == QStringLiteral("category");
        ParsedQuestion question;
        while (xml.readNextStartElement()) {
            if (xml.name() == QStringLiteral("category"))
                quiz.Category = TextInside(xml);
            else if (xml.name() == QStringLiteral("name"))
                question.Name = TextInside(xml);
            else if (xml.name() == QStringLiteral("questiontext"))
                question.Text = TextInside(xml);
            else if (xml.name() == QStringLiteral("answer"))
                question.Answers << AnswerOfXml(xml);
            else
                xml.skipCurrentElement();
        }
        if (!category) quiz.Questions << question;
    }
    // readNextStartElement returns false at an error just as at an end element, so broken XML only
    // ends the loops early. This check keeps a half-read quiz from passing as a whole one.
    if (xml.hasError()) qWarning() << xml.errorString();
    return xml.hasError() ? ParsedQuiz{} : quiz;
}

// GIFT's escaped marks stand aside in the private use area while the marks
// that are left are read, as Moodle's own reader does.
constexpr char16_t Aside = 0xE000;

// Must run before any splitting, since an escaped '}' or '#' would otherwise look like GIFT's own.
// The escape \: (0x3A) becomes U+E03A, \n becomes a line break, and a lone backslash at the very
// end stays as it is.
QString SetAside(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            // Stepping i here consumes the escaped character too, so two backslashes make one
            // set-aside backslash and the character after them is read afresh.
            const QChar next = text[++i];
            out +=
                next == QLatin1Char('n') ? QChar(u'\n') : QChar(char16_t(Aside + next.unicode()));
        } else {
            out += text[i];
        }
    }
    return out;
}

// A text with its escaped marks back; a mark left unescaped would be read as
// GIFT's own, so the text does not come through.
QString Restored(QString text) {
    // Has to come before the marks are put back, because afterwards an escaped mark and a bare one
    // look the same. The returned message differs from the XML file's text, which makes the
    // comparison of the two quizzes fail.
    for (const QChar mark : QStringLiteral("~=#{}:"))
        if (text.contains(mark)) return QStringLiteral("unescaped '%1' in: %2").arg(mark, text);
    // Only U+E001 to U+E07F is moved back, the places SetAside gives to ASCII characters; U+E03A
    // becomes ':' again.
    for (QChar& c : text)
        if (c.unicode() > Aside && c.unicode() < Aside + 128)
            c = QChar(char16_t(c.unicode() - Aside));
    return text;
}

// Takes one trimmed line whose escapes are set aside. "=%100%12.5:0.005#Gut" gives Percent 100,
// Value "12.5", Tolerance "0.005" and Feedback "Gut".
ParsedAnswer AnswerOfGift(const QString& line) {
    ParsedAnswer answer;
    const qsizetype mark = line.indexOf(QLatin1Char('#'));
    answer.Feedback = Restored(line.mid(mark + 1).trimmed());
    // A '~' line is the answer for everything else. It gets the value "*" and tolerance "0" so
    // that it equals the XML file's last answer.
    if (line.startsWith(QLatin1Char('~'))) {
        answer.Percent = 0;
        answer.Value = QStringLiteral("*");
        answer.Tolerance = QStringLiteral("0");
        return answer;
    }
    const QStringList weighted =
        line.left(mark).split(QLatin1Char('%'));  // "=", N, value:tolerance
    // The empty answer keeps Percent at -1, so a malformed line cannot equal a proper answer from
    // the XML file.
    if (weighted.size() != 3 || weighted[0] != QStringLiteral("=")) return {};
    answer.Percent = weighted[1].toInt();
    answer.Value = weighted[2].section(QLatin1Char(':'), 0, 0);
    answer.Tolerance = weighted[2].section(QLatin1Char(':'), 1);
    return answer;
}

// Blocks are separated by one blank line. A block that is neither a category nor a full question,
// even an empty one, makes the whole result empty, so no question can drop out unnoticed.
ParsedQuiz ParseGift(const QString& text) {
    ParsedQuiz quiz;
    const QStringList blocks = SetAside(text).split(QStringLiteral("\n\n"));
    for (const QString& block : blocks) {
        if (block.startsWith(QStringLiteral("$CATEGORY: "))) {
            quiz.Category = block.mid(11).trimmed();
            continue;
        }
        // A question reads ::name::[plain]text{#answers}. The search starts at 2 to pass the
        // opening "::". Escaped marks are already set aside, so the marks found here are GIFT's
        // own.
        const qsizetype nameEnd = block.indexOf(QStringLiteral("::"), 2);
        const qsizetype open = block.indexOf(QStringLiteral("{#"));
        const qsizetype close = block.lastIndexOf(QLatin1Char('}'));
        const QString plain = QStringLiteral("[plain]");
        // The order of the tests covers marks that are not found: once nameEnd is known to be 0 or
        // more, an open of -1 is less than it, and a close of -1 is less than open.
        if (!block.startsWith(QStringLiteral("::")) || nameEnd < 0 || open < nameEnd ||
            close < open || block.mid(nameEnd + 2, plain.size()) != plain)
            return {};
        ParsedQuestion question;
        question.Name = Restored(block.mid(2, nameEnd - 2));
        const qsizetype textStart = nameEnd + 2 + plain.size();
        question.Text = Restored(block.mid(textStart, open - textStart));
        // Each answer stands on a line of its own between "{#" and the last '}'; the blank pieces
        // next to the braces are skipped.
        for (const QString& line : block.mid(open + 2, close - open - 2).split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty()) question.Answers << AnswerOfGift(line.trimmed());
        quiz.Questions << question;
    }
    return quiz;
}

// A decimal with a point as the answer it stands for, with the task's unit.
drill::Answer AnswerOf(const QString& decimal, const drill::Problem& task) {
    // "2.25" gives the digits "25" and the denominator 100; the common divisor 25 leaves 2 and
    // 1/4. "7" has no digits, so it becomes 7 and 0/1, and gcd(0, 1) = 1 keeps the division
    // defined.
    const QString digits = decimal.section(QLatin1Char('.'), 1);
    int64_t denominator = 1;
    for (qsizetype place = 0; place < digits.size(); ++place) denominator *= 10;
    const int64_t numerator = digits.isEmpty() ? 0 : digits.toLongLong();
    const int64_t common = std::gcd(numerator, denominator);
    drill::Answer answer;
    answer.Whole = decimal.section(QLatin1Char('.'), 0, 0).toInt();
    // The reduced fraction has to fit 16 bits, at most 65535. Up to four decimal places always do,
    // as the denominator is then at most 10000.
    answer.Num = static_cast<uint16_t>(numerator / common);
    answer.Den = static_cast<uint16_t>(denominator / common);
    answer.UnitPart = drill::TrimUnit(task.ExpectedUnit);
    return answer;
}

// Typed as a pupil types it where the reader takes it, else built.
drill::Answer Entered(const QString& decimal, const drill::Problem& task) {
    const auto read = drill::ReadAnswer(
        (decimal + QLatin1Char(' ') + QString::fromStdString(drill::TrimUnit(task.ExpectedUnit)))
            .toStdString());
    // When the reader refuses the text, the value is built directly, so the judge and the
    // diagnosis still get to see it.
    if (const auto* answer = std::get_if<drill::Answer>(&read)) return *answer;
    return AnswerOf(decimal, task);
}

// Cross products of 64-bit numbers need the wider type to stay exact. __extension__ keeps GCC and
// Clang from warning about __int128 in pedantic mode.
__extension__ using Wide = __int128;

// |decimal - value| <= 1/200, exactly.
bool WithinHalfAHundredth(const QString& decimal, const drill::ExactValue& value) {
    // The empty task only supplies a unit, which this comparison does not use.
    const drill::Answer answer = AnswerOf(decimal, {});
    const Wide numerator = Wide{answer.Whole} * answer.Den + answer.Num;
    // Both fractions are brought to a common denominator instead of being divided. For 33.33 and
    // 100/3 the difference is 3333*3 - 100*100 = -1, and 1*200 <= 100*3 holds; for 33.34 it is 2,
    // and 400 <= 300 fails. Both denominators must be positive.
    Wide difference = numerator * value.Denominator - Wide{value.Numerator} * answer.Den;
    if (difference < 0) difference = -difference;
    // The bound itself counts: 0.13 for 1/8 gives 4*200 <= 100*8, which holds with equality.
    return difference * 200 <= Wide{answer.Den} * value.Denominator;
}

// Rebuilds the expected German feedback from the game's own words and looks for it at the start,
// so more text may follow. No match gives nullopt, which fails the test.
std::optional<drill::Mistake> KindOfFeedback(const QString& feedback) {
    for (const drill::Mistake kind : drill::WrongAnswerKinds)
        if (feedback.startsWith(
                QString::fromUtf8(drill::MistakeExplanation(kind, drill::German())) +
                QStringLiteral(" Tipp: ") +
                QString::fromUtf8(drill::MistakeAdvice(kind, drill::German()))))
            return kind;
    return std::nullopt;
}

// Removes plain spaces only; line breaks and no-break spaces still count in the comparison.
QString Squeezed(QString text) { return text.remove(QLatin1Char(' ')); }

// Returns the bytes of the file the program wrote. A time-out, a non-zero exit status, any output
// on standard error or an unreadable file all give empty bytes, which both parsers turn into a
// quiz without questions.
QByteArray Written(const QString& path, const QStringList& options) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QTemporaryDir runtimeFolder;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TALMIRON_PROGRAM), QStringList{"--worksheet", path} + options);
    if (!process.waitForFinished(30000) || process.exitCode() != 0 ||
        !process.readAllStandardError().isEmpty())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

}  // namespace

class QuizFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds the rows by this name: the test slot's own with _data added. Renaming one
    // means renaming both.
    void bothFormatsAskTheSheetsTasksAsTheGameJudgesThem_data();
    void bothFormatsAskTheSheetsTasksAsTheGameJudgesThem();
};

// The values of a row are streamed in the order of the columns and must have exactly the column's
// type, hence 1u for uint.
void QuizFilesTest::bothFormatsAskTheSheetsTasksAsTheGameJudgesThem_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<uint>("seed");
    QTest::addRow("level 1, every kind") << 1 << "p,W,G" << 1u;
    QTest::addRow("level 3, rates") << 3 << "p" << 4711u;
    QTest::addRow("level 5, values and bases") << 5 << "W,G" << 7u;
    QTest::addRow("level 7, every kind") << 7 << "p,W,G" << 2024u;
    // 4294967295 is 2^32 - 1, a seed that a signed 32-bit number could not hold.
    QTest::addRow("level 8, bases, the last seed") << 8 << "G" << 4294967295u;
}

// The program writes both files from the same options, and MakeSheet draws the sheet in this
// process from the same request and seed. Index i therefore means the same task in all of them.
void QuizFilesTest::bothFormatsAskTheSheetsTasksAsTheGameJudgesThem() {
    QFETCH(int, level);
    QFETCH(QString, kinds);
    QFETCH(uint, seed);
    const QStringList options{"--level", QString::number(level), "--kinds", kinds, "--count", "60",
                              "--seed",  QString::number(seed)};
    const QTemporaryDir folder;
    const ParsedQuiz xml =
        ParseXml(Written(folder.filePath(QStringLiteral("Quiz 7b.xml")), options));
    const ParsedQuiz gift = ParseGift(
        QString::fromUtf8(Written(folder.filePath(QStringLiteral("Quiz 7b.gift")), options)));
    // Comes before the comparison, since two failed parses are equal. Once the quizzes are equal,
    // checking the XML one covers the GIFT one too.
    QVERIFY(!xml.Questions.isEmpty());
    QVERIFY(xml == gift);
    QCOMPARE(xml.Category,
             QStringLiteral("$course$/Prozentrechnung Stufe %1 (Seed %2)").arg(level).arg(seed));

    // Has to mirror the command line options above; another count, level, order of kinds or seed
    // could give other tasks. The kinds are cleared first so that only the row's remain.
    worksheet::SheetOrder order;
    order.Request.Level = level;
    order.Request.Count = 60;
    order.Request.Kinds.clear();
    for (const QString& kind : kinds.split(QLatin1Char(',')))
        order.Request.Kinds.push_back(*drill::KindNamed(kind.toStdString()));
    order.Seed = seed;
    const worksheet::Sheet sheet = worksheet::MakeSheet(order);
    // The loop indexes the sheet's tasks by the quiz's questions, so the sizes must agree first.
    QCOMPARE(xml.Questions.size(), qsizetype(sheet.Tasks.size()));
    for (qsizetype i = 0; i < xml.Questions.size(); ++i) {
        const ParsedQuestion& question = xml.Questions[i];
        const drill::Problem& task = sheet.Tasks[std::size_t(i)].Task;
        const drill::Solution& solution = sheet.Tasks[std::size_t(i)].Answer;
        const QString where = question.Name + QStringLiteral(": ") + question.Text;
        QCOMPARE(question.Name, QStringLiteral("Aufgabe %1").arg(i + 1, 2, 10, QLatin1Char('0')));
        // Only the start has to match, because the quiz adds the line about the unit, and the
        // rounding where it applies, to the task's text.
        QVERIFY2(
            Squeezed(question.Text).startsWith(Squeezed(QString::fromStdString(task.QuestionText))),
            qPrintable(where));
        QVERIFY2(question.Text.contains(QStringLiteral("Antwort in ") +
                                        QString::fromStdString(solution.Unit)),
                 qPrintable(where));
        // The right answer and the one for everything else are the least a question has;
        // constFirst, constLast and the loop between them rely on it.
        QVERIFY2(question.Answers.size() >= 2, qPrintable(where));

        const ParsedAnswer& right = question.Answers.constFirst();
        QCOMPARE(right.Percent, 100);
        const drill::Quantity asked = drill::AskedQuantity(task);
        // Tolerance "0" marks a value written exactly, which the judge must accept as it stands.
        // Otherwise the value is rounded to two places, which moves it by at most 0.005, and the
        // question must tell the pupil so.
        if (right.Tolerance == QStringLiteral("0")) {
            const drill::Verdict verdict = drill::Judge(task, Entered(right.Value, task));
            QVERIFY2(!verdict.Error && verdict.Correct, qPrintable(where + " " + right.Value));
        } else {
            QCOMPARE(right.Tolerance, QStringLiteral("0.005"));
            QVERIFY2(question.Text.contains(QStringLiteral("auf zwei Nachkommastellen gerundet")),
                     qPrintable(where));
            QVERIFY2(WithinHalfAHundredth(right.Value, {asked.Numerator, asked.Denominator}),
                     qPrintable(where + " " + right.Value));
        }

        const std::vector<drill::NamedWrongValue> named = drill::DiagnosedWrongValues(task);
        // Leaves out the right answer at the front and "*" at the end; with just these two it does
        // not run at all.
        for (qsizetype a = 1; a + 1 < question.Answers.size(); ++a) {
            const ParsedAnswer& wrong = question.Answers[a];
            const QString what = where + " " + wrong.Value + ": " + wrong.Feedback;
            QCOMPARE(wrong.Percent, 0);
            const std::optional<drill::Mistake> kind = KindOfFeedback(wrong.Feedback);
            QVERIFY2(kind, qPrintable(what));
            if (wrong.Tolerance == QStringLiteral("0")) {
                QVERIFY2(drill::Diagnose(task, Entered(wrong.Value, task)) == *kind,
                         qPrintable(what));
            } else {
                QCOMPARE(wrong.Tolerance, QStringLiteral("0.005"));
                // A rounded value is held against the exact wrong values instead of being
                // diagnosed. Kind and distance must fit the same entry, since a near value of
                // another kind would not bear out the feedback.
                QVERIFY2(std::any_of(named.begin(), named.end(),
                                     [&](const drill::NamedWrongValue& n) {
                                         return n.Kind == *kind &&
                                                WithinHalfAHundredth(wrong.Value, n.Value);
                                     }),
                         qPrintable(what));
            }
        }
        const ParsedAnswer& anyOther = question.Answers.constLast();
        QCOMPARE(anyOther.Value, QStringLiteral("*"));
        QCOMPARE(anyOther.Percent, 0);
        QVERIFY2(anyOther.Feedback.contains(QString::fromStdString(solution.Correction)),
                 qPrintable(where));
    }
}

// Runs under QCoreApplication, so the test itself needs no display.
QTEST_GUILESS_MAIN(QuizFilesTest)
#include "quiz_files_test.moc"
