#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

/// Shows the desktop's house ad while there is one. With any other advertising back end it does nothing.
class HouseAdPresenter : public engine::Component {
public:
    engine::Handle<engine::SceneObject> card;
    engine::Handle<engine::Text> status;
    /// Its radial fill runs out with the countdown.
    engine::Handle<engine::Image> dial;
    /// Shown once the countdown is over.
    engine::Handle<engine::SceneObject> doneButton;

    void Click();
    void Close();

protected:
    void OnFrame() override;
};
