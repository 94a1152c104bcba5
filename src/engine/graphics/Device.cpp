/*
 * Draws triangles through an SDL renderer and keeps copies of textures on it, created and
 * refreshed when a draw needs them. Bind must come before Draw, because it sets the target size by
 * which Y-up pixels are flipped to SDL's Y-down ones. Draw projects the vertices, picks a halving
 * level from the result, has Resident bring that copy up to date through Upload, and submits the
 * geometry. `projected` and `staging` are scratch buffers reused between calls.
 */
#include "engine/graphics/Device.h"

#include "engine/Window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

// Levels run from 0 to 4, so the smallest copy has a sixteenth of the full side.
constexpr int kLevels = 5;

// Computes value * factor / 255, rounded, without a division. For 128 and 128: 16512, plus 64,
// shifted by 8 gives 64.
constexpr std::uint8_t Scaled(unsigned value, unsigned factor) {
    const unsigned product = value * factor + 128;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

void Premultiply(std::span<Color32> colors) {
    for (Color32& c : colors)
        if (c.a != 255)
            c = {Scaled(c.r, c.a), Scaled(c.g, c.a), Scaled(c.b, c.a), c.a};
}

// Rounds down: 64 at alpha 128 comes back as 127. Alpha 0 is skipped because its colour is lost
// and the division would be by zero; the cap covers channels larger than their alpha.
void Unpremultiply(std::span<Color32> colors) {
    for (Color32& c : colors) {
        const auto restore = [&](int value) {
            return static_cast<std::uint8_t>(std::min(255, value * 255 / c.a));
        };
        if (c.a != 0 && c.a != 255)
            c = {restore(c.r), restore(c.g), restore(c.b), c.a};
    }
}

/// Averages blocks of 2^level pixels a side, in place. A block at the edge may be cut short.
void Reduce(std::span<Color32> colors, Vec2i size, int level) {
    const int side = 1 << level;
    // Working in place is possible because each block yields one pixel, so writing stays behind
    // the pixels still to be read. The result is packed without gaps between rows.
    std::size_t written = 0;
    for (int bottom = 0; bottom < size.y; bottom += side) {
        for (int left = 0; left < size.x; left += side) {
            const Vec2i end = glm::min(Vec2i{left, bottom} + side, size);
            glm::ivec4 sum{0};
            for (int y = bottom; y < end.y; ++y)
                for (const Color32 c :
                     colors.subspan(static_cast<std::size_t>(y) * size.x + left, end.x - left))
                    sum += glm::ivec4{c.r, c.g, c.b, c.a};
            // Divides by the pixels actually summed, so a block cut short at the edge does not
            // turn darker.
            const glm::vec<4, std::uint8_t> mean{sum / ((end.x - left) * (end.y - bottom))};
            colors[written++] = {mean.x, mean.y, mean.z, mean.w};
        }
    }
}

// Rounds up, so that a cut-short block still gets its pixel: 5 at level 1 becomes 3.
Vec2i ReducedSize(Vec2i size, int level) {
    return (size + (1 << level) - 1) >> level;
}

/// How often to halve a texture so that fewer than two of its pixels fall on one of the target's.
/// Bilinear filtering skips pixels beyond that, and fine lines flicker.
int LevelFor(const Texture& texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    // Twice the triangle's area; the factor is in both sums and drops out of the comparison.
    const auto area = [](SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
        return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    };
    float onTarget = 0, onTexture = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const SDL_Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]],
                         &c = vertices[indices[i + 2]];
        onTarget += area(a.position, b.position, c.position);
        onTexture += area(a.tex_coord, b.tex_coord, c.tex_coord);
    }
    onTexture *= static_cast<float>(texture.Width()) * static_cast<float>(texture.Height());
    int level = 0;
    // Each halving leaves a quarter of the pixels. For 1000 by 1000 pixels drawn on 300 by 300,
    // 1,000,000 exceeds 360,000 but 250,000 does not, which gives level 1.
    for (; level < kLevels - 1 && onTexture > 4 * onTarget; ++level)
        onTexture /= 4;
    return level;
}

} // namespace

/// The copies of one texture on the device: at full size and, where needed, halved once or more.
class DeviceTexture {
public:
    // `stale` gathers changes until this level is next drawn, so levels that are not in use cost
    // no upload.
    struct Level {
        SDL_Texture* texture = nullptr;
        /// In full-size pixels.
        PixelRect stale;
    };

    explicit DeviceTexture(std::weak_ptr<SDL_Renderer> renderer) : renderer(std::move(renderer)) {}
    DeviceTexture(const DeviceTexture&) = delete;
    ~DeviceTexture() {
        // A renderer takes its textures with it.
        for (const Level& level : levels)
            if (level.texture && !renderer.expired())
                SDL_DestroyTexture(level.texture);
    }

    // Weak, so that a texture outliving the device does not keep the renderer alive; its expiry
    // tells Own to start afresh.
    std::weak_ptr<SDL_Renderer> renderer;
    std::array<Level, kLevels> levels;
};

Device::Device(const Window& window) : window(window) {
    // SDL reads this hint while creating the renderer, so it has to be set first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Renderer* created = SDL_CreateRenderer(window.Native(), -1, SDL_RENDERER_TARGETTEXTURE);
    if (!created)
        throw std::runtime_error(std::string{"there is no way to draw on this display ("} + SDL_GetError() +
                                 ")");
    renderer.reset(created, SDL_DestroyRenderer);

    // Source-over for premultiplied colours: the source factor is one because the colour already
    // contains its alpha.
    const SDL_BlendMode over = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // The renderer's draw mode serves untextured triangles, and Resident copies it to new
    // textures, so this one choice governs both.
    premultiply = SDL_SetRenderDrawBlendMode(created, over) == 0;
    if (!premultiply)
        SDL_SetRenderDrawBlendMode(created, SDL_BLENDMODE_BLEND);
}

Device::~Device() {
    // SDL leaks a command when it destroys a renderer that is still drawing into a texture.
    SDL_SetRenderTarget(renderer.get(), nullptr);
}

// Replacing the slot drops the old copies; the new ones start without textures, so the next use
// creates and fills them.
DeviceTexture& Device::Own(std::shared_ptr<DeviceTexture>& slot) const {
    // The texture may have been drawn by an earlier application.
    if (!slot || slot->renderer.expired())
        slot = std::make_shared<DeviceTexture>(renderer);
    return *slot;
}

void Device::Bind(RenderTexture* target) {
    if (!target) {
        const PixelRect area = window.ScreenArea();
        const SDL_Rect viewport{area.x, area.y, area.width, area.height};
        SDL_SetRenderTarget(renderer.get(), nullptr);
        SDL_RenderSetViewport(renderer.get(), &viewport);
        targetSize = {area.width, area.height};
        return;
    }

    targetSize = target->Size();
    // A reference into the slot, so that a texture created below is kept for the next Bind.
    SDL_Texture*& texture = Own(target->onDevice).levels[0].texture;
    const bool isNew = !texture;
    if (isNew)
        texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                    targetSize.x, targetSize.y);
    if (!texture || SDL_SetRenderTarget(renderer.get(), texture) != 0)
        throw std::runtime_error(std::string{"The render texture cannot be used: "} + SDL_GetError());
    // A new target texture has undefined contents until it is cleared.
    if (isNew)
        Clear(Color::Clear());
}

void Device::Clear(const Color& color) {
    Color32 bytes = ToColor32(color);
    // Clearing does not blend, so the colour must already be in the target's form. That is
    // premultiplied in either mode, since SDL's ordinary blending also multiplies the source by
    // its alpha.
    Premultiply({&bytes, 1});
    SDL_SetRenderDrawColor(renderer.get(), bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_RenderClear(renderer.get());
}

std::optional<Rect> Device::Project(const DrawContext& context, std::span<const Vertex> vertices) {
    projected.clear();
    Vec2 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
    for (const Vertex& vertex : vertices) {
        const Vec4 homogeneous = context.toPixels * Vec4{vertex.position, 1};
        const Vec2 pixel = Vec2{homogeneous} / homogeneous.w;
        // Written as a negation so that a NaN w fails too; the sum is not finite if either
        // coordinate is not. One such vertex drops the whole draw, as triangles are not cut at the
        // camera.
        if (!(homogeneous.w > 0) || !std::isfinite(pixel.x + pixel.y))
            return std::nullopt;
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);

        // The group's alpha goes in before premultiplying, so that it dims the colour channels as
        // well.
        Color32 color = ToColor32(vertex.color.WithAlpha(vertex.color.a * context.alpha));
        if (premultiply)
            Premultiply({&color, 1});
        // Only the stored position is flipped: on a target 600 high, y 100 becomes 500. The
        // returned box stays Y up, to be compared with the clip. Clamped coordinates mean that
        // textures do not repeat.
        projected.push_back({{pixel.x, static_cast<float>(targetSize.y) - pixel.y},
                             {color.r, color.g, color.b, color.a},
                             {Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)}});
    }
    return Rect::Between(min, max);
}

void Device::Draw(const DrawContext& context, const Texture* texture, std::span<const Vertex> vertices,
                  std::span<const int> indices) {
    if (vertices.empty() || indices.empty() || (texture && texture->IsEmpty()))
        return;
    // Must precede LevelFor, which indexes the vertices without checking.
    if (std::ranges::any_of(indices, [&](int index) { return index < 0 || index >= std::ssize(vertices); }))
        throw std::out_of_range("A triangle names a vertex that is not there");
    const std::optional<Rect> bounds = Project(context, vertices);
    // Leaves before Resident, so that a drawable outside the clip causes no upload.
    if (!bounds || bounds->ClippedTo(context.clip).IsEmpty())
        return;

    SDL_Texture* resident = texture ? Resident(*texture, LevelFor(*texture, projected, indices)) : nullptr;
    if (texture && !resident)
        return;
    // Rounding the edges rather than the size lets neighbouring clips meet without a gap. On a
    // target 600 high, y from 100 to 300 becomes a top of 300 and a height of 200.
    const Vec2i min{glm::round(context.clip.Min())}, max{glm::round(context.clip.Max())};
    const SDL_Rect clip{min.x, targetSize.y - max.y, max.x - min.x, max.y - min.y};
    SDL_RenderSetClipRect(renderer.get(), &clip);
    SDL_RenderGeometry(renderer.get(), resident, projected.data(), static_cast<int>(projected.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

SDL_Texture* Device::Resident(const Texture& texture, int level) {
    DeviceTexture& copies = Own(texture.onDevice);
    // Taking the pending area empties it, so it has to be noted in all levels now, including those
    // not drawn this time.
    const PixelRect changed = std::exchange(texture.awaitingUpload, {});
    for (DeviceTexture::Level& each : copies.levels)
        each.stale = each.stale.JoinedWith(changed);

    DeviceTexture::Level& copy = copies.levels[static_cast<std::size_t>(level)];
    if (!copy.texture) {
        const Vec2i size = ReducedSize(texture.Size(), level);
        // A new copy starts wholly stale, so the code below fills it completely.
        copy = {SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x,
                                  size.y),
                texture.Bounds()};
        if (!copy.texture)
            return nullptr;
        SDL_BlendMode mode{};
        // SDL blends textured geometry by the texture's own mode, not the renderer's.
        SDL_GetRenderDrawBlendMode(renderer.get(), &mode);
        SDL_SetTextureBlendMode(copy.texture, mode);
    }
    if (const PixelRect stale = std::exchange(copy.stale, {}).ClippedTo(texture.Bounds()); !stale.IsEmpty())
        Upload(texture, level, stale, copy.texture);

    const SDL_ScaleMode wanted =
        texture.filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (SDL_ScaleMode mode{}; SDL_GetTextureScaleMode(copy.texture, &mode) == 0 && mode != wanted) {
        // SDL changes the mode at once, and leaves its own record of the bound texture out of date.
        SDL_RenderFlush(renderer.get());
        SDL_SetTextureScaleMode(copy.texture, wanted);
    }
    return copy.texture;
}

void Device::Upload(const Texture& texture, int level, const PixelRect& changed, SDL_Texture* target) {
    // Rows go up in memory order, so the device's texture coordinates are the texture's own.
    const Vec2i first = Vec2i{changed.x, changed.y} >> level;
    // Widens the area to whole blocks, since a reduced pixel depends on its full block. At level
    // 2, x from 5 to 7 becomes reduced pixel 1, read from full-size pixels 4 to 8.
    const Vec2i end = ReducedSize({changed.x + changed.width, changed.y + changed.height}, level);
    const Vec2i origin = first << level;
    // The last block may reach past the texture's edge, so the size is cut there.
    const Vec2i size = glm::min(end << level, texture.Size()) - origin;

    const auto rowLength = static_cast<std::size_t>(size.x);
    // The buffer only grows, which spares an allocation on most uploads; `block` covers just the
    // part in use.
    staging.resize(std::max(staging.size(), rowLength * size.y));
    const std::span<Color32> block{staging.data(), rowLength * size.y};
    for (int y = 0; y < size.y; ++y) {
        const std::span<Color32> row = block.subspan(y * rowLength, rowLength);
        texture.ReadRow(origin.x, origin.y + y, row);
        // Premultiplying comes before Reduce, so that transparent pixels add no colour to the
        // averages.
        if (premultiply)
            Premultiply(row);
    }
    if (level > 0)
        Reduce(block, size, level);
    const SDL_Rect area{first.x, first.y, end.x - first.x, end.y - first.y};
    // The row pitch is the reduced width, matching the packed rows that Reduce leaves.
    SDL_UpdateTexture(target, &area, block.data(), area.w * static_cast<int>(sizeof(Color32)));
}

void Device::Present() {
    SDL_RenderPresent(renderer.get());
}

void Device::Read(RenderTexture& source, PixelRect block, Texture& texture, Vec2i to) {
    // Added to a source position, this gives the texture position, so both limits can be applied
    // in source pixels. With block.x 10 and to.x 4 the shift is -6, and texture column 0 lies at
    // source column 6.
    const Vec2i shift = to - Vec2i{block.x, block.y};
    block = block.ClippedTo({0, 0, source.Width(), source.Height()})
                .ClippedTo({-shift.x, -shift.y, texture.Width(), texture.Height()});
    if (block.IsEmpty())
        return;

    // `source` stays bound afterwards, so a caller must Bind again before drawing elsewhere.
    Bind(&source);
    const auto rowLength = static_cast<std::size_t>(block.width);
    std::vector<Color32> colors(rowLength * block.height);
    const SDL_Rect area{block.x, source.Height() - block.y - block.height, block.width, block.height};
    if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, colors.data(),
                             block.width * static_cast<int>(sizeof(Color32))) != 0)
        throw std::runtime_error(std::string{"The render texture cannot be read: "} + SDL_GetError());
    // Target pixels are premultiplied, while the texture's rows are stored with plain colours.
    Unpremultiply(colors);
    // SDL delivers the top row first and the texture counts from the bottom, so the rows are taken
    // in reverse.
    for (int y = 0; y < block.height; ++y)
        texture.WriteRow(block.x + shift.x, block.y + shift.y + y,
                         std::span(colors).subspan((block.height - 1 - y) * rowLength, rowLength));
}

} // namespace engine
