#pragma once

#include "engine/graphics/Sprite.h"
#include "painting/Vexl_Group.h"

namespace engine {
class AudioClip;
}

/// `Brush` colours the hair, `Wallpaper` and `Sticker` open a panel, and the others take hair away.
enum class ToolType { Scissors, Clippers, Fade, Razor, Brush, Wallpaper, Comb, Sticker };

/// A tool and its sizes, of which 0 is the largest.
struct ToolInfo {
    ::ToolType ToolType{};
    engine::Sprite Image;
    /// At least 2.
    int totalSizes = 2;
    /// One for each size.
    std::vector<float> opacities;
    engine::TexturePtr SmallBrush, MediumBrush, LargeBrush;
    /// The layers that the tool reaches.
    painting::Vexl_GroupMask GroupMask = painting::kAllGroups;
    /// Optional.
    engine::Sprite CustomSmallestImage;
    std::shared_ptr<engine::AudioClip> audioClip;
    float stepMultiplier = 1;
    float cursorSizeMultiplier = 1;
    /// Captions by size; there may be fewer than sizes.
    std::vector<std::string> text;

    const engine::Sprite& ImageFor(bool smallest) const {
        return smallest && CustomSmallestImage ? CustomSmallestImage : Image;
    }
    /// From 1 for the largest size down to 0 for the smallest.
    float ShareOfBiggest(float size) const { return (totalSizes - 1 - size) / (totalSizes - 1); }
};
