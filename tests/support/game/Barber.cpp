/*
 * Plays a haircut through the interface by tapping buttons by path and waiting for the page each
 * leads to. Places on the customer run from 0 to 1 and pass through holder and world coordinates
 * before they become screen positions, whereas pixel checks apply them straight to the texture.
 */
#include "support/game/Barber.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/ui/Button.h"
#include "platform/files/Files.h"

using namespace engine;

namespace support {
namespace {

constexpr int kPictureSize = 1024;

// Stretches 0 to 1 over -kLayerHalfSize to kLayerHalfSize: 0.5 gives 0, the middle, and 0.75 gives
// half of kLayerHalfSize.
Vec2 ToHolder(Vec2 place) {
    return (place * 2.f - 1.f) * kLayerHalfSize;
}

} // namespace

void Barber::Choose(CharacterType type) {
    Tap("MainMenuPage/Play");
    WaitForScreen(ScreenType::ChooseCharacter);
    Tap("SelectionPage/" + std::string(ToString(type)));
}

void Barber::Seat(CharacterType type) {
    Choose(type);
    WaitForScreen(ScreenType::CutHair);
    // The page being active is not enough; a tap must also reach this button before the player can
    // work.
    WaitUntil([&] { return CanTap(Haircut().PictureButton->Owner()); });
    Step(2);
}

void Barber::Leave() {
    Tap("CutHairPage/TopBar/Back");
    WaitForScreen(ScreenType::MainMenu);
}

void Barber::Take(const std::string& tool, int size) {
    if (!IsShown("BottomBarTools"))
        Tap("BottomBarMain/Tools");
    Tap("BottomBarTools/" + tool);
    // Size 0 leaves the size as it is.
    if (size != 0)
        Tap("MiddleToolSizeHolder/Size" + std::to_string(size));
}

void Barber::Stroke(Vec2 from, Vec2 to, int frames) {
    Drag(OnScreen(from), OnScreen(to), frames);
}

void Barber::Hold(std::string_view button, float seconds) {
    const Vec2 position = CenterOf(Find(button));
    Press(position);
    Wait(seconds);
    Release(position);
    // Release only reports, so one more frame is needed for the game to see it.
    Step();
}

void Barber::Turn(std::string_view button) {
    Wait(Haircut().DebounceInterval + kFrameTime);
    Tap(button);
    Step();
}

Vec2 Barber::OnScreen(Vec2 place) const {
    const Vec3 world = Haircut().CharacterHolder->GetTransform().TransformPoint({ToHolder(place), 0});
    return Pages().Camera->WorldToScreenPoint(world);
}

Color32 Barber::PixelAt(const Texture& texture, Vec2 place) {
    // A place of 1 would give the width or height itself, one past the last pixel, so places must
    // stay below 1.
    const Vec2i pixel = place * Vec2(texture.Size());
    return texture.GetPixel32(pixel.x, pixel.y);
}

void Barber::Dress(CharacterType type, const std::vector<Rect>& blocks, Rect scalp, Color32 color) {
    Texture picture(kPictureSize, kPictureSize);
    for (const Rect& block : blocks) {
        // The far edges are exclusive: a block from 0.25 to 0.5 fills pixels 256 to 511.
        const Vec2i min = block.Min() * Vec2(kPictureSize), max = block.Max() * Vec2(kPictureSize);
        const std::vector<Color32> row(max.x - min.x, color);
        for (int y = min.y; y < max.y; ++y)
            picture.WriteRow(min.x, y, row);
    }
    const auto file = DataFolder() / (std::string(ToString(type)) + ".png");
    platform::ReplaceFile(file, EncodePng(picture));

    Haircut().Init();
    for (const auto& [sideType, side] : Haircut().characterSideInfo.at(type)) {
        side->HairPath = side->WhiskersPath = file.string();
        // The corners run from lower left to upper left, upper right and lower right, and each
        // side gets a list of its own.
        side->HairFallsPath = std::make_shared<std::vector<Vec2>>(
            std::vector{ToHolder(scalp.Min()), ToHolder({scalp.x, scalp.Max().y}), ToHolder(scalp.Max()),
                        ToHolder({scalp.Max().x, scalp.y})});
    }
}

} // namespace support
