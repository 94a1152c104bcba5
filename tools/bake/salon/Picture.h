#pragma once

#include "salon/draw/Canvas.h"
#include "salon/draw/Font.h"

#include <functional>
#include <string>
#include <vector>

namespace bake::salon {

struct Picture {
    std::string name; ///< Its path below the asset folder, without the extension.
    std::function<Canvas()> draw;
    int swatchSize = 0; ///< If set, a copy of this size is written as well, with "-small" added to the name.
};

using Pictures = std::vector<Picture>;

Picture EntranceBackdrop(const Fonts& fonts);
Picture SalonBackdrop();
Pictures BrickBackdrops();
Pictures Wallpapers();
Pictures Stickers(const Fonts& fonts);
Pictures ToolPictures();
Pictures InterfacePictures();
Pictures Logos(const Fonts& fonts);
Pictures BrushShapes();

} // namespace bake::salon
