#pragma once

#include "cast/figure/Body.h"

#include <vector>

namespace bake::cast {

/// Where on a character's head hair grows. Every density runs from 0, bare, to 1, and is soft at its edge.
class Growth {
public:
    Growth(const Character& character, const Body& body)
        : hair(character.hair), body(body), temples(mix(-0.06f, 0.08f, character.build)) {}

    /// Within the natural hairline.
    float Scalp(vec3 p) const;
    /// How far a point lies from the hairline round the face.
    float Inland(vec3 p) const;
    /// The part of the scalp that carries long hair.
    float Mane(vec3 p) const;
    float Chin(vec3 p) const;
    float Moustache(vec3 p) const;
    /// Wherever hair that can be cut is rooted.
    float Rooted(vec3 p) const;

    /// Of `count` points spread over the whole skull, those where `density` is above a half.
    std::vector<vec3> Roots(float (Growth::*density)(vec3) const, int count, Random& random) const;

private:
    const Hair& hair;
    const Body& body;
    /// How much higher the hairline runs at the corners of the forehead.
    float temples;
};

} // namespace bake::cast
