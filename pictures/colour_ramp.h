#pragma once

#include <initializer_list>
#include <vector>

#include "pictures/colour.h"

namespace pictures {

// A gradient through colour stops at increasing positions; outside the first
// and last stop it holds their colours.
class ColourRamp {
public:
    struct Stop {
        float position;
        Rgb colour;
    };

    ColourRamp(std::initializer_list<Stop> stops);

    Rgb At(float position) const;

private:
    std::vector<Stop> stops_;
};

}  // namespace pictures
