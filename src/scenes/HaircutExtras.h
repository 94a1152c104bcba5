#pragma once

#include "scenes/HaircutPage.h"

namespace scenes {

// What is added to the haircut page once it stands.
void AddFallingHair(MainScene& scene, const HaircutPage& page);
void AddColorPicker(MainScene& scene, const HaircutPage& page);
void AddSelfiePanels(const HaircutPage& page);
void AddStickers(MainScene& scene, const HaircutPage& page);
/// The photo camera's recipes and textures, and the studio that is shown while it works.
void AddShots(MainScene& scene, const HaircutPage& page);
void AddResultPage(MainScene& scene, const HaircutPage& page);

HairParticleSystem& AddHairPieces(SceneObject& holder, MeshPtr layerMesh);
/// Fills its parent, and closes as the haircut controller loads a character.
SceneObject& AddLoadProgressRing(SceneObject& parent, float thickness);

} // namespace scenes
