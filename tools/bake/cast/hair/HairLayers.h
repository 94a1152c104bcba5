#pragma once

#include "cast/base/Picture.h"
#include "cast/figure/FigureView.h"
#include "cast/hair/Strands.h"

namespace bake::cast {

/// For every pixel, how thickly the skin that it shows is grown over.
struct Coverage {
    Grid<float> rooted;
    Grid<float> scalp;
    Grid<float> beard;
};

Coverage MeasureCoverage(const FigureView& figure, const Growth& growth);

/// Everything that can fall, over a solid undercoat, and the narrow shadow that it throws.
Picture RenderHair(const Strands& strands, const FigureView& figure, const Coverage& coverage,
                   const Hair& hair);

/// What the clippers leave.
Picture RenderWhiskers(const Strands& stubble, const FigureView& figure, const Coverage& coverage,
                       const Hair& hair);

} // namespace bake::cast
