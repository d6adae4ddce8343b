#include "worksheet/quiz.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "drill/assignment.h"
#include "drill/mistake_words.h"
#include "drill/wrong_values.h"

namespace worksheet {
namespace {

__extension__ using Wide = __int128;

// A number as the quiz takes it: exactly where it is a finite decimal, else
// rounded to hundredths; with the values Moodle matches to it, Low to High.
struct QuizNumber {
    std::string Text;
    std::string Tolerance;
    drill::ExactValue Low;
    drill::ExactValue High;
};

bool NotAbove(const drill::ExactValue& a, const drill::ExactValue& b) {
    return Wide{a.Numerator} * b.Denominator <= Wide{b.Numerator} * a.Denominator;
}

bool Overlap(const QuizNumber& a, const QuizNumber& b) {
    return NotAbove(a.Low, b.High) && NotAbove(b.Low, a.High);
}

// The places after the point a finite decimal needs; none when it has no end.
std::optional<int> DecimalPlaces(int64_t denominator) {
    int twos = 0;
    int fives = 0;
    for (; denominator % 2 == 0; denominator /= 2) ++twos;
    for (; denominator % 5 == 0; denominator /= 5) ++fives;
    if (denominator != 1) return std::nullopt;
    return std::max(twos, fives);
}

// The digits of a positive value to `places` after the point, cut off there.
std::string Digits(const drill::ExactValue& value, int places) {
    std::string text = std::to_string(value.Numerator / value.Denominator);
    if (places > 0) text += '.';
    int64_t rest = value.Numerator % value.Denominator;
    for (int place = 0; place < places; ++place) {
        rest *= 10;
        text += static_cast<char>('0' + rest / value.Denominator);
        rest %= value.Denominator;
    }
    return text;
}

QuizNumber AsQuizNumber(const drill::ExactValue& value) {
    if (const auto places = DecimalPlaces(value.Denominator))
        return {Digits(value, *places), "0", value, value};
    // Half a hundredth rounds up.
    const int64_t hundredths = (value.Numerator * 200 / value.Denominator + 1) / 2;
    std::string text = Digits({hundredths, 100}, 2);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return {text, "0.005", {2 * hundredths - 1, 200}, {2 * hundredths + 1, 200}};
}

// The game pads its questions for its own screen: single blanks here, and
// none before the closing mark.
std::string Tidied(const std::string& text) {
    std::string tidy;
    for (const char c : text) {
        if (c == ' ' && (tidy.empty() || tidy.back() == ' ')) continue;
        tidy += c;
    }
    if (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
    if (tidy.size() >= 2 && tidy[tidy.size() - 2] == ' ' &&
        (tidy.back() == '?' || tidy.back() == ':'))
        tidy.erase(tidy.size() - 2, 1);
    return tidy;
}

// Two digits, so that a question bank lists them in order.
std::string QuestionName(std::size_t number, const drill::Language& language) {
    const std::string digits = std::to_string(number);
    return drill::Fill(language.Say("Quiz", "Aufgabe %1"),
                       {std::string(digits.size() < 2 ? 1 : 0, '0') + digits});
}

QuizQuestion QuestionOf(const drill::SheetTask& task, std::size_t number,
                        const drill::Language& language) {
    const QuizNumber right = AsQuizNumber(drill::Exactly(drill::AskedQuantity(task.Task)));
    const bool rounded = right.Tolerance != "0";
    const drill::Solution answer = drill::Solve(task.Task, language);
    QuizQuestion question;
    question.Name = QuestionName(number, language);
    question.Text = drill::Fill(
        rounded ? language.Say("Quiz", "%1 Antwort in %2, auf zwei Nachkommastellen gerundet.")
                : language.Say("Quiz", "%1 Antwort in %2."),
        {Tidied(drill::Question(task.Task, language)), answer.Unit});
    const std::string correction = drill::Fill(language.Say("Quiz", "Richtig ist %1: %2."),
                                               {answer.Correction, Tidied(answer.Formula)});
    question.Answers.push_back(
        {100, right.Text, right.Tolerance, language.Say("Quiz", "Richtig!")});
    std::vector<QuizNumber> taken{right};
    for (const drill::NamedWrongValue& wrong : drill::DiagnosedWrongValues(task.Task)) {
        const QuizNumber number = AsQuizNumber(wrong.Value);
        // Moodle takes the first answer that matches: a wrong value must not
        // catch what an answer before it means. No pupil means a value that
        // rounds to 0.
        const bool clashes =
            std::any_of(taken.begin(), taken.end(),
                        [&](const QuizNumber& earlier) { return Overlap(number, earlier); });
        if (clashes || number.Text == "0") continue;
        taken.push_back(number);
        question.Answers.push_back(
            {0, number.Text, number.Tolerance,
             drill::Fill(language.Say("Quiz", "%1 Tipp: %2 %3"),
                         {drill::MistakeExplanation(wrong.Kind, language),
                          drill::MistakeAdvice(wrong.Kind, language), correction})});
    }
    question.Answers.push_back({0, AnyOtherAnswer, "0", correction});
    return question;
}

// A login read from a file, or the words for the class, as part of a
// category's name: a slash would make a subcategory, and a line break or a
// control character would end or spoil the name. Its words stay as written.
std::string CategoryPart(const std::string& text) {
    std::string part;
    std::copy_if(text.begin(), text.end(), std::back_inserter(part), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte != 0x7f && c != '/';
    });
    return part;
}

}  // namespace

Quiz MakeQuiz(const Sheet& sheet, const drill::Language& language) {
    Quiz quiz;
    const std::string level = std::to_string(sheet.Order.Request.Level);
    const std::string seed = std::to_string(sheet.Order.Seed);
    // The course's own category, which Moodle names $course$ in every language.
    quiz.Category =
        "$course$/" + (sheet.Order.Practice
                           ? drill::Fill(language.Say("Quiz",
                                                      "Prozentrechnung Übungsblatt für %1 Stufe %2 "
                                                      "(Seed %3)"),
                                         {CategoryPart(sheet.Order.Practice->For), level, seed})
                           : drill::Fill(language.Say("Quiz", "Prozentrechnung Stufe %1 (Seed %2)"),
                                         {level, seed}));
    for (std::size_t i = 0; i < sheet.Tasks.size(); ++i)
        quiz.Questions.push_back(QuestionOf(sheet.Tasks[i], i + 1, language));
    return quiz;
}

}  // namespace worksheet
