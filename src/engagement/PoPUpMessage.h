#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class ScrollView;
class Text;
} // namespace engine

/// The notice pop-up, which fetches the server's message each time it is opened.
class PoPUpMessage : public engine::Component {
public:
    engine::Handle<engine::ScrollView> scrollView;
    engine::Handle<engine::Button> OkayButton;
    engine::Handle<engine::Text> Message, BuildNumber;
    engine::Handle<engine::SceneObject> PoPup, MainMenu, Loading;

    /// A player who has begun to scroll must read to the end before the button works again.
    void OnScrollValueChanged(engine::Vec2 value);
    void OnClickOkayBtn();

protected:
    void OnEnable() override;

private:
    engine::Routine GetDataFromAPI();
};
