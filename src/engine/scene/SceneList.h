#pragma once

#include "engine/scene/Scenes.h"

namespace engine {

/// The state behind `Scenes`.
class SceneList {
public:
    /// Does nothing once a scene is loaded.
    void LoadFirstScene();
    void ChangeSceneIfDue();

private:
    friend class Scenes;

    struct Entry {
        std::string name;
        std::function<void()> build;
    };

    std::shared_ptr<SceneLoad> Request(int index);

    std::vector<Entry> entries;
    int active = -1;
    int requested = -1;
    std::shared_ptr<SceneLoad> load;
    Event<std::string_view> onLoaded;
};

} // namespace engine
