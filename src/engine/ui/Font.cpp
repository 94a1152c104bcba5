/*
 * Opens the same font bytes as two SDL_ttf faces: one stays at a fixed size for measuring, the
 * other changes size to draw lines into textures.
 */
#include "engine/ui/Font.h"

#include "engine/graphics/Surface.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <utility>

namespace engine {
namespace {
constexpr int kMeasuringSize = 128;
/// At 72 dots an inch a point is a pixel.
constexpr unsigned kDrawingDpi = 72 / Font::kSizeStepsPerPixel;
} // namespace

Font::Library::Library() {
    // SDL_ttf counts these calls, so each font can pair its own with a `TTF_Quit`.
    TTF_Init();
}

Font::Library::~Library() {
    TTF_Quit();
}

// Both faces read from `file` without copying it. The member order makes them close before the
// bytes are freed and the library quits.
Font::Font(std::vector<std::uint8_t> bytes) : file(std::move(bytes)), measuring(Open()), drawing(Open()) {
    TTF_SetFontHinting(measuring.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(drawing.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

Font::Face Font::Open() const {
    // The 1 hands the stream to SDL_ttf, which closes it.
    Face face{
        TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, kMeasuringSize),
        TTF_CloseFont};
    if (!face)
        throw std::runtime_error(std::string{"a font could not be opened: "} + SDL_GetError());
    return face;
}

float Font::Width(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(measuring.get(), line.c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

float Font::LineHeight() const {
    return static_cast<float>(TTF_FontHeight(measuring.get())) / kMeasuringSize;
}

TexturePtr Font::Rasterise(const std::string& line, int sizeSteps) {
    // At 18 dots an inch, 50 steps make 50 * 18 / 72 = 12.5 pixels.
    if (std::exchange(drawingSize, sizeSteps) != sizeSteps)
        TTF_SetFontSizeDPI(drawing.get(), sizeSteps, kDrawingDpi, kDrawingDpi);
    auto picture = std::make_shared<Texture>();
    if (const SurfacePtr surface{TTF_RenderUTF8_Blended(drawing.get(), line.c_str(), {255, 255, 255, 255})})
        FromSurface(*surface, *picture);
    return picture;
}

} // namespace engine
