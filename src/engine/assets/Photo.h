#pragma once

#include "engine/assets/Assets.h"

namespace engine {

/// One of the player's own PNG or JPG files as an applied texture: turned upright, and scaled down until
/// neither side is above `largestSide` (if that is above 0). Null when the file cannot be read, is no picture
/// or is absurdly large. Safe on any thread.
TexturePtr LoadPhoto(const std::filesystem::path& file, int largestSide);

/// The same on a worker, for a large photo takes many frames.
TextureLoad LoadPhotoAsync(std::filesystem::path file, int largestSide);

} // namespace engine
