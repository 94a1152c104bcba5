/*
 * Finishes a stroke by dropping loose hair and saving a snapshot, and steps back through the
 * snapshots on undo. Hair and whiskers have separate rings of textures that share one position, so
 * both must be saved and restored together. The undo button follows the number of snapshots left.
 */
#include "haircut/CutHair.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "haircut/falling/HairFalls.h"
#include "haircut/falling/HairParticleSystem.h"
#include "haircut/tools/ToolButtons.h"
#include "platform/settings/StoredSettings.h"
#include "shell/pages.h"

using namespace engine;

namespace {

constexpr std::string_view kDrawnCountKey = "DrawnCount";

} // namespace

void CutHair::StartedDrawing() {
    if (playToolSounds)
        toolAudioSource->Play();
}

void CutHair::CuttingAt(Vec3 /*position*/) {
    isCuttingHair = true;
}

void CutHair::FinishedDrawing() {
    isCuttingHair = false;
    toolAudioSource->Stop();
    // Loose hair goes before the snapshot is taken, so the saved state no longer holds it.
    white::pages->HairFalls->DetectFallingHairNow();
    SaveUndo();

    auto& settings = platform::Get<platform::StoredSettings>();
    settings.SetInt(kDrawnCountKey, settings.GetInt(kDrawnCountKey) + 1);
    settings.Save();
}

void CutHair::SaveUndo() {
    // Once the ring is full the count stays put and the oldest snapshot is overwritten.
    totalUndosAvailable = std::min<int>(totalUndosAvailable + 1, std::ssize(HairUndoTextures));
    MoveUndoPosition(1);
    CopyTextureTo(*HairTexture, *HairUndoTextures[currentUndoPosition]);
    CopyTextureTo(*WhiskersTexture, *WhiskersUndoTextures[currentUndoPosition]);
    UpdateUndoButton();
}

void CutHair::Undo() {
    // The newest snapshot is the present state, so three snapshots allow two undos.
    if (totalUndosAvailable <= 1)
        return;
    MoveUndoPosition(-1);
    CopyTextureTo(*HairUndoTextures[currentUndoPosition], *HairTexture);
    CopyTextureTo(*WhiskersUndoTextures[currentUndoPosition], *WhiskersTexture);
    --totalUndosAvailable;
    white::pages->HairParticleSystem->HideAll();
    UpdateUndoButton();
}

void CutHair::HackUndo() {
    if (CutHair* controller = Scenes::Find<CutHair>())
        controller->Undo();
}

void CutHair::MoveUndoPosition(int step) {
    const int slots = static_cast<int>(HairUndoTextures.size());
    // Adding `slots` keeps the remainder from going negative: with 5 slots, a step of -1 from 0
    // gives 4.
    currentUndoPosition = (currentUndoPosition + step + slots) % slots;
}

void CutHair::UpdateUndoButton() const {
    white::pages->UndoButton->Button->interactable = totalUndosAvailable > 1;
}
