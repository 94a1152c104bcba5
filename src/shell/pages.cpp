/*
 * Publishes the scene's registry and runs texture clean-up as routines on it, so that the work can
 * be spread over frames.
 */
#include "shell/pages.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "foundation/RenderUtilities.h"
#include "haircut/falling/HairFalls.h"

using namespace engine;

namespace {

// The vector is held by value, which keeps the textures alive between frames. A null entry still
// costs its frame.
Routine EmptyTextures(std::vector<TexturePtr> textures) {
    for (const TexturePtr& texture : textures) {
        if (texture) {
            texture->Reinitialize(0, 0);
            texture->Apply();
        }
        co_await NextFrame{};
    }
    co_await Assets::ReleaseUnused();
}

Routine ClearPhotoTarget(RenderTexturePtr target) {
    if (target)
        HLV::RenderUtilities::ClearOutRenderTexture(target);
    co_await Assets::ReleaseUnused();
}

} // namespace

void pages::CleanupTextures(std::vector<TexturePtr> textures) {
    // The routine needs a live component to run on.
    if (Instance && Instance->IsLive())
        Instance->StartRoutine(EmptyTextures(std::move(textures)));
}

void pages::OnCreate() {
    HairFalls->Initialize();
    Instance = this;
    Input::SetMultiTouchEnabled(false);
}

void pages::OnStart() {
    StartRoutine(ClearPhotoTarget(PhotoCam->targetTexture));
}

void white::Ready() {
    // A registry that is already set is kept.
    if (!pages)
        pages = Scenes::Find<::pages>();
}
