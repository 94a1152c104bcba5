#pragma once

#include "cast/Character.h"

namespace bake::cast {

/// Where the features lie, for the half of the face with positive x.
struct Landmarks {
    vec2 eye;
    float eyeScale;
    float browY;
    float noseY;
    float mouthY;
    float mouthHalfWidth;
    float chinY;
    float collarY;
    vec3 ear;
    vec3 earLobe;
};

/// One character's sculpted forms, as distance fields. The cranium is the same for everybody, so that any
/// hair fits a selfie.
class Body {
public:
    static constexpr float kNeckZ = -0.06f;

    explicit Body(const Character& character);

    const Landmarks& Marks() const { return marks; }
    float NeckRadius() const { return neckRadius; }
    float ShoulderWidth() const { return shoulderWidth; }

    /// The head and neck without nose and ears: what hair grows on.
    float Skull(vec3 p) const;
    /// The skull with room for the ears: what hair slides over.
    float Padded(vec3 p) const;
    float Skin(vec3 p) const;
    /// The cape without its folds.
    float Shoulders(vec3 p) const;
    float Cape(vec3 p) const;

    /// The z of the skull's front at a place on the face.
    float FaceDepth(vec2 place) const;
    /// How far the lips stand out. Only the profile shows them so: from the front they are painted, which
    /// lets an expression move them.
    float LipRelief(vec3 p) const;

private:
    float Nose(vec3 p) const;
    float Ear(vec3 p) const;

    Face face;
    Landmarks marks;
    float noseScale;
    float neckRadius;
    float shoulderWidth;
    float noseRootZ;
};

} // namespace bake::cast
