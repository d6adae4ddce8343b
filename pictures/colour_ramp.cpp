/*
 * Sorts the stops once, on construction, so that a lookup can walk them in order and mix the two
 * around a position.
 */
#include "pictures/colour_ramp.h"

#include <algorithm>

namespace pictures {

ColourRamp::ColourRamp(std::initializer_list<Stop> stops) : stops_(stops) {
    std::stable_sort(stops_.begin(), stops_.end(),
                     [](const Stop& a, const Stop& b) { return a.position < b.position; });
}

Rgb ColourRamp::At(float position) const {
    if (stops_.empty()) return {};
    if (position <= stops_.front().position) return stops_.front().colour;
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        const Stop& high = stops_[i];
        if (position <= high.position) {
            const Stop& low = stops_[i - 1];
            const float span = high.position - low.position;
            // Position lies above low here, or an earlier stop would have returned: between stops
            // at 0.2 and 0.6, position 0.3 gives 0.25.
            const float t = span > 0.0f ? (position - low.position) / span : 1.0f;
            return Mix(low.colour, high.colour, t);
        }
    }
    return stops_.back().colour;
}

}  // namespace pictures
