#pragma once

#include <string>
#include <vector>

#include "drill/language.h"
#include "worksheet/sheet.h"

// A sheet as a learning platform's quiz: each task a numerical question whose
// wrong answers the game's diagnosis knows are answered in the game's words.
// What the quiz files write; each format writes it its own way.
namespace worksheet {

// One answer a question takes: a decimal with a point and the tolerance around
// it, or "*" for any other answer.
struct QuizAnswer {
    int Percent = 0;  // of the question's marks
    std::string Value;
    std::string Tolerance;
    std::string Feedback;
};

inline constexpr const char* AnyOtherAnswer = "*";

struct QuizQuestion {
    std::string Name;  // "Aufgabe 01"
    std::string Text;
    // The right value first, then the wrong values the diagnosis names, and
    // last any other answer.
    std::vector<QuizAnswer> Answers;
};

struct Quiz {
    std::string Category;  // "$course$/Prozentrechnung Stufe 3 (Seed 4711)"
    std::vector<QuizQuestion> Questions;
};

// The quiz in `language`: its category, its questions and what it answers.
Quiz MakeQuiz(const Sheet& sheet, const drill::Language& language);

}  // namespace worksheet
