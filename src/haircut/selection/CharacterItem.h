#pragma once

#include "engine/scene/Component.h"
#include "haircut/characters/CharacterType.h"

namespace engine {
class Image;
}

/// A button of the selection screen, which starts a haircut.
class CharacterItem : public engine::Component {
public:
    ::CharacterType CharacterType{};
    engine::Handle<engine::Image> Image;

    void OnClick();
};

/// A button that gives the selfie a character's hair.
class SelfieHairOption : public engine::Component {
public:
    ::CharacterType CharacterType{};
    engine::Handle<engine::Image> Image;
    /// Shown while the selfie wears this style.
    engine::Handle<engine::SceneObject> chosenMark;

    void OnClick();

protected:
    void OnLateFrame() override;
};
