/*
 * Turns a body's distance fields and a character's outfit into one coloured mesh. The order in
 * BuildFigure matters, because each pass over the vertices affects whatever has been added so far:
 * the blush sees just the skin, the creases see skin, cape and collar, and the accessories come
 * after all of them. Skin, cape, collar bands and backrest are sampled from fields, while wires,
 * hoops and handles are tubes swept along traced paths.
 */
#include "cast/figure/Figure.h"

namespace bake::cast {
namespace {

constexpr Finish kGold{Material::Glossy, {0.98f, 0.76f, 0.28f}};
constexpr Finish kPaper{Material::Matte, {1, 0.99f, 0.97f}};
constexpr Finish kRubber{Material::Matte, {0.2f, 0.18f, 0.25f}};
constexpr float kFloorY = -3.2f;

template <typename Curve>
std::vector<vec3> Trace(Curve curve) {
    constexpr int kSteps = 64;
    std::vector<vec3> path;
    // Both t = 0 and t = 1 are included, giving 65 points. A closed curve thus ends where it
    // began, which tells AddTube to leave off the end caps.
    for (int i = 0; i <= kSteps; ++i)
        path.push_back(curve(float(i) / kSteps));
    return path;
}

void AddCollar(Mesh& mesh, const Body& body, const Outfit& outfit) {
    const auto addBand = [&](float y, float gap, float height, float thickness, Finish finish) {
        const auto band = [&](vec3 p) {
            const float z = p.z - Body::kNeckZ;
            // Height is measured from a plane tilted by 0.2, so the band drops in front like the
            // cape's neck opening.
            const float rise = p.y - y + 0.2f * z;
            // The last term narrows the band as it rises.
            const float out = length(vec2(p.x, z)) - body.NeckRadius() - gap + 0.15f * rise;
            // The profile is an upright line of half-length `height`, rounded by `thickness`.
            return length(vec2(out, std::max(std::abs(rise) - height, 0.f))) - thickness;
        };
        mesh.AddSolid(band, {-0.85f, y - 0.35f, -0.95f}, {0.85f, y + 0.35f, 0.75f}, 0.016f, finish);
    };
    addBand(body.Marks().collarY + 0.03f, 0.012f, 0.04f, 0.024f, kPaper);
    addBand(body.Marks().collarY - 0.07f, 0.06f, 0.02f, 0.052f, {Material::Matte, outfit.trim});
}

void AddGlasses(Mesh& mesh, const Body& body, const Outfit& outfit) {
    const Landmarks& marks = body.Marks();
    const bool round = outfit.glasses == Glasses::Round;
    const vec2 radii = round ? vec2(0.295f, 0.27f) : vec2(0.305f, 0.225f);
    const float power = round ? 1 : 0.58f;
    const float wire = round ? 0.016f : 0.023f;
    const Finish finish{Material::Glossy, outfit.frames};
    const auto onLens = [&](float x, float y) {
        // The lenses lie on one curved surface that falls back towards the temples: level with the
        // eyes, z is 1.09 in the middle and about 0.92 at x = 0.69. Rims, bridge and the front
        // ends of the arms all use it, so they meet.
        return vec3(x, marks.eye.y + y, 1.09f - 0.36f * x * x + 0.08f * y);
    };
    // A power below 1 pushes the rim's diagonals outwards: 0.707 becomes about 0.82 at 0.58, which
    // squares the oval. The sign is taken off first because pow of a negative number with such a
    // power is NaN.
    const auto squared = [&](float v) { return Sign(v) * std::pow(std::abs(v), power); };
    for (const float side : {-1.f, 1.f}) {
        mesh.AddTube(Trace([&](float t) {
                         return onLens(side * (marks.eye.x + radii.x * squared(std::cos(t * kTurn))),
                                       radii.y * squared(std::sin(t * kTurn)));
                     }),
                     wire, finish);
        const Bezier<vec3> arm{onLens(side * (marks.eye.x + radii.x - 0.01f), 0.08f),
                               {side * 0.86f, marks.eye.y + 0.1f, 0.8f},
                               {side * 0.97f, -0.15f, 0.3f},
                               {side * 0.94f, -0.2f, -0.14f}};
        mesh.AddTube(Trace(arm), wire, finish);
    }
    // Half the space between the lenses plus 0.01, so that the bridge runs into both rims. Round
    // glasses at an eye spacing of 1 give 0.395 - 0.295 + 0.01 = 0.11.
    const float gap = marks.eye.x - radii.x + 0.01f;
    mesh.AddTube(Trace([&](float t) { return onLens(mix(-gap, gap, t), 0.06f + 0.03f * std::sin(t * kPi)); }),
                 wire, finish);
}

void AddEarrings(Mesh& mesh, const Body& body, Earrings kind) {
    for (const float side : {-1.f, 1.f}) {
        const vec3 mirror(side, 1, 1);
        const vec3 lobe = body.Marks().earLobe;
        if (kind == Earrings::Studs) {
            mesh.AddBall((lobe + vec3(0.025f, 0, 0.01f)) * mirror, 0.042f, kGold);
            continue;
        }
        constexpr float kHoop = 0.14f;
        mesh.AddTube(Trace([&](float t) {
                         const vec3 swing = vec3(0.65f, 0, 0.76f) * std::sin(t * kTurn);
                         // At t = 0 the hoop passes through the lobe, and cos - 1 is never
                         // positive, so the rest hangs below it, down to 0.28.
                         return (lobe + kHoop * (swing + kUp * (std::cos(t * kTurn) - 1))) * mirror;
                     }),
                     0.017f, kGold);
    }
}

void AddWheelchair(Mesh& mesh, const Body& body, const Outfit& outfit) {
    const Finish paint{Material::Glossy, outfit.frames};
    const float x = body.ShoulderWidth() + 0.14f;
    constexpr float kBackZ = -1.08f;
    constexpr float kHandleY = -1.86f;
    const auto backrest = [&](vec3 p) {
        // Height is limited upwards but not downwards: the back goes on below and is cut off by
        // the sampled box at kFloorY. The rounding puts its top near -2.16, under the box's limit
        // of -2.
        const vec3 beyond(std::abs(p.x) - x + 0.2f, p.y + 2.3f, std::abs(p.z - kBackZ));
        const float quilting = 0.012f * std::abs(std::sin(p.x * 5.5f));
        return length(max(beyond, 0.f)) - 0.14f - quilting;
    };
    mesh.AddSolid(backrest, {-x - 0.1f, kFloorY, kBackZ - 0.3f}, {x + 0.1f, -2, kBackZ + 0.3f}, 0.025f,
                  {Material::Matte, {0.27f, 0.27f, 0.4f}});
    for (const float side : {-1.f, 1.f}) {
        const vec3 foot(side * x, kFloorY, kBackZ - 0.1f);
        const vec3 bend(foot.x, kHandleY, foot.z);
        const vec3 grip = bend + vec3(side * 0.1f, 0.02f, -0.34f);
        const vec3 gripEnd = grip + vec3(side * 0.18f, 0.02f, -0.42f);
        // Repeating the bend as a control point, with another just below it, keeps the post
        // upright before it curves back to the grip.
        mesh.AddTube(Trace(Bezier<vec3>{foot, bend - kUp * 0.2f, bend, grip}), 0.075f, paint);
        mesh.AddTube(std::array{grip, gripEnd}, 0.105f, kRubber);
        for (const float y : {-2.42f, -2.7f})
            mesh.AddTube(std::array{vec3(foot.x, y, foot.z), vec3(foot.x - side * 0.2f, y, kBackZ)}, 0.095f,
                         kRubber);
    }
}

/// Light comes mostly from above, so that the chin shades the neck and the nose the lip on every side.
void ShadeCreases(Mesh& mesh, const Body& body) {
    // Above y = -1 the cape is skipped and 1 stands in for it. That exceeds the longest reach of
    // 0.4, so it counts as unobstructed.
    const auto figure = [&](vec3 p) { return std::min(body.Skin(p), p.y < -1 ? body.Cape(p) : 1.f); };
    for (Vertex& vertex : mesh.vertices) {
        // The upward pull stays below the normal's own length, so `rise` remains positive even on
        // a surface facing straight down, and the division below holds. The pull fades out towards
        // the cape's lower edge.
        const vec3 towards = Unit(vertex.normal + 0.55f * kUp * Ramp(-2.9f, -2.4f, vertex.position.y));
        const float rise = dot(towards, vertex.normal);
        float blocked = 0;
        for (const float reach : {0.035f, 0.09f, 0.2f, 0.4f})
            blocked += clamp(1 - figure(vertex.position + towards * reach) / (reach * rise), 0.f, 1.3f);
        vertex.openness = clamp(1 - 0.3f * blocked, 0.f, 1.f);
    }
}

/// Ears and the tip of the nose let the blood show.
void Flush(Mesh& mesh, const Landmarks& marks) {
    for (Vertex& vertex : mesh.vertices) {
        // Folding x lets one ear position serve both sides.
        const vec3 p(std::abs(vertex.position.x), vertex.position.y, vertex.position.z);
        const float flush = Bell(distance(p, marks.ear + vec3(0.12f, 0, -0.05f)), 0.24f) +
                            Bell(distance(p, vec3(0, marks.noseY, 1.18f)), 0.2f);
        vertex.colour *= mix(kWhite, Colour(1, 0.87f, 0.86f), flush);
    }
}

} // namespace

Mesh BuildFigure(const Character& character, const Body& body) {
    const Outfit& outfit = character.outfit;
    Mesh mesh;
    mesh.AddSolid([&](vec3 p) { return body.Skin(p); }, {-1.3f, -1.9f, -1.2f}, {1.3f, 1.1f, 1.4f}, 0.013f,
                  {Material::Skin, character.face.skin});
    // Runs while the mesh holds nothing but skin, since Flush tints by position and does not check
    // the material.
    Flush(mesh, body.Marks());
    mesh.AddSolid([&](vec3 p) { return body.Cape(p); }, {-2.2f, kFloorY, -1.55f}, {2.2f, -1.2f, 1.45f},
                  0.028f, {Material::Cape, outfit.cape});
    AddCollar(mesh, body, outfit);
    ShadeCreases(mesh, body);
    // The relief follows the shading because the fields used there do not contain the lips.
    for (Vertex& vertex : mesh.vertices)
        vertex.position.z += body.LipRelief(vertex.position);

    // Added last, accessories keep their initial openness of 1 and are not shifted by the lip
    // relief.
    if (outfit.glasses != Glasses::None)
        AddGlasses(mesh, body, outfit);
    if (outfit.earrings != Earrings::None)
        AddEarrings(mesh, body, outfit.earrings);
    if (outfit.wheelchair)
        AddWheelchair(mesh, body, outfit);
    return mesh;
}

} // namespace bake::cast
