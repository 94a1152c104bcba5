#pragma once

#include "community/CompetitionPageType.h"
#include "engine/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
} // namespace engine

/// One tab of the community browser.
class CompetitionNavItem : public engine::Component {
public:
    ::CompetitionPageType CompetitionPageType{};
    /// The symbol takes the label's colour.
    engine::Handle<engine::Text> label, symbol;
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::SceneObject> selectedMark;
    engine::Color defaultTextColor, selectedTextColor;

    void OnClick();
    /// The highlighted tab cannot be tapped.
    void Highlight(bool highlight);
};
