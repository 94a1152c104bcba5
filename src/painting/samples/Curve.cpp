/*
 * Finds the keys on either side of a time by binary search, which needs them sorted, and blends
 * their values.
 */
#include "painting/samples/Curve.h"

#include "engine/Math.h"

#include <algorithm>

namespace painting {

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // The first key strictly later than `time`. The one before it is at or before `time`, so the
    // span given to `smoothstep` below is never zero, even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.value;
    return glm::mix(last.value, next->value, glm::smoothstep(last.time, next->time, time));
}

} // namespace painting
