#pragma once

#include "cast/base/Grid.h"
#include "cast/base/View.h"
#include "cast/hair/Strands.h"

namespace bake::cast {

/// A point on a strand, in the lamps' space.
struct StrandSample {
    vec3 normal;
    vec3 along;
    Colour colour;
    float gloss;
    float glint;
};

/// What every sample of one side sees of the strands, in front of a figure. The strands must outlive it.
class StrandView {
public:
    StrandView(const Strands& strands, Side side, Grid<float> figureDepth);

    /// Of the strands and the figure together.
    const Grid<float>& Depth() const { return depth; }
    std::optional<StrandSample> At(int x, int y) const;

private:
    void Fill(int segment);

    const Strands& strands;
    Side side;
    Grid<float> depth;
    /// The index of the segment's far end; 0, which is always a root, where there is none.
    Grid<int> segmentAt{kSampleSize, kSampleSize};
};

} // namespace bake::cast
