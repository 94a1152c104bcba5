/*
 * Copies a texture's size and pixels when constructed, and writes them back on each `Perform`.
 */
#include "painting/canvas/Vexl_UndoState.h"

#include "platform/log/Log.h"

namespace painting {

Vexl_UndoState::Vexl_UndoState(const engine::TexturePtr& texture) : Texture(texture) {
    // The weak pointer is then empty too, so `Perform` only logs.
    if (!texture)
        return;
    Width = texture->Width();
    Height = texture->Height();
    Pixels = texture->GetPixels32();
}

void Vexl_UndoState::Perform() const {
    const auto texture = Texture.lock();
    if (!texture)
        return platform::LogInfo("Can't perform undo");
    platform::LogInfo("Perform Undo");
    // The size must come back first, since the saved pixels fit only the saved size.
    if (texture->Width() != Width || texture->Height() != Height)
        texture->Reinitialize(Width, Height);
    texture->SetPixels32(Pixels);
    texture->Apply();
}

} // namespace painting
