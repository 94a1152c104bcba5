#pragma once

#include "haircut/tools/HairGrain.h"
#include "painting/Vexl_Painter.h"

#include <map>

class CutHair;

/// The haircut's painter. Scissors, comb and dye work strand by strand: for them, the brush's detail is made
/// from the grain of the layer that is being painted.
class HairPainter : public painting::Vexl_Painter {
public:
    engine::Handle<CutHair> haircut;

    using Vexl_Painter::PaintAt;
    void PaintAt(painting::Vexl_Point* point) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct Detail {
        engine::TexturePtr texture = std::make_shared<engine::Texture>();
        /// Null when the texture has to be made anew.
        const HairGrain* madeFrom = nullptr;
        bool forDye = false;
    };

    /// Null for a tool that needs none, and for a layer without pixels.
    engine::TexturePtr DetailFor(const engine::SceneObject& layerObject);
    void ForgetDetails();

    /// By side texture. Each is taken before the side is first dyed, and kept, for dye blurs the strands.
    std::map<const engine::Texture*, HairGrain> grains;
    Detail hairDetail, whiskersDetail;
};
