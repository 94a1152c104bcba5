#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// The haircut's stopwatch.
class CountUp : public engine::Component {
public:
    engine::Handle<engine::Text> text;
    /// Whole seconds.
    int time = 0;
    bool isCounting = false;
    double StartTime = 0;

    void ResetTime();
    void StartCounting();
    void StopCounting() { isCounting = false; }
    /// Writes `time` into the label, as "01:02:05".
    void updatedTime();

protected:
    void OnFrame() override;
};
