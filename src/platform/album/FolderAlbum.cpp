/*
 * Adds pictures to an album by writing them into a subfolder of the pictures folder. `SaveFile`
 * reads its source and goes on through `SavePicture`, and both end in `Report`, which queues the
 * outcome for the next `Poll`. Errors while writing are logged and turned into an empty path, so
 * callers hear of them through `saved` and not as exceptions.
 */
#include "platform/album/FolderAlbum.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path PlainName(const std::string& name) {
    // A name with a folder part, such as "a/b" or "/b", could lead outside the album, so it is
    // refused by throwing.
    if (name.empty() || name == "." || name == ".." || fs::path(name).has_parent_path())
        throw std::invalid_argument(fmt::format("\"{}\" is not a plain name", name));
    return name;
}

fs::path FreePath(const fs::path& folder, const fs::path& name) {
    fs::path path = folder / name;
    // Looks at the link itself and not its target, so a link that points nowhere still counts as a
    // taken name.
    for (int number = 2; fs::exists(fs::symlink_status(path)); ++number)
        path = folder / fmt::format("{} ({}){}", name.stem().string(), number, name.extension().string());
    return path;
}

} // namespace

PickerPermission FolderAlbum::SavePicture(std::span<const std::uint8_t> picture, const std::string& album,
                                          const std::string& name, Saved saved) {
    fs::path path;
    try {
        path = FreePath(pictures / PlainName(album), PlainName(name));
        ReplaceFile(path, picture);
    } catch (const std::exception& error) {
        LogError("The picture was not added to the album: {}", error.what());
        // The path may have been chosen before the write failed, and a path that is not empty
        // would be reported as a success.
        path.clear();
    }
    return Report(std::move(saved), std::move(path));
}

PickerPermission FolderAlbum::SaveFile(const fs::path& file, const std::string& album,
                                       const std::string& name, Saved saved) {
    if (const std::optional<Bytes> picture = ReadFile(file))
        return SavePicture(*picture, album, name, std::move(saved));
    LogError("The picture was not added to the album: cannot read {}", file.string());
    return Report(std::move(saved), {});
}

PickerPermission FolderAlbum::Report(Saved saved, fs::path path) {
    if (saved)
        reports.Add([saved = std::move(saved), path = std::move(path)] { saved(!path.empty(), path); });
    // Returned after a failure too: it speaks of the permission, while the outcome goes to
    // `saved`.
    return PickerPermission::Granted;
}

} // namespace platform
