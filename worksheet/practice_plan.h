#pragma once

#include <string>
#include <vector>

#include "drill/practice.h"

namespace worksheet {

// What a practice sheet is made of, worked out from what a record says.
struct PracticePlan {
    // The level last reached, one the game draws tasks at.
    int Level = drill::LowestLevel;
    drill::PracticeAim Aim;
    // Whom the sheet is for: the login, or the class.
    std::string For;
    // What it trains, in a line: "Grundwert; Fehler: Faktor 100".
    std::string Trains;
    // The mistakes whose tip the sheet carries, most frequent first.
    std::vector<drill::Mistake> Tips;
    // Why the sheet is an ordinary one; empty for an aimed sheet.
    std::string Note;
};

}  // namespace worksheet
