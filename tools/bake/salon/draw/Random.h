#pragma once

#include <random>

namespace bake::salon {

/// The same numbers with every standard library, which the standard's distributions do not promise.
class Random {
public:
    explicit Random(unsigned seed) : engine(seed) {}
    double operator()(double low, double high) { return low + (high - low) * (engine() / 4294967296.0); }

private:
    std::mt19937 engine;
};

} // namespace bake::salon
