#pragma once

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "shell/ScreenType.h"

#include <vector>

namespace engine {
class Texture;
}

/// The one way in for a change of screen.
class GameController : public engine::Component {
public:
    /// Raised first in every `GoTo`, with the type that was asked for, before any redirect.
    static inline engine::Event<GameController&, ScreenType> OnScreenTypeChanged;

    /// Large textures that shrink to one pixel whenever the main menu is asked for.
    std::vector<std::shared_ptr<engine::Texture>> make1by1;

    void GoTo(ScreenType screenType);

private:
    void FreeHaircutMemory();
};
