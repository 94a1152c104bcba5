#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

/// A message that stays for three seconds and fades in the fourth. A new one replaces the old.
class Toast : public engine::Component {
public:
    engine::Handle<engine::CanvasGroup> ToastGroup;
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Text;
    engine::Handle<engine::SceneObject> ToastHolder;

    void ShowToast(std::string title, std::string text);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    double timeOfShowToast = 0;
    bool showingToast = false;
};
