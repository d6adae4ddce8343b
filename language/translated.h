#pragma once

#include "drill/language.h"

// The drill's texts as the program's installed translations give them: in
// English for an English locale, else in German as the drill writes them.
namespace language {

const drill::Language& Translated();

}  // namespace language
