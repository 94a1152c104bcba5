#pragma once

#include <filesystem>

namespace FileManagers {

/// A path, and whether a file was there when this was made.
struct FileInfo {
    explicit FileInfo(const std::filesystem::path& path);

    std::filesystem::path FullName;
    bool Exists = false;
};

} // namespace FileManagers
