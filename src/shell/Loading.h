#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// A spinner: its circle fills for a second and empties for a second, turning half a turn at each change.
class Loading : public engine::Component {
public:
    engine::Handle<engine::Image> LoadingCircle;

protected:
    void OnFrame() override;

private:
    float progress = 0;
    float rotation = 0;
    /// 0 while filling, 1 while emptying.
    int stage = 0;
};
