#pragma once

#include "painting/Vexl_Painter.h"

#include <map>

/// The haircut's painter. While it lays on colour, its brush's detail is the grain of the layer being
/// painted, so that dye takes on hair alone and the strands show through it.
class HairPainter : public painting::Vexl_Painter {
public:
    using Vexl_Painter::PaintAt;
    void PaintAt(painting::Vexl_Point* point) override;

protected:
    void OnCreate() override;

private:
    struct Grain {
        engine::TexturePtr texture = std::make_shared<engine::Texture>();
        bool isOfThisStroke = false;
    };

    engine::TexturePtr GrainOf(const engine::Texture& layer);

    std::map<const engine::Texture*, Grain> grains;
};
