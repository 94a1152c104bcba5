#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/RenderTexture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Window;

/// The graphics device. Its textures hold premultiplied alpha, so that filtering across a cut edge makes no
/// dark fringe. Everything here takes pixels with Y up.
class Device {
public:
    explicit Device(const Window& window);
    ~Device();

    /// Directs drawing to `target`, or for null to the window's screen area.
    void Bind(RenderTexture* target);
    /// The whole target, and for the window the bars beside the screen too.
    void Clear(const Color& color);
    void Draw(const DrawContext& context, const Texture* texture, std::span<const Vertex> vertices,
              std::span<const int> indices);
    void Present();
    void Read(RenderTexture& source, PixelRect block, Texture& texture, Vec2i to);

    RenderTexturePtr activeTarget;

private:
    /// Fills `projected`, and returns the box around it; nothing when a vertex lies behind the camera.
    std::optional<Rect> Project(const DrawContext& context, std::span<const Vertex> vertices);
    /// The texture as it stands on the device, halved `level` times, brought up to date.
    SDL_Texture* Resident(const Texture& texture, int level);
    void Upload(const Texture& texture, int level, const PixelRect& changed, SDL_Texture* target);
    DeviceTexture& Own(std::shared_ptr<DeviceTexture>& slot) const;

    const Window& window;
    std::shared_ptr<SDL_Renderer> renderer;
    /// False only on a renderer that cannot blend premultiplied colours.
    bool premultiply = true;
    Vec2i targetSize;
    std::vector<SDL_Vertex> projected;
    std::vector<Color32> staging;
};

} // namespace engine
