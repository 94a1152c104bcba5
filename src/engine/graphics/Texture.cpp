/*
 * Stores pixels as raw bytes in one of several formats and converts them to and from `Color32`.
 * Reading and writing by colour comes down to `ReadRow` and `WriteRow`, which check the range and
 * choose a codec once for a whole run. Writes widen the `unapplied` rectangle, and `Apply` passes
 * it on to `awaitingUpload` and raises the revision. `CopyFrom` moves bytes without conversion and
 * applies them itself, while the other writers leave that to the caller.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

/// Where each channel lies among a pixel's bytes; -1 for one that the format lacks, which reads as full.
struct ChannelOrder {
    int size, r, g, b, a;
};

constexpr ChannelOrder OrderOf(PixelFormat format) {
    switch (format) {
    case PixelFormat::Alpha8:
        return {1, -1, -1, -1, 0};
    case PixelFormat::RGB24:
        return {3, 0, 1, 2, -1};
    case PixelFormat::RGBA32:
        return {4, 0, 1, 2, 3};
    case PixelFormat::ARGB32:
        return {4, 1, 2, 3, 0};
    case PixelFormat::BGRA32:
        return {4, 2, 1, 0, 3};
    case PixelFormat::RGB565:
        // The channels share bytes, so no offset can name them; just the size is of use here.
        return {2, -1, -1, -1, -1};
    // With a size of 0, a texture of format `None` holds no bytes and so counts as empty, whatever
    // its width and height.
    default:
        return {0, -1, -1, -1, -1};
    }
}

// Serves the formats with whole bytes for channels. An `Alpha8` pixel reads as white with its
// alpha, and an `RGB24` pixel as opaque; writing drops the channels that the format lacks.
template <PixelFormat format>
struct Codec {
    static constexpr ChannelOrder kOrder = OrderOf(format);

    static Color32 Read(const std::uint8_t* pixel) {
        const auto at = [&](int index) { return index < 0 ? std::uint8_t{255} : pixel[index]; };
        return {at(kOrder.r), at(kOrder.g), at(kOrder.b), at(kOrder.a)};
    }
    static void Write(std::uint8_t* pixel, Color32 color) {
        // Testing red is enough, because `OrderOf` gives a format all three colour channels or
        // none.
        if constexpr (kOrder.r >= 0) {
            pixel[kOrder.r] = color.r;
            pixel[kOrder.g] = color.g;
            pixel[kOrder.b] = color.b;
        }
        if constexpr (kOrder.a >= 0)
            pixel[kOrder.a] = color.a;
    }
};

template <>
struct Codec<PixelFormat::RGB565> {
    static constexpr ChannelOrder kOrder = OrderOf(PixelFormat::RGB565);

    static Color32 Read(const std::uint8_t* pixel) {
        // The low byte comes first whatever the machine. Pure red packs to 31 << 11, or 0xF800,
        // and is stored as 0x00, 0xF8.
        const int packed = pixel[0] | pixel[1] << 8;
        const auto widen = [](int value, int most) {
            // Scaling instead of shifting lets the highest value reach 255, where 31 << 3 would
            // stop at 248. A middle value of 16 becomes 131, and `Write` shifts that back to 16,
            // so reading and rewriting a pixel loses nothing.
            return static_cast<std::uint8_t>((value & most) * 255 / most);
        };
        return {widen(packed >> 11, 31), widen(packed >> 5, 63), widen(packed, 31), 255};
    }
    static void Write(std::uint8_t* pixel, Color32 color) {
        const int packed = (color.r >> 3) << 11 | (color.g >> 2) << 5 | color.b >> 3;
        pixel[0] = static_cast<std::uint8_t>(packed);
        pixel[1] = static_cast<std::uint8_t>(packed >> 8);
    }
};

/// Calls `use` with the format's codec, so that a loop over pixels is compiled once for each format.
template <class Use>
void WithCodec(PixelFormat format, Use use) {
    switch (format) {
    case PixelFormat::Alpha8:
        return use(Codec<PixelFormat::Alpha8>{});
    case PixelFormat::RGB24:
        return use(Codec<PixelFormat::RGB24>{});
    case PixelFormat::RGBA32:
        return use(Codec<PixelFormat::RGBA32>{});
    case PixelFormat::ARGB32:
        return use(Codec<PixelFormat::ARGB32>{});
    case PixelFormat::BGRA32:
        return use(Codec<PixelFormat::BGRA32>{});
    case PixelFormat::RGB565:
        return use(Codec<PixelFormat::RGB565>{});
    // `use` is not called, so `ReadRow` leaves the caller's colours as they were.
    case PixelFormat::None:
        return;
    }
}

// Gives the byte offset of a run after checking that it stays within one row. In an `RGB24`
// texture 10 wide, x = 3 and y = 2 give (20 + 3) * 3 = 69. A run of no length may start at x =
// width, but y must still name a row.
std::size_t OffsetOfRun(const Texture& texture, int x, int y, std::size_t length) {
    if (x < 0 || y < 0 || y >= texture.Height() || x + length > static_cast<std::size_t>(texture.Width()))
        throw std::out_of_range("The pixels lie outside the texture");
    return (static_cast<std::size_t>(y) * texture.Width() + x) * BytesPerPixel(texture.Format());
}

// The remainder of a negative index is negative in C++, hence the added size: -1 in 8 becomes 7.
// For clamping the index passes through, as `GetPixel` clamps it.
int Wrapped(int index, int size, WrapMode mode) {
    return mode == WrapMode::Repeat ? (index % size + size) % size : index;
}

} // namespace

int BytesPerPixel(PixelFormat format) {
    return OrderOf(format).size;
}

Texture::Texture() = default;
Texture::~Texture() = default;

Texture::Texture(int width, int height, PixelFormat format, bool mipMaps) {
    Reinitialize(width, height, format, mipMaps);
}

// The mipmap flag is set last because `CopyFrom` clears it. The copy has its own revision count,
// which stands at 1 afterwards.
Texture::Texture(const Texture& other) : name(other.name), filter(other.filter), wrap(other.wrap) {
    CopyFrom(other);
    mipMaps = other.mipMaps;
}

void Texture::Reinitialize(int newWidth, int newHeight) {
    Reinitialize(newWidth, newHeight, format, mipMaps);
}

void Texture::Reinitialize(int newWidth, int newHeight, PixelFormat newFormat, bool withMipMaps) {
    // Checked before anything changes, so a refused size leaves the texture as it was.
    if (std::min(newWidth, newHeight) < 0 || std::max(newWidth, newHeight) > kLargestSide)
        throw std::invalid_argument("A texture cannot be " + std::to_string(newWidth) + " x " +
                                    std::to_string(newHeight));
    // Must compare before the new size is stored. A change of format alone keeps the device's
    // copy.
    if (Size() != Vec2i{newWidth, newHeight})
        onDevice.reset();
    width = newWidth;
    height = newHeight;
    format = newFormat;
    mipMaps = withMipMaps;
    pixels.assign(static_cast<std::size_t>(width) * height * BytesPerPixel(format), 0);
    pixels.shrink_to_fit();
    // Replaces the old rectangle instead of joining it, since that could reach beyond the new
    // bounds.
    unapplied = Bounds();
}

void Texture::CopyFrom(const Texture& source) {
    // With equal size and format the memory and the device's copy are reused. This is also the
    // path for copying a texture onto itself.
    if (Size() != source.Size() || format != source.format)
        Reinitialize(source.width, source.height, source.format);
    // std::copy, which moves the bytes as one block, where the ranges form copies them one at a time.
    if (&source != this)
        std::copy(source.pixels.begin(), source.pixels.end(), pixels.begin());
    mipMaps = false;
    MarkChanged(Bounds());
    Apply();
}

// Clipping keeps the rectangle inside the texture. As there is just one, changes in two opposite
// corners mark everything between them too.
void Texture::MarkChanged(const PixelRect& changed) {
    unapplied = unapplied.JoinedWith(changed.ClippedTo(Bounds()));
}

void Texture::Apply() {
    // Joining keeps the areas of earlier calls that have not been uploaded yet, while the exchange
    // leaves `unapplied` empty.
    awaitingUpload = awaitingUpload.JoinedWith(std::exchange(unapplied, {}));
    ++revision;
}

void Texture::ReadRow(int x, int y, std::span<Color32> colors) const {
    const std::uint8_t* pixel = pixels.data() + OffsetOfRun(*this, x, y, colors.size());
    WithCodec(format, [&](auto codec) {
        for (Color32& color : colors) {
            color = codec.Read(pixel);
            pixel += codec.kOrder.size;
        }
    });
}

void Texture::WriteRow(int x, int y, std::span<const Color32> colors) {
    std::uint8_t* pixel = pixels.data() + OffsetOfRun(*this, x, y, colors.size());
    WithCodec(format, [&](auto codec) {
        for (const Color32 color : colors) {
            codec.Write(pixel, color);
            pixel += codec.kOrder.size;
        }
    });
    MarkChanged({x, y, static_cast<int>(colors.size()), 1});
}

Color32 Texture::GetPixel32(int x, int y) const {
    Color32 color;
    // An empty texture has no pixel to clamp to, so it yields a default `Color32`. Elsewhere the
    // clamping meets the range that `ReadRow` insists on.
    if (!IsEmpty())
        ReadRow(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1), {&color, 1});
    return color;
}

void Texture::SetPixel32(int x, int y, Color32 color) {
    if (x >= 0 && x < width && y >= 0 && y < height)
        WriteRow(x, y, {&color, 1});
}

Color Texture::SampleBilinear(Vec2 uv) const {
    if (IsEmpty())
        return Color::Clear();
    // Keeps the fractional part, also below zero: -0.25 becomes 0.75.
    if (wrap == WrapMode::Repeat)
        uv -= glm::floor(uv);
    // Pixel centres lie at halves, hence the 0.5. With a width of 4, u = 0.5 gives 1.5, an even
    // mix of pixels 1 and 2. At u = 0 it gives -0.5, so the corner is -1: repeating mixes pixels 3
    // and 0, and clamping takes pixel 0 twice.
    const Vec2 point = Vec2{Clamp01(uv.x), Clamp01(uv.y)} * Vec2{Size()} - 0.5f;
    const Vec2i corner{glm::floor(point)};
    const Vec2 t = point - Vec2{corner};
    const auto at = [&](int dx, int dy) {
        return GetPixel(Wrapped(corner.x + dx, width, wrap), Wrapped(corner.y + dy, height, wrap));
    };
    return Mix(Mix(at(0, 0), at(1, 0), t.x), Mix(at(0, 1), at(1, 1), t.x), t.y);
}

std::vector<Color32> Texture::GetPixels32() const {
    const auto rowLength = static_cast<std::size_t>(width);
    std::vector<Color32> colors(rowLength * height);
    for (int y = 0; y < height; ++y)
        ReadRow(0, y, std::span(colors).subspan(y * rowLength, rowLength));
    return colors;
}

void Texture::SetPixels32(std::span<const Color32> colors) {
    const auto rowLength = static_cast<std::size_t>(width);
    // Tested before the first row is written, so a wrong count changes nothing.
    if (colors.size() != rowLength * height)
        throw std::invalid_argument("The number of colours is not the texture's number of pixels");
    for (int y = 0; y < height; ++y)
        WriteRow(0, y, colors.subspan(y * rowLength, rowLength));
}

void Texture::Fill(const Color& color) {
    const std::vector<Color32> row(static_cast<std::size_t>(width), ToColor32(color));
    for (int y = 0; y < height; ++y)
        WriteRow(0, y, row);
}

void Texture::CopyBlock(const Texture& source, PixelRect block, Vec2i to) {
    const Vec2i shift = to - Vec2i{block.x, block.y};
    // The second rectangle is this texture's bounds in the source's coordinates. Copying 10
    // columns from x = 0 to x = -3 in a target 8 wide makes the shift -3 and that rectangle start
    // at 3, so columns 3 to 9 remain and land at 0 to 6.
    block = block.ClippedTo(source.Bounds()).ClippedTo({-shift.x, -shift.y, width, height});
    std::vector<Color32> row(static_cast<std::size_t>(block.width));
    for (int y = block.y; y < block.y + block.height; ++y) {
        source.ReadRow(block.x, y, row);
        WriteRow(block.x + shift.x, y + shift.y, row);
    }
}

} // namespace engine
