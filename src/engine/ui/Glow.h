#pragma once

#include "engine/ui/Image.h"

namespace engine {

/// A halo that breathes behind another interface element. It belongs on an earlier sibling of that element.
class Glow : public ProceduralImage {
public:
    Handle<LayoutRect> target;
    float spread = 10;
    float period = 2.4f;

    /// Takes the outline of `target` afresh and starts the pulse again.
    void RefreshMask();

protected:
    void OnEnable() override { RefreshMask(); }
    void OnFrame() override;

private:
    double startTime = 0;
};

} // namespace engine
