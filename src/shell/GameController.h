#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "shell/ScreenType.h"

#include <vector>

namespace engine {
class Texture;
}

enum class CharacterType;

/// The one way in for a change of screen.
class GameController : public engine::Component {
public:
    /// Raised first in every `GoTo`, with the type that was asked for, before any redirect.
    static inline engine::Event<GameController&, ScreenType> OnScreenTypeChanged;

    /// Large textures that shrink to one pixel whenever the main menu is asked for.
    std::vector<std::shared_ptr<engine::Texture>> make1by1;

    void GoTo(ScreenType screenType);
    /// Starts a haircut: a selfie at once, a drawn character by way of the loading screen. All of that
    /// happens in the first step, so the routine may belong to a button that the switch destroys.
    engine::Routine ChoseCharacter(CharacterType characterType, bool resetSide);

private:
    void LoadCharacter(CharacterType characterType);
    void EnterHaircut();
    void FreeHaircutMemory();
};
