#pragma once

#include "platform/files/Files.h"
#include "platform/picker/ImagePicker.h"

namespace platform {

/// Writes into the photo library that the `ImagePicker` reads.
class PhotoAlbum : public Service {
public:
    /// The path is where the picture went, which may not be the name that was asked for.
    using Saved = std::function<void(bool success, const std::filesystem::path& path)>;

    /// `saved` runs once, from a later `Poll`. `picture` is the content of a file of that name.
    virtual PickerPermission SavePicture(std::span<const std::uint8_t> picture, const std::string& album,
                                         const std::string& name, Saved saved) = 0;
    virtual PickerPermission SaveFile(const std::filesystem::path& file, const std::string& album,
                                      const std::string& name, Saved saved) = 0;
};

} // namespace platform
