#pragma once

#include "platform/DeferredCalls.h"
#include "platform/album/PhotoAlbum.h"

namespace platform {

/// An album is a folder among the user's pictures. A name that is taken gets a number: "BA1 (2).jpg".
class FolderAlbum : public PhotoAlbum {
public:
    explicit FolderAlbum(std::filesystem::path pictures) : pictures(std::move(pictures)) {}

    PickerPermission SavePicture(std::span<const std::uint8_t> picture, const std::string& album,
                                 const std::string& name, Saved saved) override;
    PickerPermission SaveFile(const std::filesystem::path& file, const std::string& album,
                              const std::string& name, Saved saved) override;
    void Poll() override { reports.Run("an album's report"); }

private:
    /// An empty path reports a failure.
    PickerPermission Report(Saved saved, std::filesystem::path path);

    std::filesystem::path pictures;
    DeferredCalls reports;
};

} // namespace platform
