#pragma once

#include "platform/Services.h"

#include <filesystem>

namespace platform {

/// Where the game reads and writes. All are absolute; the writable ones may not exist yet.
class Folders : public Service {
public:
    /// The packaged, read-only assets.
    std::filesystem::path assets;
    /// Kept for good: settings, designs, the log.
    std::filesystem::path persistentData;
    /// May be emptied between runs.
    std::filesystem::path temporaryCache;
    /// The user's pictures, which hold the photo album.
    std::filesystem::path pictures;

    /// The assets beside the running program, and the user's XDG folders.
    void UseDesktopDefaults();
    /// Puts every writable folder below `root`.
    void WriteBelow(const std::filesystem::path& root);
};

} // namespace platform
