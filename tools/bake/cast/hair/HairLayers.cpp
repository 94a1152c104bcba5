/*
 * Paints hair as separate layers to lie over the figure. MeasureCoverage comes first and stores
 * the growth densities for each picture pixel; the two renderers look them up at half their sample
 * coordinates, since they sample at twice the picture's resolution. Where StrandView finds a
 * strand it is shaded, and elsewhere tinted skin fills in. RenderHair also deepens the gaps
 * through Occlusion and adds its shadow last, because that is worked out from the finished alpha.
 */
#include "cast/hair/HairLayers.h"

#include "cast/hair/StrandView.h"

namespace bake::cast {
namespace {

/// How deep each sample lies among its neighbours: in the gaps between locks, under a layer, behind the face.
class Occlusion {
public:
    explicit Occlusion(const Grid<float>& depth) : depth(depth) {
        // Each filled sample carries its depth and a weight of 1, and an empty one carries
        // nothing. Blurring both together lets At compare depths without background pulling the
        // average away.
        const Grid<vec2> weighted = Tabulate(kPictureSize, kPictureSize, [&](int x, int y) {
            const float z = depth(2 * x, 2 * y);
            return z > kFar ? vec2(z, 1) : vec2(0);
        });
        fine = Blur(weighted, 3);
        medium = Blur(weighted, 9);
        broad = Blur(weighted, 28);
    }

    float At(int x, int y) const {
        const auto sunk = [&](const Grid<vec2>& around, ivec2 towardsLamp, float scale) {
            const vec2 sum = around.Nearest(x / 2 + towardsLamp.x, y / 2 + towardsLamp.y);
            // The weighted sum of depth differences. With all neighbours at 0.5, a sample at 0.4
            // and a scale of 0.05 it gives 2, which the next line squeezes to 0.67; with half of
            // them empty it gives 1, then 0.5.
            const float below = (sum.x - depth(x, y) * sum.y) / scale;
            return below / (1 + std::abs(below));
        };
        // The floors let a sample that stands proud brighten a little, by 0.155 at most, while
        // buried ones darken by up to 1.2.
        return 0.22f * std::max(sunk(fine, {0, -1}, 0.05f), -0.25f) +
               0.5f * std::max(sunk(medium, {0, -4}, 0.09f), -0.2f) +
               0.48f * std::max(sunk(broad, {0, -7}, 0.3f), 0.f);
    }

private:
    // Read again in At, so the grid must outlive this object.
    const Grid<float>& depth;
    Grid<vec2> fine, medium, broad;
};

/// Shadows deepen a colour, except white, which turns a soft lilac.
Colour Darken(Colour colour, float shade) {
    // Judged by the weakest channel, so that a bright but saturated colour, such as yellow, does
    // not count as white.
    const float pale = Ramp(0.62f, 0.92f, std::min({colour.r, colour.g, colour.b}));
    const vec3 hue = colour / std::max({colour.r, colour.g, colour.b, 0.01f});
    // Channels weaker than the strongest absorb more, which deepens the hue. For pale colours
    // green absorbs most and blue least, which gives the lilac.
    return colour * exp(-shade * mix(vec3(0.66f, 0.8f, 0.76f) + 0.9f * (1.f - hue) * Luma(colour) +
                                         0.25f * (1.f - hue),
                                     vec3(0.4f, 0.42f, 0.36f), pale));
}

Colour ShadeStrand(const StrandSample& strand, float occlusion) {
    const float facing = dot(strand.normal, kKeyLight);
    const float shade = 0.85f * Ramp(1.25f, -0.45f, facing) + 1.15f * occlusion;
    const float headroom = Ramp(0.85f, 0.3f, Luma(strand.colour));
    // Occlusion can be negative, and without the floor at 0 Darken would then brighten the strand.
    Colour colour = Darken(strand.colour * mix(0.98f, 1.06f, headroom), std::max(shade, 0.f));

    // Shine peaks where this is near 0, with the strand roughly square to the halfway direction.
    // `glint` shifts that place, so strands that differ in it do not light up in one even band.
    const float slant = dot(strand.along, kKeyHalfway) - 0.12f * dot(strand.along, kUp) + strand.glint;
    const float exposed = Ramp(0.6f, 0, occlusion) * strand.gloss;
    const float shine = (0.72f * Bell(slant, 0.12f) + 0.4f * Bell(slant, 0.34f)) * Ramp(-0.1f, 0.85f, facing);
    // Lightens dark hair without bleaching it: black gives (0.32, 0.28, 0.26), while white stays
    // white.
    const Colour highlight =
        1.f - (1.f - strand.colour) * (1.f - strand.colour * 0.6f) * Colour(0.68f, 0.72f, 0.74f);
    colour = mix(colour, highlight, 0.85f * shine * exposed);
    // The rim light leaves out `gloss`, so dull strands catch it too.
    return mix(colour, highlight,
               0.3f * Ramp(0.35f, 0.95f, dot(strand.normal, kRimLight)) * Ramp(0.6f, 0, occlusion));
}

/// The skin under the hair, in the hair's colour.
vec4 Undercoat(const FigureView& figure, int x, int y, Colour colour, float shade, float alpha) {
    const std::optional<Vertex> surface = alpha > 0 ? figure.At(x, y) : std::nullopt;
    if (!surface)
        return vec4(0);
    const float facing = dot(TurnToLamps(figure.GetSide(), surface->normal), kKeyLight);
    // Colour and alpha are scaled together, as in the other layers passed to Over.
    return vec4(Darken(colour, shade + 0.7f * Ramp(1, -0.4f, facing)), 1) * alpha;
}

/// The shadow belongs to this layer so that it goes when the hair does; it is narrow so that it joins no
/// locks.
void AddShadow(Picture& hair, const FigureView& figure, Colour colour) {
    const Colour shadow = mix(Colour(0.2f, 0.06f, 0.07f), Colour(0.3f, 0.16f, 0.18f), Luma(colour));
    // Hair that is seen beside the figure mostly hangs behind it, and throws no shadow on it.
    const auto onFigure = [&](int x, int y) { return figure.Depth()(2 * x, 2 * y) > kFar; };
    const auto caster = [&](int x, int y) { return onFigure(x, y) ? hair(x, y).a : 0; };
    // The blur is complete before the loop below writes to `hair`, so fresh shadow never feeds
    // back into it.
    const Grid<float> soft = Blur(Tabulate(kPictureSize, kPictureSize, caster), 5);
    // The shadow goes under the hair, so it shows where hair is absent or partly transparent.
    // Reading 4 pixels up moves it down the picture by as much.
    for (int y = 0; y < kPictureSize; ++y)
        for (int x = 0; x < kPictureSize; ++x)
            if (onFigure(x, y))
                hair(x, y) =
                    Over(hair(x, y), vec4(shadow, 1) * (0.45f * std::max(soft.Nearest(x, y - 4), 0.f)));
}

} // namespace

Coverage MeasureCoverage(const FigureView& figure, const Growth& growth) {
    const Grid<float> bare(kPictureSize, kPictureSize);
    Coverage coverage{bare, bare, bare};
    for (int y = 0; y < kPictureSize; ++y)
        for (int x = 0; x < kPictureSize; ++x) {
            // The opposite corner of the 2 by 2 block is tried as well, so that a pixel on the
            // outline is not missed when its first sample falls outside the figure.
            std::optional<Vertex> surface = figure.At(2 * x, 2 * y);
            if (!surface)
                surface = figure.At(2 * x + 1, 2 * y + 1);
            if (!surface || surface->material != Material::Skin)
                continue;
            const vec3 p = surface->position;
            coverage.rooted(x, y) = growth.Rooted(p);
            coverage.scalp(x, y) = growth.Scalp(p);
            coverage.beard(x, y) = std::max(growth.Chin(p), growth.Moustache(p));
        }
    return coverage;
}

Picture RenderHair(const Strands& strands, const FigureView& figure, const Coverage& coverage,
                   const Hair& hair) {
    const StrandView view(strands, figure.GetSide(), figure.Depth());
    const Occlusion occlusion(view.Depth());
    Picture picture = Resolve(kPictureSize, kPictureSize, [&](int x, int y) {
        if (const std::optional<StrandSample> strand = view.At(x, y))
            return vec4(ShadeStrand(*strand, occlusion.At(x, y)), 1);
        // Begins at the same density of a half above which Roots keeps a point, so the tint does
        // not spread past the rooted area.
        return Undercoat(figure, x, y, hair.colour, 0.55f, Ramp(0.5f, 1, coverage.rooted(x / 2, y / 2)));
    });
    AddShadow(picture, figure, hair.colour);
    return picture;
}

Picture RenderWhiskers(const Strands& stubble, const FigureView& figure, const Coverage& coverage,
                       const Hair& hair) {
    const StrandView view(stubble, figure.GetSide(), figure.Depth());
    // A short beard is drawn mainly by this tint. Without a beard, Chin and Moustache return 0, so
    // the last value then has no effect.
    const float beardShadow = hair.beard == Beard::Short       ? 0.85f
                              : hair.beard == Beard::Moustache ? 0.08f
                                                               : 0.22f;
    return Resolve(kPictureSize, kPictureSize, [&](int x, int y) {
        const float alpha =
            std::max(0.66f * coverage.scalp(x / 2, y / 2), beardShadow * coverage.beard(x / 2, y / 2));
        const vec4 undercoat = Undercoat(figure, x, y, hair.Natural(), 0.15f, alpha);
        const std::optional<StrandSample> strand = view.At(x, y);
        // Stubble gets a fixed, slight occlusion in place of a measured one, and lets a tenth of
        // the undercoat through.
        return strand ? Over(vec4(ShadeStrand(*strand, 0.1f), 1) * 0.9f, undercoat) : undercoat;
    });
}

} // namespace bake::cast
