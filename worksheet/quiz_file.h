#pragma once

#include <optional>

#include <QString>

#include "worksheet/quiz.h"

namespace worksheet {

enum class QuizFormat { MoodleXml, Gift };

// The quiz format a file's extension names, in any case: .xml or .gift.
std::optional<QuizFormat> QuizFormatOf(const QString& path);

// Writes the quiz at `path` in the format, beside it first, then renamed.
// Returns what went wrong, or an empty text.
QString WriteQuizFile(const QString& path, QuizFormat format, const Quiz& quiz);

}  // namespace worksheet
