#include "engine/graphics/RenderTexture.h"

#include "engine/Runtime.h"

namespace engine {

const RenderTexturePtr& RenderTexture::Active() {
    return Runtime::Current().device.activeTarget;
}

void RenderTexture::SetActive(RenderTexturePtr target) {
    Runtime::Current().device.activeTarget = std::move(target);
}

void RenderTexture::ClearActive(const Color& color) {
    // A target that is not on the device is clear already, and need take no memory for that.
    if (Active() && !Active()->onDevice && color == Color::Clear())
        return;
    Device& device = Runtime::Current().device;
    device.Bind(Active().get());
    device.Clear(color);
}

void RenderTexture::ReadActive(PixelRect block, Texture& texture, Vec2i to) {
    if (Active())
        Runtime::Current().device.Read(*Active(), block, texture, to);
    else
        texture.CopyBlock(*Application::CaptureScreen(), block, to);
}

} // namespace engine
