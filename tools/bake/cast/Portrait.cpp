/*
 * Renders a character as layered pictures from four sides, plus the small pictures taken from the
 * front. The body, mesh and strands are built once and shared; each side then gets a view of its
 * own, from which its hair, scalp, skin and whiskers are made. The front's layers must be finished
 * before its thumbnail, hairstyle picture and face overlays, which are built from them or from the
 * same view.
 */
#include "cast/Portrait.h"

#include "cast/face/FacePainter.h"
#include "cast/figure/Figure.h"
#include "cast/figure/Shading.h"
#include "cast/hair/HairLayers.h"
#include "cast/hair/Scalp.h"
#include "cast/hair/Stylist.h"

namespace bake::cast {
namespace {

constexpr int kThumbnailSize = 320;
constexpr int kHairstyleSize = 192;
/// Holds everything that an expression moves.
constexpr Box kFaceBox{{352, 360}, {320, 340}};

/// One side's skin, sample by sample, with one expression painted on.
class Skin {
public:
    // Keeps references to the outfit and the view, so both must outlive it; only the paint is its
    // own.
    Skin(const Character& character, const Body& body, const FigureView& figure, Expression expression)
        : outfit(character.outfit), figure(figure),
          paint(PaintFace(character, body, figure.GetSide(), expression)) {}

    vec4 operator()(int x, int y) const {
        const std::optional<Vertex> surface = figure.At(x, y);
        if (!surface)
            return vec4(0);
        // Capped at the alpha of 1, since a premultiplied colour may not exceed its alpha.
        const vec4 lit(min(Shade(*surface, figure.GetSide(), outfit), 1.f), 1);
        // The paint is a flat sheet over the whole side, so the material test keeps it off
        // whatever hides the skin.
        return surface->material == Material::Skin ? Over(paint.At(x, y), lit) : lit;
    }

private:
    const Outfit& outfit;
    const FigureView& figure;
    Canvas paint;
};

/// The face box of a skin. It fades out at its edge and keeps within the head, so it leaves no seam.
Overlay CutOutFace(const Skin& skin, bool sharp) {
    // The box is in pixels and samples are twice as fine, so 320 by 340 becomes 640 by 680.
    const ivec2 corner = 2 * kFaceBox.corner;
    const ivec2 size = 2 * kFaceBox.size;
    const Picture samples =
        Tabulate(size.x, size.y, [&](int x, int y) { return skin(corner.x + x, corner.y + y); });
    const Grid<float> solid =
        Blur(Tabulate(size.x, size.y, [&](int x, int y) { return samples(x, y).a; }), 3);
    const auto faded = [&](int x, int y) {
        const int fromEdge = std::min({x, y, size.x - 1 - x, size.y - 1 - y});
        // The outermost three samples vanish, and full strength starts 14 in from the edge.
        // Blurred alpha is about 0.5 on the head's outline, well below 0.85, so the overlay ends
        // just inside it.
        return samples(x, y) * Ramp(2, 14, float(fromEdge)) * Ramp(0.85f, 1, solid(x, y));
    };
    return {sharp ? Tabulate(size.x, size.y, faded) : Resolve(kFaceBox.size.x, kFaceBox.size.y, faded),
            kFaceBox};
}

/// A plain, faceless stand-in for the figure.
Picture RenderMannequin(const FigureView& figure) {
    constexpr Colour kPlaster{0.9f, 0.85f, 0.8f};
    return Resolve(kPictureSize, kPictureSize, [&](int x, int y) {
        const std::optional<Vertex> surface = figure.At(x, y);
        if (!surface)
            return vec4(0);
        // Glasses melt into the face; earrings and a wheelchair are left out.
        const float z = surface->position.z;
        if (surface->material == Material::Glossy || z < -0.7f)
            return z > 0.5f ? vec4(kPlaster, 1) : vec4(0);
        if (surface->material != Material::Skin)
            return vec4(0.62f, 0.72f, 0.74f, 1);
        return vec4(mix(Colour(0.74f, 0.67f, 0.63f), kPlaster, Ramp(0.1f, 0.65f, z)), 1);
    });
}

/// The smallest square that shows all the subject's width and the head down to the shoulders.
Picture Frame(const Picture& picture, const Picture& subject, int size) {
    constexpr int kShoulderRow = 880;
    constexpr int kMargin = 24;
    const Box bounds = VisibleBounds(subject);
    const int middle = kPictureSize / 2;
    // With hair from column 300 to 700 and a top row of 150, the half width is 212 and the top
    // 126, so the side is max(754, 472) = 754 and the corner (135, 126).
    const int halfWidth = std::max(middle - bounds.corner.x, bounds.corner.x + bounds.size.x - middle);
    const int top = std::min(bounds.corner.y, 200) - kMargin;
    const int side = std::max(kShoulderRow - top, 2 * (halfWidth + kMargin));
    // A square that would pass the bottom moves up, even above row 0, where Shrink repeats the
    // edge pixels.
    return Shrink(picture, {middle - side / 2, std::min(top, kPictureSize - side)}, side, size);
}

void AddFrontExtras(Portrait& portrait, const Character& character, const Body& body,
                    const FigureView& figure) {
    const Layers& front = portrait.sides[int(Side::Front)];
    Picture mannequin = RenderMannequin(figure);
    Draw(mannequin, front.hair);
    portrait.hairstyle = Frame(mannequin, front.hair, kHairstyleSize);
    const Picture whole = character.hairOnly ? mannequin : front.Flatten(true);
    // A wheelchair can reach beyond the hair, so there the whole figure sets the frame.
    portrait.thumbnail = Frame(whole, character.outfit.wheelchair ? whole : front.hair, kThumbnailSize);
    if (character.hairOnly)
        return;
    const auto cutOut = [&](Expression expression) {
        return CutOutFace(Skin(character, body, figure, expression), character.face.sharp);
    };
    // An overlay carries no name, so its place in this order is what tells the expressions apart.
    for (const Expression expression : {Expression::Blink, Expression::Grin, Expression::Surprise})
        portrait.expressions.push_back(cutOut(expression));
    if (character.face.sharp)
        portrait.sharpFace = cutOut(Expression::Resting);
}

} // namespace

Picture Layers::Flatten(bool withHair) const {
    Picture picture = skin;
    Draw(picture, whiskers);
    if (withHair)
        Draw(picture, hair);
    return picture;
}

Portrait RenderPortrait(const Character& character) {
    const Body body(character);
    const Growth growth(character, body);
    const Mesh mesh = BuildFigure(character, body);
    const Strands strands = SpinStrands(Stylist::Dress(character, body, growth), character, growth);
    const Strands stubble = SpinStubble(character, body, growth);

    Portrait portrait;
    for (const Side side : kSides) {
        const FigureView figure(mesh, side);
        const Coverage coverage = MeasureCoverage(figure, growth);
        Layers& layers = portrait.sides[int(side)];
        layers.hair = RenderHair(strands, figure, coverage, character.hair);
        // Reads the finished hair picture, so it must follow RenderHair.
        layers.scalp = FitScalp(layers.hair, coverage.rooted);
        if (character.hairOnly) {
            // Blank but of full size, so that drawing other layers over them stays in range.
            layers.skin = layers.whiskers = Picture(kPictureSize, kPictureSize);
        } else {
            layers.skin =
                Resolve(kPictureSize, kPictureSize, Skin(character, body, figure, Expression::Resting));
            layers.whiskers = RenderWhiskers(stubble, figure, coverage, character.hair);
        }
        if (side == Side::Front)
            AddFrontExtras(portrait, character, body, figure);
    }
    return portrait;
}

} // namespace bake::cast
