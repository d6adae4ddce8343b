#pragma once

#include <string>
#include <string_view>
#include <vector>

// The German texts the window shows of its own; the drill brings the rest.
namespace window {

// Shown in AufgabeL until the first task.
extern const std::string_view BannerText;

// The help memo, one entry per memo line, empty lines included.
const std::vector<std::string_view>& HelpLines();

// The dedication memo, one entry per line; the memo centres them.
const std::vector<std::string_view>& DedicationLines();

// Lines joined by line feeds, as a memo takes them.
std::string JoinLines(const std::vector<std::string_view>& lines);

}  // namespace window
