#pragma once

#include <string>

#include "drill/language.h"
#include "drill/vocabulary.h"

// What a pupil reads about a kind of mistake, wherever it is said: in the
// evaluation of the game and beside a wrong answer in a quiz.
namespace drill {

// What the mistake is, said to the pupil who made it; empty for a right answer.
std::string MistakeExplanation(Mistake mistake, const Language& language);
// What helps against it, said to the same pupil; empty for a right answer.
std::string MistakeAdvice(Mistake mistake, const Language& language);

}  // namespace drill
