#pragma once

#include "engine/scene/Component.h"
#include "shell/IScreen.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

/// One topic of the help screen.
class HowToPlayItem : public engine::Component {
public:
    std::string Instructions;
    engine::Handle<engine::Button> Button;

    void OnClick();
};

class HowToPlay : public engine::Component, public IScreen {
public:
    std::vector<engine::Handle<HowToPlayItem>> howToPlayItems;
    engine::Handle<engine::Text> instructionsText;

    /// The chosen item's button is the one that is not interactable.
    void SwitchTo(const HowToPlayItem& item);
    void toggled(bool) override {}

protected:
    void OnStart() override { SwitchTo(*howToPlayItems.at(0)); }
};
