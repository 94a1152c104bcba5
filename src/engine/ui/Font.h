#pragma once

#include "engine/graphics/Texture.h"

struct _TTF_Font;

namespace engine {

/// A typeface at any size. Measures are for a font size of 1, so that text breaks the same on every screen.
class Font {
public:
    /// Pictures are made in steps of a pixel divided by this.
    static constexpr int kSizeStepsPerPixel = 4;

    /// Throws when the bytes are no font.
    explicit Font(std::vector<std::uint8_t> file);

    float Width(const std::string& line) const;
    float LineHeight() const;
    /// One line in white; it has no pixels when there is nothing to draw.
    TexturePtr Rasterise(const std::string& line, int sizeSteps);

private:
    using Face = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;
    struct Library {
        Library();
        Library(const Library&) = delete;
        ~Library();
    };

    Face Open() const;

    Library library;
    std::vector<std::uint8_t> file;
    /// A change of size empties a face's glyph cache, so measuring has a face of its own.
    Face measuring;
    Face drawing;
    int drawingSize = 0;
};

} // namespace engine
