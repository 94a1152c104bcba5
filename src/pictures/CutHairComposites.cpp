/*
 * Joins the haircut pictures into the two images of the result page, and blends a logo into a
 * picture. Both makers give Compose their pictures in layout order with a tile size; Compose sets
 * them two in a row in a texture that is used again each time, then scales the whole to a fixed
 * height. TileSize measures the before picture, or asks the active transformer when that one is
 * empty.
 */
#include "haircut/CutHair.h"

#include "pictures/framing/ScreenshotTransformer.h"

using namespace engine;

namespace {

constexpr int kBeforeAfterHeight = 512, kFourSidesHeight = 768;

/// A picture whose sides differ by less than this counts as square.
constexpr int kSquareTolerance = 5;
/// A picture on which a logo of this share of its width would vanish gets none.
constexpr float kLogoShare = 0.18f;
/// The logo's lowest rows hang below the picture.
constexpr int kLogoRowsCut = 5, kSquareLogoRowsCut = 15;

/// `tiles` go left to right, from the bottom row up, two in a row. One of another size is scaled to `tile`.
Sprite Compose(const TexturePtr& target, const std::vector<TexturePtr>& tiles, Vec2i tile, int height) {
    constexpr int kColumns = 2;
    const int count = static_cast<int>(tiles.size());
    // Two tiles of 300 by 400 give 600 by 400, four give 600 by 800. A tile height of 0 is not
    // allowed, as the target's height divides below.
    target->Reinitialize(kColumns * tile.x, count / kColumns * tile.y, PixelFormat::RGBA32);
    for (int i = 0; i < count; ++i) {
        const TexturePtr fitted =
            tiles[i]->Size() == tile ? tiles[i] : Resampled(*tiles[i], tile.x, tile.y, FilterMode::Bilinear);
        target->CopyBlock(*fitted, fitted->Bounds(), Vec2i{i % kColumns, i / kColumns} * tile);
    }

    // For 600 by 400 and a height of 512 the scale is 1.28, which gives 768 by 512.
    const double scale = static_cast<double>(height) / target->Height();
    const TexturePtr resized =
        CutHair::ResizeTexture(*target, RoundToInt(scale * target->Width()), height, FilterMode::Point);
    CutHair::CopyTextureTo(*resized, *target);
    target->filter = FilterMode::Point;
    target->Apply();
    return target;
}

} // namespace

Vec2i CutHair::TileSize(SideType side) const {
    const Texture& reference = *BeforePhotoCamTex.at(side);
    if (!reference.IsEmpty())
        return reference.Size();
    return {ActiveTransformer().ScreenshotTextureWidth(), ActiveTransformer().ScreenshotTextureHeight()};
}

Sprite CutHair::MakeBeforeAndAfter(SideType sideType) {
    return Compose(BeforeAfterTex, {BeforePhotoCamTex.at(sideType), AfterPhotoCamTex.at(sideType)},
                   TileSize(SideType::Front), kBeforeAfterHeight);
}

Sprite CutHair::MakeFourSides() {
    using enum SideType;
    const SidePictures& after = AfterPhotoCamTex;
    // In Compose's order Back and Left form the lower row, Front and Right the upper.
    return Compose(FourSidesTex, {after.at(Back), after.at(Left), after.at(Front), after.at(Right)},
                   TileSize(EditorSide), kFourSidesHeight);
}

TexturePtr CutHair::ResizeTexture(Texture& texture2D, int newWidth, int newHeight, FilterMode filter) {
    texture2D.filter = FilterMode::Point;
    texture2D.Apply();
    // Sampled by nearest point whatever `filter` is, which only sets how the result is drawn
    // later.
    TexturePtr resized = Resampled(texture2D, newWidth, newHeight, FilterMode::Point);
    resized->filter = filter;
    return resized;
}

void CutHair::AddLogoToTexture(Texture& texture2D) const {
    const bool square = std::abs(texture2D.Width() - texture2D.Height()) < kSquareTolerance;
    const Texture& logo = *(square ? LogoTextureFoursides : LogoTexture);
    if (texture2D.IsEmpty() || logo.IsEmpty())
        return;
    // Serves only the test below, for the logo is drawn at its own size. At a width of 2 the share
    // is 0.36, which rounds to 0, so no logo is added.
    const float scale = texture2D.Width() * kLogoShare / logo.Width();
    if (RoundToInt(scale * logo.Width()) < 1 || RoundToInt(scale * logo.Height()) < 1)
        return;

    // A logo 200 wide on a picture 768 wide starts at x = 284. With y = -5, clipping begins at
    // picture row 0, which reads logo row 5.
    const Vec2i origin{(texture2D.Width() - logo.Width()) / 2, -(square ? kSquareLogoRowsCut : kLogoRowsCut)};
    const PixelRect covered =
        PixelRect{origin.x, origin.y, logo.Width(), logo.Height()}.ClippedTo(texture2D.Bounds());
    for (int y = covered.y; y < covered.y + covered.height; ++y) {
        for (int x = covered.x; x < covered.x + covered.width; ++x) {
            const Color ink = logo.GetPixel(x - origin.x, y - origin.y);
            texture2D.SetPixel(x, y, Mix(texture2D.GetPixel(x, y), ink, ink.a));
        }
    }
}
