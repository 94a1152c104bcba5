/*
 * Lays shrunken portraits out in a grid, three characters across with their sides next to each
 * other, on two sheets of the same layout.
 */
#include "cast/ContactSheets.h"

namespace bake::cast {
namespace {

constexpr int kCell = 256;
constexpr int kAcross = 3;
constexpr int kStrip = kCell * int(kSides.size());
constexpr vec4 kPaper{0.93f, 0.9f, 0.85f, 1};

} // namespace

// Rows are rounded up: 7 characters need (7 + 2) / 3 = 3 rows.
ContactSheets::ContactSheets(int characters)
    : withHair(kStrip * std::min(characters, kAcross), kCell * ((characters + kAcross - 1) / kAcross),
               kPaper),
      withoutHair(withHair) {}

void ContactSheets::Add(int index, const Portrait& portrait) {
    // Index 4 starts at column 1, row 1. Each index has cells of its own, so parallel calls never
    // draw over each other.
    ivec2 corner(index % kAcross * kStrip, index / kAcross * kCell);
    for (const Layers& layers : portrait.sides) {
        Draw(withHair, Shrink(layers.Flatten(true), {0, 0}, kPictureSize, kCell), corner);
        Draw(withoutHair, Shrink(layers.Flatten(false), {0, 0}, kPictureSize, kCell), corner);
        corner.x += kCell;
    }
}

void ContactSheets::Save(const std::filesystem::path& folder) const {
    SavePng(withHair, folder / "cast-with-hair.png");
    SavePng(withoutHair, folder / "cast-without-hair.png");
}

} // namespace bake::cast
