#pragma once

namespace painting {

/// Sorts texture slots, so that a stroke can reach some and spare others.
struct Vexl_Group {
    constexpr Vexl_Group(int index = 0) : index(index) {}
    constexpr operator int() const { return index; }

    int index;
};

inline constexpr int kAllGroups = -1;

/// Bit n stands for group n.
struct Vexl_GroupMask {
    constexpr Vexl_GroupMask(int mask = kAllGroups) : mask(mask) {}
    constexpr operator int() const { return mask; }

    int mask;
};

} // namespace painting
