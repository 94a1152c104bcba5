#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRect.h"

namespace engine {

class Font;
using FontPtr = std::shared_ptr<Font>;

/// UTF-8 text, set afresh for the pixels that it lands on and so crisp at any scale. Bytes that are no
/// UTF-8 show as replacement marks.
class Text : public Graphic {
public:
    enum class Overflow {
        /// Breaks lines at spaces, and inside a word that is wider than the rectangle.
        Wrap,
        /// Wraps, and makes the type smaller until all fits the rectangle's height.
        Shrink,
        /// One line, ending in an ellipsis when too long.
        Ellipsis,
        /// One line for each line break, however long.
        Spill
    };

    std::string text;
    FontPtr font;
    float fontSize = 18;
    /// Where the text sits in the rectangle.
    Vec2 alignment = anchor::kCenter;
    Overflow overflow = Overflow::Wrap;
    /// Whether the rectangle takes the height of the text, or its width.
    bool fitHeight = false;
    bool fitWidth = false;
    /// A copy in this colour is drawn behind the text.
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0, -2};

    /// The size that the text takes in the present rectangle.
    Vec2 PreferredSize();
    /// The size that the type is set in: `fontSize`, unless it shrinks to fit.
    float FittedSize();
    /// The width of `line` in this font and size.
    float Measure(std::string_view line) const;

    /// For the layout step.
    void FitRect();
    void Draw(const DrawContext& context) override;

private:
    struct Setting {
        std::string text;
        const Font* font = nullptr;
        float fontSize = 0;
        Vec2 room;
        Overflow overflow{};
    };
    struct Line {
        std::string text;
        /// Made when the line is first drawn.
        TexturePtr picture;
    };

    void Typeset();

    Setting setting;
    std::vector<Line> lines;
    float fittedSize = 0;
    Vec2 extent;
    int pictureSizeSteps = 0;
};

} // namespace engine
