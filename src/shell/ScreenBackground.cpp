/*
 * Swaps the picture behind the pages, either by loading it from an address or from sprites already
 * in the scene. `FillMaps` indexes the configured entries by type for both ways.
 * `currentlyShownBG` records what the last successful switch put up, and `GoTo` relies on it both
 * to skip needless loads and to tell whether a load succeeded.
 */
#include "shell/ScreenBackground.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "platform/log/Log.h"

#include <array>

using namespace engine;

namespace {

std::string_view NameOf(BackgroundType type) {
    // In the order of the enumerators, whose values index it; a new type needs a name at the same
    // place.
    constexpr std::array kNames{"Bricks", "BricksDark", "Entrance", "Salon", "Null"};
    return kNames.at(static_cast<std::size_t>(type));
}

} // namespace

void ScreenBackground::FillMaps() {
    for (const BackgroundTypeToAddress& entry : backgrounds) {
        AddressImages[entry.BackgroundType] = entry.sprite;
        Address[entry.BackgroundType] = entry.address;
    }
}

Routine ScreenBackground::GoTo(BackgroundType backgroundType, LoadedBG callback) {
    // A request can come before `OnStart` has filled the maps.
    if (!Address.contains(backgroundType))
        FillMaps();
    if (backgroundType != currentlyShownBG && Address.contains(backgroundType))
        co_await Load(backgroundType);

    // `Load` changes the type only after it has set the sprite, so this one test covers an unknown
    // type, an address that locates nothing and a failed load.
    if (backgroundType != currentlyShownBG)
        platform::LogError("The backdrop {} could not be loaded", NameOf(backgroundType));
    else if (callback)
        callback();
    co_await NextFrame{};
}

Routine ScreenBackground::Load(BackgroundType backgroundType) {
    const auto locations = Assets::Locate(Address.at(backgroundType));
    co_await locations;
    if (locations->result.empty())
        co_return;

    const TextureLoad load = Assets::LoadTextureAsync(locations->result.front());
    co_await load;
    if (!load->result)
        co_return;

    // The image holds the only reference, so this frees the old backdrop.
    Image->sprite = load->result;
    // Before the first backdrop there is nothing to release.
    if (std::exchange(currentlyShownBG, backgroundType) != BackgroundType::Null)
        Assets::ReleaseUnused();
}

void ScreenBackground::GoToFixed(BackgroundType backgroundType, const LoadedBG& callback) {
    if (!Address.contains(backgroundType))
        FillMaps();
    const auto fixed = AddressImages.find(backgroundType);
    // A type without a scene sprite leaves the picture and the recorded type as they were, and the
    // callback still runs.
    if (backgroundType != currentlyShownBG && fixed != AddressImages.end() && fixed->second) {
        platform::LogInfo("address: {}", NameOf(backgroundType));
        Image->sprite = fixed->second;
        currentlyShownBG = backgroundType;
    }
    if (callback)
        callback();
}

void ScreenBackground::SelectBG(int index) {
    // An index out of range throws, a negative one too, since the cast makes it huge.
    Image->sprite = BGImages.at(static_cast<std::size_t>(index));
}
