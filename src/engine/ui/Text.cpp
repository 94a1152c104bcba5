/*
 * Breaks text into lines, settles the size of the type and draws the lines as rasterised pictures.
 * Typeset does the breaking through LineBreaker and keeps the result in `lines`, `fittedSize` and
 * `extent` until the text, font, size, mode or room changes. PreferredSize, FittedSize and Draw
 * call it first, so a caller need not. Pictures are made in Draw, for the pixel size found there,
 * and are dropped when that size changes.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

// A font size of 20 is tried at 18.4, 16.9 and so on; the ninth step, 9.4, is the first below half
// and ends the search.
constexpr float kShrinkStep = 0.92f;
constexpr float kSmallestShrink = 0.5f;
constexpr int kLargestPixelSize = 512;
/// Bounds the work for text from outside: no more of it is shown, and no line is measured beyond the second.
constexpr std::size_t kLongestText = 20'000, kLongestLine = 512;

using Characters = std::u32string_view;

/// Breaks text into lines for one font, size and width.
struct LineBreaker {
    const Font& font;
    /// In multiples of the font size.
    float room;

    bool Fits(Characters line) const {
        // The length is tested first, so that an overlong line is never encoded or measured.
        return line.size() <= kLongestLine && font.Width(EncodeUtf8(line)) <= room;
    }

    /// How many characters fit when `suffix` follows them.
    std::size_t FittingLength(Characters text, Characters suffix = U"") const {
        // A binary search, which relies on longer text never being narrower. No characters at all
        // are taken to fit untested, so the result is 0 when not even one does.
        std::size_t low = 0, high = std::min(text.size(), kLongestLine);
        while (low < high) {
            // Rounds up, or the search could hang: with low 3 and high 4, rounding down gives 3
            // again and `low = middle` changes nothing.
            const std::size_t middle = (low + high + 1) / 2;
            if (Fits(std::u32string{text.substr(0, middle)}.append(suffix)))
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    }

    void Wrap(Characters paragraph, std::vector<std::string>& lines) const {
        while (paragraph.size() > 1 && !Fits(paragraph)) {
            // At least one character goes on the line, however narrow the room, or the loop would
            // not advance.
            const std::size_t length = std::max<std::size_t>(FittingLength(paragraph), 1);
            // Starts one past the last fitting character, as a space there is dropped at the
            // break. If six characters of "one two three" fit, the space at 3 is found, "one" is
            // pushed and "two three" remains.
            const std::size_t space = paragraph.rfind(U' ', length);
            const bool atSpace = space != Characters::npos && space > 0;
            lines.push_back(EncodeUtf8(paragraph.substr(0, atSpace ? space : length)));
            paragraph.remove_prefix(atSpace ? space + 1 : length);
        }
        lines.push_back(EncodeUtf8(paragraph));
    }

    std::string Abridge(Characters line) const {
        // The search keeps room for the ellipsis, which stands alone when nothing fits beside it.
        return Fits(line) ? EncodeUtf8(line) : EncodeUtf8(line.substr(0, FittingLength(line, U"…"))) + "…";
    }

    std::vector<std::string> Break(Characters text, Text::Overflow overflow) const {
        if (overflow == Text::Overflow::Ellipsis)
            return {Abridge(text.substr(0, text.find(U'\n')))};
        std::vector<std::string> lines;
        // With `<=`, a line break at the very end still opens an empty last line.
        for (std::size_t start = 0; start <= text.size();) {
            const Characters paragraph = text.substr(start, text.find(U'\n', start) - start);
            if (overflow == Text::Overflow::Spill)
                lines.push_back(EncodeUtf8(paragraph.substr(0, kLongestLine)));
            else
                Wrap(paragraph, lines);
            start += paragraph.size() + 1;
        }
        return lines;
    }

    // Wrap would split a word that is too wide, so Typeset goes on shrinking while this is false.
    bool FitsEveryWord(Characters text) const {
        for (std::size_t start = 0; start < text.size();) {
            const Characters word = text.substr(start, text.find_first_of(U" \n", start) - start);
            if (!Fits(word))
                return false;
            start += word.size() + 1;
        }
        return true;
    }
};

std::u32string Printable(std::string_view text) {
    // The cut counts bytes, so a character split by it decodes to replacement marks.
    std::u32string characters = DecodeUtf8(text.substr(0, kLongestText));
    std::ranges::replace_if(
        characters, [](char32_t c) { return c < U' ' && c != U'\n'; }, U' ');
    return characters;
}

} // namespace

float Text::Measure(std::string_view line) const {
    return font ? font->Width(EncodeUtf8(Printable(line))) * fontSize : 0;
}

void Text::Typeset() {
    const Overflow mode = fitWidth ? Overflow::Spill : overflow;
    // Only what can change the breaks counts, so that a moving or growing rectangle costs nothing.
    const Vec2 size = GetRect().Size();
    const bool shrinks = mode == Overflow::Shrink && !fitHeight;
    // Rounded up to whole units, less a little for noise: widths of 99.3 and 100.004 both give
    // 100. A side that does not affect the breaks is held at 0.
    const Vec2 room = glm::ceil(Vec2{mode == Overflow::Spill ? 0 : size.x, shrinks ? size.y : 0} - 0.01f);
    if (setting.text == text && setting.font == font.get() && setting.fontSize == fontSize &&
        setting.room == room && setting.overflow == mode)
        return;
    // Stored before the early return, so that empty text is not set again on the next call.
    setting = {text, font.get(), fontSize, room, mode};
    lines.clear();
    extent = {};
    if (!font || text.empty() || !(fontSize > 0))
        return;

    const std::u32string characters = Printable(text);
    std::vector<std::string> broken;
    for (fittedSize = fontSize;; fittedSize *= kShrinkStep) {
        // Widths are in multiples of the type size, so smaller type has more room: 100 units are 5
        // at size 20 and 5.4 at 18.4.
        const LineBreaker breaker{*font, room.x / fittedSize};
        broken = breaker.Break(characters, mode);
        extent.y = static_cast<float>(broken.size()) * font->LineHeight() * fittedSize;
        if (!shrinks || fittedSize < fontSize * kSmallestShrink ||
            (extent.y <= room.y && breaker.FitsEveryWord(characters)))
            break;
    }
    for (std::string& line : broken) {
        extent.x = std::max(extent.x, font->Width(line) * fittedSize);
        lines.push_back({std::move(line)});
    }
}

Vec2 Text::PreferredSize() {
    Typeset();
    return extent;
}

float Text::FittedSize() {
    Typeset();
    return fittedSize;
}

void Text::FitRect() {
    if (!fitWidth && !fitHeight)
        return;
    // The height of wrapped text follows from the present width, so that width must be settled
    // first.
    const Vec2 preferred = PreferredSize(), size = GetRect().Size();
    GetRect().SetSize({fitWidth ? preferred.x : size.x, fitHeight ? preferred.y : size.y});
}

void Text::Draw(const DrawContext& context) {
    Typeset();
    const float pixelsPerUnit = context.PixelsPerUnit();
    const int sizeSteps =
        RoundToInt(std::min<float>(fittedSize * pixelsPerUnit, kLargestPixelSize) * Font::kSizeStepsPerPixel);
    if (lines.empty() || sizeSteps < Font::kSizeStepsPerPixel)
        return;
    if (std::exchange(pictureSizeSteps, sizeSteps) != sizeSteps)
        for (Line& line : lines)
            line.picture.reset();

    const Rect area = GetRect().LocalRect();
    // Above the largest pixel size the picture is stretched: size 300 at 4 pixels per unit is
    // capped at 512, so a texel covers 0.59 units, not 0.25.
    const float unitsPerTexel = 1 / std::min(pixelsPerUnit, kLargestPixelSize / fittedSize);
    const float lineHeight = font->LineHeight() * fittedSize;
    float top = area.Max().y - (area.height - extent.y) * (1 - alignment.y);
    for (Line& line : lines) {
        const Rect band{area.x + (area.width - extent.x) * alignment.x, top - lineHeight, extent.x,
                        lineHeight};
        // Moved on before the clip test, so that skipped lines still take up their height.
        top -= lineHeight;
        if (context.PixelBounds(band).ClippedTo(context.clip).IsEmpty())
            continue;
        if (!line.picture)
            line.picture = font->Rasterise(line.text, sizeSteps);

        const Vec2 size = Vec2{line.picture->Size()} * unitsPerTexel;
        const Vec2 corner{area.x + (area.width - size.x) * alignment.x, band.Center().y - size.y / 2};
        // On whole pixels, or filtering would blur the letters.
        const auto drawAt = [&](Vec2 point, const Color& shade) {
            point = context.ToLocal(glm::round(context.ToPixels({point, 0}))).value_or(point);
            context.Quad(line.picture.get(), Rect::Between(point, point + size), {0, 0, 1, 1}, shade);
        };
        if (shadowColor.a > 0)
            drawAt(corner + shadowOffset, shadowColor.WithAlpha(shadowColor.a * Tint().a));
        drawAt(corner, Tint());
    }
}

} // namespace engine
