/*
 * Grows pixel rectangles and tests them for overlap, one axis at a time.
 */
#include "painting/brush/Vexl_Rect.h"

#include <algorithm>

namespace painting {
namespace {

void Grow(int& min, int& max, int newMin, int newMax) {
    // An empty axis must not take part in the minimum: growing 0 to 0 by 5 to 8 gives 5 to 8, not
    // 0 to 8.
    const bool empty = min == max;
    min = empty ? newMin : std::min(min, newMin);
    max = empty ? newMax : std::max(max, newMax);
}

} // namespace

void Vexl_Rect::Add(int xMin, int xMax, int yMin, int yMax) {
    Grow(XMin, XMax, xMin, xMax);
    Grow(YMin, YMax, yMin, yMax);
}

bool Vexl_Rect::Overlaps(const Vexl_Rect& other) const {
    return IsSet() && other.IsSet() && XMax > other.XMin && XMin < other.XMax && YMax > other.YMin &&
           YMin < other.YMax;
}

} // namespace painting
