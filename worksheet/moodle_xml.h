#pragma once

#include <QByteArray>

#include "worksheet/quiz.h"

namespace worksheet {

// The quiz as Moodle XML, UTF-8: its category, then a numerical question per
// task, all texts plain.
QByteArray MoodleXml(const Quiz& quiz);

}  // namespace worksheet
