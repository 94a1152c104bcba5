#pragma once

#include <vector>

namespace painting {

/// A value over time that eases from key to key, and holds still before the first and after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
    };

    /// In order of time.
    std::vector<Key> keys;

    /// 0 without keys.
    float Evaluate(float time) const;
};

} // namespace painting
