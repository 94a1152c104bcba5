#pragma once

#include "painting/Vexl_Point.h"

namespace painting {

/// A copy of a hit that later searches leave alone. It goes back to the pool with its holder.
class KeptPoint {
public:
    explicit KeptPoint(const Vexl_Point& point) : copy(Vexl_Point::Spawn(point)) {}

    Vexl_Point* Get() const { return copy.get(); }

private:
    struct Release {
        void operator()(Vexl_Point* point) const { Vexl_Point::Despawn(point); }
    };

    std::unique_ptr<Vexl_Point, Release> copy;
};

} // namespace painting
