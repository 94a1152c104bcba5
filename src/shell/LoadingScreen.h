#pragma once

#include "engine/scene/Scenes.h"

namespace engine {
class Image;
}

/// The loader scene's bar. It shows time, not progress: the main scene is held back until `loadTime` is up.
class LoadingScreen : public engine::Component {
public:
    static constexpr const char* kMainScene = "Scene";

    engine::Handle<engine::Image> DarkBG;
    /// Its right anchor is the progress.
    engine::Handle<engine::LayoutRect> loadingBar;
    float startAlpha = 0.75f;
    float endAlpha = 0.55f;
    float loadTime = 2;
    /// Optional: a pop-up whose button calls `OnClick` to try again.
    engine::Handle<engine::SceneObject> PopUp;

    void OnClick();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Routine startLoad();
    void Show(float progress);

    std::shared_ptr<engine::SceneLoad> loadingOperation;
    bool isLoading = false;
    float elapsedTime = 0;
};
