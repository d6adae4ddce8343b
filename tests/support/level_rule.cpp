/*
 * Counts how many of the ascending thresholds the surplus reaches: 13 successes and 3 failures
 * give 10, so level 3.
 */
#include "tests/support/level_rule.h"

namespace drill::test {

int LevelFor(int successes, int failures) {
    const long long surplus = static_cast<long long>(successes) - failures;
    int level = 1;
    for (const int threshold : LevelThresholds) {
        if (surplus >= threshold) ++level;
    }
    return level;
}

}  // namespace drill::test
