/*
 * Builds one Shape from a line of text by loading each letter's outline in font units, setting it
 * at a running pen position, and scaling and centring the whole at the end. Spacing comes from the
 * advances alone, without kerning.
 */
#include "salon/draw/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <memory>
#include <stdexcept>

namespace bake::salon {
namespace {

// FreeType's y points up and Shape's points down.
Point ToPoint(const FT_Vector* v) {
    return {v->x, -v->y};
}

Shape ToShape(FT_Outline& outline) {
    using V = const FT_Vector*;
    // Each step returns 0 to let FreeType go on. The shift and delta left out are zero, so
    // coordinates arrive unchanged.
    const FT_Outline_Funcs steps{
        [](V to, void* shape) {
            static_cast<Shape*>(shape)->MoveTo(ToPoint(to));
            return 0;
        },
        [](V to, void* shape) {
            static_cast<Shape*>(shape)->LineTo(ToPoint(to));
            return 0;
        },
        [](V control, V to, void* shape) {
            static_cast<Shape*>(shape)->QuadTo(ToPoint(control), ToPoint(to));
            return 0;
        },
        [](V control1, V control2, V to, void* shape) {
            static_cast<Shape*>(shape)->CurveTo(ToPoint(control1), ToPoint(control2), ToPoint(to));
            return 0;
        },
    };
    Shape shape;
    FT_Outline_Decompose(&outline, &steps, &shape);
    return shape;
}

} // namespace

Shape Font::Text(std::string_view text, Point anchor, double size) const {
    // A library for each call, because FreeType's objects cannot be shared between threads. It owns the face.
    FT_Library library = nullptr;
    const bool started = FT_Init_FreeType(&library) == 0;
    // A null library is never passed to the deleter, so this may precede the check.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (!started || FT_New_Face(library, file.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot read the font " + file.string());

    Shape shape;
    double pen = 0;
    for (const char letter : text) {
        // Unscaled loading needs no size to be set, and gives outline and advance in the same
        // units.
        if (FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) != 0)
            throw std::runtime_error("cannot set the text " + std::string(text));
        shape += ToShape(face->glyph->outline).Moved({pen, 0});
        pen += face->glyph->advance.x;
    }
    const double scale = size / face->units_per_EM;
    return shape.Mapped([=](Point p) { return anchor + (p - Point{pen / 2, 0}) * scale; });
}

} // namespace bake::salon
