#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Component.h"
#include "haircut/characters/CharacterType.h"

#include <map>
#include <optional>

namespace engine {
class Image;
class Text;
} // namespace engine

/// What the player sees of a series of shots: a window on the photo camera's frame, a flash for each shot,
/// and a strip that fills with the pictures. It covers the screen, so nothing can be tapped meanwhile.
class PhotoShoot : public engine::Component {
public:
    enum class Kind { Before, After, Selfie };
    struct Slot {
        engine::Handle<engine::Image> thumbnail;
        /// Marks the side that is being shot.
        engine::Handle<engine::SceneObject> mark;
        double filledAt = 0;
    };

    engine::Handle<engine::SceneObject> studio;
    /// The one place where the scene shows through the studio.
    engine::Handle<engine::LayoutRect> window;
    /// Covers the window, with the series' first picture, once the view has been put back.
    engine::Handle<engine::Image> print;
    engine::Handle<engine::Text> caption;
    std::map<Kind, std::string> captions;
    std::string developingCaption;
    engine::Handle<engine::SceneObject> strip;
    std::map<SideType, Slot> slots;
    /// Both fade from opaque: the flash after a shot, and the veil after a cut from one view to another.
    engine::Handle<engine::Image> flash, veil;

    void Begin(Kind kind);
    /// Opens the window on that part of the world, as the main camera shows it.
    void Watch(const engine::Rect& worldFrame);
    void Pose(std::optional<SideType> side);
    void Snap(SideType side, const engine::TexturePtr& picture);
    void Develop();
    void End();

protected:
    void OnLateFrame() override;

private:
    void FollowFrame(const engine::Rect& worldFrame);

    std::optional<engine::Rect> frame;
};
