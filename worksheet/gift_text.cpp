/*
 * Builds the text in one pass over the quiz: GiftText writes the category and each question's
 * frame, AnswerLine the lines between its braces. Names, question texts and feedback go through
 * Escaped first.
 */
#include "worksheet/gift_text.h"

#include <string_view>

namespace worksheet {
namespace {

// GIFT's marks lose their meaning behind a backslash; a line break would end
// the question.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\n') {
            escaped += "\\n";
            continue;
        }
        // The backslash is in the set itself, so one in the text is doubled; "a=b" becomes "a\=b".
        if (std::string_view("\\~=#{}:").find(c) != std::string_view::npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string AnswerLine(const QuizAnswer& answer) {
    const std::string feedback = "#" + Escaped(answer.Feedback);
    // The catch-all answer carries only its feedback: no value, percentage or tolerance.
    if (answer.Value == AnyOtherAnswer) return "\t~" + feedback + "\n";
    return "\t=%" + std::to_string(answer.Percent) + "%" + answer.Value + ":" + answer.Tolerance +
           feedback + "\n";
}

}  // namespace

std::string GiftText(const Quiz& quiz) {
    std::string text = "$CATEGORY: " + quiz.Category + "\n";
    for (const QuizQuestion& question : quiz.Questions) {
        text += "\n::" + Escaped(question.Name) + "::[plain]" + Escaped(question.Text) + "{#\n";
        for (const QuizAnswer& answer : question.Answers) text += AnswerLine(answer);
        text += "}\n";
    }
    return text;
}

}  // namespace worksheet
