#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drill/language.h"

// The texts the window shows of its own, written in German; the drill brings
// the rest.
namespace window {

// Shown in AufgabeL until the first task.
std::string BannerText(const drill::Language& language);

// The help memo, one entry per memo line, empty lines included, in German;
// %1 stands for the product's name, %2 for its e-mail address, %3 for its web
// address.
const std::vector<std::string_view>& HelpLines();
// The help memo's text in `language`, the product's facts put in.
std::string HelpText(const drill::Language& language);

// The dedication memo, one entry per line; the memo centres them.
const std::vector<std::string_view>& DedicationLines();
std::string DedicationText(const drill::Language& language);

}  // namespace window
