#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Image;
}

class ChnageBG : public engine::Component {
public:
    /// Optional: an object with an image.
    engine::Handle<engine::SceneObject> Background;
    engine::Handle<engine::Image> WallpaperImage;

    /// Gives the background the wallpaper's picture.
    void ChangeWallpaper();
};

/// Keeps the choice of wallpaper until the main menu is next asked for. The salon stays in view until the
/// player looks at the wallpapers, and comes back if none is chosen.
class Wallpapers : public engine::Component {
public:
    struct Option {
        std::string address;
        /// Shown while this is the wallpaper.
        engine::Handle<engine::SceneObject> mark;
    };

    /// The first is the default.
    std::vector<Option> options;
    engine::Handle<engine::SceneObject> panel;
    /// Its `WallpaperImage` is the one behind the customer.
    engine::Handle<ChnageBG> changer;

    void Choose(std::size_t index);

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    void Hang(std::size_t index);

    bool chosen = false;
};
