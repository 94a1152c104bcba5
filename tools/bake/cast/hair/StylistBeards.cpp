/*
 * Builds the face hair and appends it to the shared `locks`, marked as neither dyed nor on the
 * scalp. The beard drapes locks from scattered roots along a flow field, while the moustache bends
 * a fixed number of short curves between points on the face. Both draw from `random`, so the order
 * of calls affects the result.
 */
#include "cast/hair/Stylist.h"

namespace bake::cast {

void Stylist::LongBeard() {
    const Landmarks& marks = body.Marks();
    const float pointY = marks.chinY - mix(0.45f, 1.25f, hair.beardLength);
    const bool curly = hair.texture == HairTexture::Coils || hair.texture == HairTexture::Ringlets;
    const std::size_t first = locks.size();
    for (const vec3 root : growth.Roots(&Growth::Chin, 3000, random)) {
        // Only roots that are both low and far back are dropped; a low one in front still grows.
        if (root.z < 0.3f && root.y < marks.chinY + 0.15f)
            continue;
        const float stray = random.Within(0.14f);
        const auto flow = [=](vec3 p) {
            // Above the mouth the flow spreads away from the middle, and below the chin it turns
            // inwards, which draws the beard to a point.
            const float below = Ramp(marks.mouthY, marks.chinY - 0.3f, p.y);
            return vec3(stray + p.x * mix(0.15f, -0.38f, below), -1, 0.3f * below * Ramp(1.3f, 0.6f, p.z));
        };
        // The hem is a parabola: before the random part, a root at x = 0.5 ends 0.15 higher than
        // one in the middle.
        const Comb comb{.flow = flow,
                        .length = mix(0.45f, 1.6f, Ramp(-0.45f, -1.15f, root.y)) * random.Between(0.7f, 1.1f),
                        .hemY = pointY + 0.6f * root.x * root.x + random.Between(0, 0.25f),
                        .height = random.Between(0.07f, 0.14f + 0.12f * hair.beardLength),
                        .rise = 0.3f,
                        .clingY = 1};
        locks.push_back({.knots = Drape(body, root, comb),
                         .texture = curly ? hair.texture : HairTexture::Wavy,
                         .radius = curly ? 0.06f : 0.09f,
                         .flatness = 0.6f,
                         .tip = curly ? 0.7f : 0.08f,
                         .root = 0.55f,
                         .onScalp = false,
                         .dyed = false});
    }
    // Starting at `first` leaves the hair laid earlier as it was.
    FormTresses(6, 0.6f, first);
}

void Stylist::Moustache() {
    constexpr int kLocksASide = 14;
    const Landmarks& marks = body.Marks();
    const auto onLip = [&](float x, float y, float standOff) {
        return vec3(x, y, body.FaceDepth({x * 0.9f, y}) + standOff);
    };
    for (const float side : {-1.f, 1.f})
        for (int i = 0; i < kLocksASide; ++i) {
            const float out = float(i) / kLocksASide;
            const float y = marks.noseY - 0.105f + random.Within(0.012f);
            const float reach = marks.mouthHalfWidth + random.Between(0.06f, 0.22f);
            const float sag = marks.mouthY + 0.03f + 0.09f * out;
            // The second point drops to `sag` for the innermost lock and stays near the lip line
            // for the outer ones.
            Lock lock{.knots =
                          Follow({onLip(side * (0.015f + 0.1f * out), y, 0.02f),
                                  onLip(side * (0.1f + 0.14f * out), mix(sag, y, out), 0.09f),
                                  onLip(side * reach * 0.8f, sag - 0.06f, 0.08f),
                                  onLip(side * reach, marks.mouthY + random.Between(0.05f, 0.13f), 0.09f)}),
                      .radius = 0.042f,
                      .flatness = 0.8f,
                      .tip = 0.1f,
                      .root = 0.6f,
                      .onScalp = false,
                      .dyed = false};
            // Tilts the innermost lock down by 0.1 and the outermost up by about 0.83, so the
            // locks overlap at different angles.
            for (Knot& knot : lock.knots)
                knot.outward = Unit(knot.outward + kUp * (out - 0.1f));
            locks.push_back(std::move(lock));
        }
}

} // namespace bake::cast
