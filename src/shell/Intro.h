#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Image;
}

/// Three short stages over a black cover, the last of which fades it out and lets the music start. The first
/// is timed from the start of the game clock, so after the loader it lasts a single frame.
class Intro : public engine::Component {
public:
    engine::Handle<engine::Image> black;
    std::vector<float> stageTimes{0.3f, 0.3f, 0.4f};
    std::vector<engine::Handle<engine::SceneObject>> activateStage1;
    std::vector<engine::Handle<engine::SceneObject>> activateStage2;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void EnterStage();

    std::size_t stage = 0;
    double timeOfLastStage = 0;
    bool inIntro = true;
    bool newStage = true;
};
