#pragma once

#include <cstdint>
#include <span>

namespace platform {

/// What makes a stored photo upright: first mirror it as said, then swap its rows and columns if said. Rows
/// count from the top.
struct PhotoOrientation {
    bool mirrorColumns = false;
    bool mirrorRows = false;
    bool transpose = false;

    bool operator==(const PhotoOrientation&) const = default;
};

/// From a picture file's EXIF data. Without any that makes sense, the photo is upright as it is.
PhotoOrientation ReadPhotoOrientation(std::span<const std::uint8_t> file);

} // namespace platform
