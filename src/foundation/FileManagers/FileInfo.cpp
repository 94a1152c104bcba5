/*
 * Takes a snapshot of a path, in which a file system error counts as no file.
 */
#include "foundation/FileManagers/FileInfo.h"

namespace FileManagers {

FileInfo::FileInfo(const std::filesystem::path& path) {
    std::error_code ignored;
    FullName = std::filesystem::absolute(path, ignored);
    // A folder gives false too.
    Exists = std::filesystem::is_regular_file(path, ignored);
}

} // namespace FileManagers
