/*
 * Writes the compact format's files on the worker that runs the save, and refuses a path whose
 * folder is missing.
 */
#include "foundation/FileManagers/CompactFormatterFileManager.h"

namespace FileManagers {

FileInfo CompactFormatterFileManager::WriteFile(const Path& path, const platform::Bytes& bytes) {
    // A bare file name has no parent and skips this check.
    if (path.has_parent_path() && !std::filesystem::is_directory(path.parent_path()))
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                                "There is no folder for " + path.string());
    platform::ReplaceFile(path, bytes);
    return FileInfo(path);
}

} // namespace FileManagers
