#pragma once

#include "cast/hair/Comb.h"
#include "cast/hair/Growth.h"

namespace bake::cast {

/// Grows a character's hair and long beard once, in three dimensions, so that the four sides agree.
class Stylist {
public:
    static Locks Dress(const Character& character, const Body& body, const Growth& growth);

private:
    Stylist(const Character& character, const Body& body, const Growth& growth);

    std::vector<vec3> Roots(float density = 1);
    Lock& Add(std::vector<Knot> knots);
    /// Clumps the locks from `first` on, unless they are cords or curls, which keep apart.
    void FormTresses(int size, float strength, std::size_t first = 0);
    bool IsCorded() const { return hair.texture == HairTexture::Locs || hair.texture == HairTexture::Braids; }

    // Stylist.cpp
    void Loose();
    /// Smooth hair close to the crown, which fills the gaps between ringlets.
    void Underlay(vec3 crown);
    void Shag();
    void Quiff();
    void Spikes();
    void Mohawk();
    void Afro();
    /// Lays the lock as part of the fringe, if its root belongs there.
    bool AddToFringe(vec3 root);

    // StylistTies.cpp
    void Tied();
    void Gather(vec3 root, vec3 tie);
    void Band(vec3 centre, vec3 axis, float radius);
    void Tail(vec3 tie, float fullness);
    void Bunch(const std::vector<Knot>& spine, float fullness);
    void Plait(const std::vector<Knot>& spine, float radius);
    void Bun(vec3 tie, float radius);
    void Puff(vec3 tie, float radius);

    // StylistBeards.cpp
    void LongBeard();
    void Moustache();

    const Hair& hair;
    const Body& body;
    const Growth& growth;
    Random random;
    Locks locks;
};

} // namespace bake::cast
