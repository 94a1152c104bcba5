#pragma once

#include "engine/graphics/Texture.h"

namespace engine {

/// A picture on the graphics device that a camera draws into. It takes device memory from its first use.
class RenderTexture {
public:
    RenderTexture(int width, int height) : size(width, height) {}

    Vec2i Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    /// Frees the device memory; the picture is transparent black when next used.
    void Release() { onDevice.reset(); }

    /// The target that `ClearActive` and `ReadActive` work on; null stands for the screen.
    static const std::shared_ptr<RenderTexture>& Active();
    static void SetActive(std::shared_ptr<RenderTexture> target);
    static void ClearActive(const Color& color);
    /// Copies `block` into `texture` at `to`, clipped to both. The texture is not applied.
    static void ReadActive(PixelRect block, Texture& texture, Vec2i to = {0, 0});

private:
    friend class Device;

    Vec2i size;
    std::shared_ptr<DeviceTexture> onDevice;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

} // namespace engine
