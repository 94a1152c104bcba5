#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "shell/ScreenType.h"

#include <map>

namespace engine {
class Image;
}

struct BackgroundTypeToAddress {
    ::BackgroundType BackgroundType{};
    std::string address;
    /// A copy kept in the scene, for `GoToFixed` alone.
    engine::Sprite sprite;
};

/// Marks an object as belonging to a backdrop.
class BackgroundItem : public engine::Component {
public:
    ::BackgroundType BackgroundType{};
};

/// The picture behind every page. One is held in memory, and it stays on screen until the next has loaded.
class ScreenBackground : public engine::Component {
public:
    using LoadedBG = std::function<void()>;

    engine::Handle<engine::Image> Image;
    /// A later entry for a type replaces an earlier one.
    std::vector<BackgroundTypeToAddress> backgrounds;
    BackgroundType currentlyShownBG = BackgroundType::Null;
    std::vector<engine::Sprite> BGImages;

    /// Calls back once the backdrop is on screen: in the first step when it already is, and never when it
    /// cannot be loaded.
    engine::Routine GoTo(BackgroundType backgroundType, LoadedBG callback);
    /// The same from the scene's sprites, without loading. Always calls back.
    void GoToFixed(BackgroundType backgroundType, const LoadedBG& callback);
    void SelectBG(int index);

protected:
    void OnStart() override { FillMaps(); }

private:
    void FillMaps();
    engine::Routine Load(BackgroundType backgroundType);

    std::map<BackgroundType, std::string> Address;
    std::map<BackgroundType, engine::Sprite> AddressImages;
};
