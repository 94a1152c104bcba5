#pragma once

#include "engine/Color.h"
#include "engine/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Named by the order of the channels in memory. `RGB565` is packed and so has no channel bytes to paint on.
enum class PixelFormat { None, Alpha8, RGB24, RGBA32, ARGB32, BGRA32, RGB565 };
enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

int BytesPerPixel(PixelFormat format);

class DeviceTexture;

/// Pixels in memory, with straight alpha and row 0 at the bottom. Changes reach the screen after `Apply`,
/// and are only uploaded once something draws the texture. A texture with no pixels draws nothing.
class Texture {
public:
    static constexpr int kLargestSide = 16384;

    Texture();
    /// All bytes start as zero. Throws for a negative or absurd size.
    Texture(int width, int height, PixelFormat format = PixelFormat::RGBA32, bool mipMaps = false);
    /// A copy with pixels of its own, already applied.
    Texture(const Texture& other);
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    std::string name;
    FilterMode filter = FilterMode::Bilinear;
    /// For `SampleBilinear`; drawing always clamps.
    WrapMode wrap = WrapMode::Clamp;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2i Size() const { return {width, height}; }
    PixelRect Bounds() const { return {0, 0, width, height}; }
    bool IsEmpty() const { return pixels.empty(); }
    PixelFormat Format() const { return format; }
    /// Recorded for callers; the reduced copies that drawing needs are made when it needs them.
    bool HasMipMaps() const { return mipMaps; }

    /// Gives the same texture object a new size, and zero for every byte. Memory that it no longer needs is
    /// freed.
    void Reinitialize(int newWidth, int newHeight);
    void Reinitialize(int newWidth, int newHeight, PixelFormat newFormat, bool withMipMaps = false);
    /// Takes over the size, format and pixels of `source`, and applies them.
    void CopyFrom(const Texture& source);

    /// The pixel memory, as bytes or as pixels of type `T`; rows have no padding.
    template <class T = std::uint8_t>
    std::span<const T> RawPixels() const {
        return {reinterpret_cast<const T*>(pixels.data()), pixels.size() / sizeof(T)};
    }
    /// The whole pixel memory for writing. Only `changed` is uploaded after the next `Apply`.
    template <class T = std::uint8_t>
    std::span<T> EditPixels(const PixelRect& changed) {
        MarkChanged(changed);
        return {reinterpret_cast<T*>(pixels.data()), pixels.size() / sizeof(T)};
    }
    template <class T = std::uint8_t>
    std::span<T> EditPixels() {
        return EditPixels<T>(Bounds());
    }
    void MarkChanged(const PixelRect& changed);

    /// Coordinates outside are clamped when reading and ignored when writing.
    Color GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, ToColor32(color)); }
    void SetPixel32(int x, int y, Color32 color);
    Color SampleBilinear(Vec2 uv) const;

    std::vector<Color32> GetPixels32() const;
    /// Throws unless there is exactly one colour for each pixel.
    void SetPixels32(std::span<const Color32> colors);
    /// Converts pixels of row `y` from column `x` on. The run must lie inside the texture.
    void ReadRow(int x, int y, std::span<Color32> colors) const;
    void WriteRow(int x, int y, std::span<const Color32> colors);
    void Fill(const Color& color);
    /// Copies a block of another texture to `to`, converting the format and clipping to both textures.
    void CopyBlock(const Texture& source, PixelRect block, Vec2i to);

    void Apply();
    /// Counts the calls of `Apply`.
    std::uint64_t Revision() const { return revision; }
    /// While this is false, the same revision means the same pixels.
    bool HasUnappliedChanges() const { return !unapplied.IsEmpty(); }

private:
    friend class Device;

    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::RGBA32;
    bool mipMaps = false;
    std::vector<std::uint8_t> pixels;
    PixelRect unapplied;
    std::uint64_t revision = 0;
    mutable PixelRect awaitingUpload;
    mutable std::shared_ptr<DeviceTexture> onDevice;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A new texture of the same format. Bilinear filtering averages all source pixels when it shrinks.
TexturePtr Resampled(const Texture& source, int width, int height, FilterMode filter);

} // namespace engine
