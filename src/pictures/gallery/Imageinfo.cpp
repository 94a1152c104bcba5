/*
 * Copies one saved design to the photo album or hands it to the share sheet, after checking that
 * its file is still there. The album copy also needs storage permission, and its outcome arrives
 * later through a callback.
 */
#include "pictures/gallery/Imageinfo.h"

#include "pictures/gallery/SavedDesigns.h"
#include "pictures/gallery/StoragePermission.h"
#include "platform/album/PhotoAlbum.h"
#include "platform/log/Log.h"
#include "platform/share/ShareSheet.h"
#include "shell/pages.h"

bool Imageinfo::HasFile() const {
    std::error_code unreadable;
    // The error code keeps this from throwing: an empty path, a folder or an unreadable file
    // counts as no file.
    return std::filesystem::is_regular_file(ImagePath, unreadable);
}

void Imageinfo::SaveToGallery() {
    if (!HasFile())
        return;
    // Asking ends this call. Nothing here resumes the copy once permission is given, so the player
    // has to save again.
    if (!IsStoragePermissionGranted())
        return RequestStoragePermission();

    // The outcome is told also when the gallery has been closed by then.
    const auto saved = white::pages->Guard([](bool success, const std::filesystem::path& path) {
        if (success)
            platform::LogInfo("Gallery Save Success: {}", path.string());
        saved_designs::ReportAlbumCopy(success);
    });
    // The returned value tells about permission; whether the file was copied is known in the
    // callback.
    const auto permission = platform::Get<platform::PhotoAlbum>().SaveFile(
        ImagePath, saved_designs::kAlbum, ImagePath.filename().string(), saved);
    platform::LogInfo("Save to gallery initiated. Result: {}", ToString(permission));
}

void Imageinfo::Share() {
    if (!HasFile())
        return platform::LogError("Share Error: Image path is invalid or file missing at: {}",
                                  ImagePath.string());
    platform::Get<platform::ShareSheet>().Show({.file = ImagePath,
                                                .subject = "Trimvale Design",
                                                .text = "Check out my hair design from Trimvale!",
                                                .title = "Share Design"});
}
