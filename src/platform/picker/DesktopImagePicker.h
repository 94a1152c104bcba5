#pragma once

#include "platform/DeferredCalls.h"
#include "platform/picker/ImagePicker.h"

namespace platform {

/// Browses the file system for PNG and JPG files. It only holds the state; the game draws it and passes on
/// what the player does.
class DesktopImagePicker : public ImagePicker {
public:
    struct Listing {
        std::filesystem::path folder;
        /// By name, without the hidden ones.
        std::vector<std::filesystem::path> folders;
        /// Newest first.
        std::vector<std::filesystem::path> pictures;
    };

    /// The first pick starts in this folder or the nearest above it that exists, and each later one where
    /// the last left off.
    explicit DesktopImagePicker(std::filesystem::path startFolder);

    /// The provided picker, if it is one of these.
    static DesktopImagePicker* Current() { return dynamic_cast<DesktopImagePicker*>(Find<ImagePicker>()); }

    PickerPermission Pick(Picked picked, std::string title, std::string_view mimeType) override;
    void Poll() override { answers.Run("the image picker's completion"); }

    bool IsOpen() const { return static_cast<bool>(waiting); }
    const std::string& Title() const { return title; }
    const Listing& Contents() const { return listing; }
    /// Changes whenever the picker opens or shows another folder.
    int Revision() const { return revision; }

    /// A folder that cannot be read shows as empty.
    void Browse(std::filesystem::path folder);
    bool CanGoUp() const { return listing.folder.has_relative_path(); }
    void GoUp() { Browse(listing.folder.parent_path()); }
    /// Both close the picker, and do nothing when it is closed.
    void Choose(std::filesystem::path file) { Close(std::move(file)); }
    void Cancel() { Close(std::nullopt); }

private:
    void Close(std::optional<std::filesystem::path> file);

    Picked waiting;
    DeferredCalls answers;
    std::string title;
    Listing listing;
    int revision = 0;
};

} // namespace platform
