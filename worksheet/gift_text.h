#pragma once

#include <string>

#include "worksheet/quiz.h"

namespace worksheet {

// The quiz as GIFT, UTF-8: its category, then a numerical question per task,
// each its own paragraph, all texts plain.
std::string GiftText(const Quiz& quiz);

}  // namespace worksheet
