#pragma once

namespace painting {

/// A block of pixels; the maxima are outside it.
struct Vexl_Rect {
    int XMin = 0, XMax = 0, YMin = 0, YMax = 0;

    void Set(int xMin, int xMax, int yMin, int yMax) { *this = {xMin, xMax, yMin, yMax}; }
    void Clear() { *this = {}; }

    bool IsSet() const { return XMin != XMax && YMin != YMax; }
    int Width() const { return XMax - XMin; }
    int Height() const { return YMax - YMin; }

    /// Grows to hold the argument. An axis on which this is empty takes the argument's range.
    void Add(int xMin, int xMax, int yMin, int yMax);
    void Add(int x, int y) { Add(x, x + 1, y, y + 1); }
    void Add(const Vexl_Rect& other) { Add(other.XMin, other.XMax, other.YMin, other.YMax); }
    /// Touching is not overlapping.
    bool Overlaps(const Vexl_Rect& other) const;

    bool operator==(const Vexl_Rect&) const = default;
};

} // namespace painting
