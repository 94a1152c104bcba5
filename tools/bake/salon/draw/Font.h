#pragma once

#include "salon/draw/Shape.h"

#include <filesystem>

namespace bake::salon {

/// Turns text into shapes straight from a font file, so that the machine's own fonts play no part.
struct Font {
    std::filesystem::path file;

    /// ASCII text, `size` units to the em, with the middle of its baseline at `anchor`.
    Shape Text(std::string_view text, Point anchor, double size) const;
};

struct Fonts {
    Font script;
    Font rounded;
};

} // namespace bake::salon
