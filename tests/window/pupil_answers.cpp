/*
 * Draws one of three kinds of text with the caller's generator, then brings it to one fixed
 * length.
 */
#include "tests/window/pupil_answers.h"

#include "tests/support/typed_answer.h"

namespace window::test {

QString PastedText(const drill::Problem& problem, std::mt19937& choices) {
    QString text;
    switch (std::uniform_int_distribution<int>(0, 2)(choices)) {
        // 10 digits repeated 10,000 times give exactly 100,000.
        case 0: text = QStringLiteral("1234567890").repeated(PasteLength / 10); break;
        case 1: text = QString::fromStdString(drill::test::RightAnswer(problem, choices)); break;
        default:
            while (text.size() < PasteLength) {
                text += QString::fromStdString(drill::test::GarbageAnswer(choices));
            }
            break;
    }
    // Pads a short answer; `true` also cuts garbage whose last piece overshot the length.
    return text.leftJustified(PasteLength, QLatin1Char(' '), true);
}

}  // namespace window::test
