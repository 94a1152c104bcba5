/*
 * Paints soft light and shade by way of coverage masks. A shape is rasterised, blurred and stamped
 * back in a colour, with lengths in units of the current placement; the shadow, the recess and the
 * bevel build on that path. The rim and the drop shadow take their mask from the picture's own
 * alpha and paint beneath it, so what was painted before them decides their outline.
 */
#include "salon/draw/Canvas.h"
#include "salon/draw/Mask.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace bake::salon {
namespace {

// Y points down, so the negative y is up; z points at the viewer.
const glm::vec3 kTowardsLight = glm::normalize(glm::vec3{-0.42f, -0.72f, 0.55f});
const glm::vec3 kGlintNormal = glm::normalize(kTowardsLight + glm::vec3{0, 0, 0.9f});
constexpr Point kShadowDirection{0.35, 1};

/// Reads blurred coverage as a height. The slope is scaled so that a straight edge is nearly upright.
glm::vec3 NormalAt(Mask& height, int x, int y, double blur) {
    glm::vec2 slope{height.At(x - 1, y) - height.At(x + 1, y), height.At(x, y - 1) - height.At(x, y + 1)};
    // A straight edge blurred by s falls about 0.8 / s across two pixels, and 1.25 s times that is
    // 1.
    slope *= static_cast<float>(blur * 1.25);
    // The floor keeps the root real where the slope exceeds 1.
    return glm::normalize(glm::vec3{slope, std::sqrt(std::max(0.05f, 1 - glm::dot(slope, slope)))});
}

Mask CoverageOf(cairo_surface_t* picture, int width, int height, const std::vector<Point>& offsets) {
    return Mask::Of(0, 0, width, height, [&](cairo_t* cr) {
        for (const Point offset : offsets)
            cairo_mask_surface(cr, picture, offset.x, offset.y);
    });
}

} // namespace

void Canvas::Soft(const Shape& shape, Color color, double blur) {
    const double pixels = blur * PixelsPerUnit();
    Mask mask = Rasterise(shape, pixels);
    mask.Blur(pixels);
    Stamp(mask, color);
}

void Canvas::Shadow(const Shape& shape, double distance, double strength) {
    Point offset = kShadowDirection * distance * PixelsPerUnit();
    // The offset is fixed in pixels and then taken back through the placement, so a turned shape
    // still throws its shadow down and to the right.
    cairo_device_to_user_distance(context.get(), &offset.x, &offset.y);
    Soft(shape.Moved(offset), kShade.Alpha(strength), distance * 0.7);
}

void Canvas::Recess(const Shape& area, double depth, double strength) {
    const Scope clip = Clip(area);
    // The line straddles the edge, and the clip hides its outer half. With a depth of 10 the
    // shadow moves down by 8, so it reaches about 18 in from a top edge but only 2 from a bottom
    // one, before blurring.
    Shadow(area.Stroked(depth * 2), depth * 0.8, strength);
}

void Canvas::Glow(Point centre, double radius, Color color) {
    const auto faded = [&](double share) { return color.Alpha(color.a * share); };
    Fill(Circle(centre, radius),
         Radial(centre, radius, {color, faded(0.8), faded(0.46), faded(0.2), faded(0.05), faded(0)}));
}

void Canvas::Raised(const Shape& shape, Color color, double bevel, double gloss) {
    Fill(shape, color);
    Bevel(shape, color.Shaded(), bevel, gloss);
}

void Canvas::Bevel(const Shape& shape, Color shade, double bevel, double gloss) {
    const double blur = bevel * PixelsPerUnit();
    Mask light = Rasterise(shape, blur), dark = light, height = light;
    height.Blur(blur);
    // The border is left out because NormalAt reads the neighbours on all four sides.
    for (int y = 1; y + 1 < height.height; ++y) {
        for (int x = 1; x + 1 < height.width; ++x) {
            if (light.At(x, y) == 0)
                continue;
            const glm::vec3 normal = NormalAt(height, x, y, blur);
            // A flat face, with normal (0, 0, 1), comes to 0 and is neither lit nor darkened.
            const float lit = glm::dot(normal, kTowardsLight) - kTowardsLight.z;
            // A flat face scores about 0.87 here, so glints appear only on edges that lean towards
            // the light.
            const float glint = glm::smoothstep(0.955f, 0.99f, glm::dot(normal, kGlintNormal));
            dark.At(x, y) *= std::clamp(-lit * 0.85f, 0.f, 1.f);
            light.At(x, y) *= std::max(lit, 0.f) * 0.5f + glint * static_cast<float>(gloss);
        }
    }
    Stamp(dark, shade);
    Stamp(light, kWhite.Lighter(0.6));
}

void Canvas::AddRim(Color color, double width) {
    std::vector<Point> ring;
    for (int angle = 0; angle < 360; angle += 10)
        ring.push_back(glm::round(Polar(width, angle)));
    // Whole-pixel offsets keep the copies from being resampled. Any gap they leave in the middle
    // lies under the picture.
    Mask rim = CoverageOf(surface.get(), Width(), Height(), ring);
    // Blurring and sharpening again rounds the corners and takes out the steps.
    rim.Blur(1.6);
    // Coverage up to 1/3 falls to 0 or less and from 2/3 rises to 1 or more; Mask::ToSurface
    // clamps the excess.
    for (float& value : rim.values)
        value = (value - 0.5f) * 3 + 0.5f;
    const Scope scope = Push();
    cairo_set_operator(context.get(), CAIRO_OPERATOR_DEST_OVER);
    Stamp(rim, color);
}

void Canvas::AddDropShadow(double distance, double strength) {
    Mask shadow = CoverageOf(surface.get(), Width(), Height(), {kShadowDirection * distance});
    shadow.Blur(distance * 0.7);
    const Scope scope = Push();
    cairo_set_operator(context.get(), CAIRO_OPERATOR_DEST_OVER);
    Stamp(shadow, kShade.Alpha(strength));
}

void Canvas::Defocus(double blur) {
    constexpr std::size_t kChannels = 4;
    cairo_surface_flush(surface.get());
    unsigned char* bytes = cairo_image_surface_get_data(surface.get());
    Mask plane{0, 0, Width(), Height(), std::vector<float>(Width() * Height())};
    for (std::size_t channel = 0; channel < kChannels; ++channel) {
        // Values stay on the 0..255 scale. Rows of four-byte pixels have no padding in cairo, so
        // one index runs through the whole picture.
        for (std::size_t i = 0; i < plane.values.size(); ++i)
            plane.values[i] = bytes[i * kChannels + channel];
        plane.Blur(blur);
        for (std::size_t i = 0; i < plane.values.size(); ++i)
            bytes[i * kChannels + channel] = static_cast<unsigned char>(plane.values[i] + 0.5f);
    }
    cairo_surface_mark_dirty(surface.get());
}

void Canvas::Vignette(double strength) {
    const Scope scope = Push();
    // In a unit square the round gradient stretches to the picture's proportions.
    cairo_scale(context.get(), Width(), Height());
    const auto shade = [&](double share) { return kShade.Alpha(strength * share); };
    Cover(Radial({0.5, 0.45}, 0.78, {shade(0), shade(0), shade(0.05), shade(0.22), shade(0.55), shade(1)}));
}

} // namespace bake::salon
