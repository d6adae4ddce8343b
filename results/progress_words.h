#pragma once

#include <string>
#include <vector>

#include "drill/language.h"
#include "reading/figures.h"

namespace results {

// Who the words speak to: the pupil about their own record ("du"), or the
// teacher about a pupil of the class (the pupil by their login, in the third
// person).
enum class Reader { Pupil, Teacher };

// A pupil's progress in sentences a twelve-year-old understands: how much
// was practised, how often the first try was right, which kind of task is
// hardest, and the mistakes that come back most with what helps; in
// `language`.
std::vector<std::string> ProgressInWords(const reading::PupilFigures& pupil, Reader reader,
                                         const drill::Language& language = drill::German());

}  // namespace results
