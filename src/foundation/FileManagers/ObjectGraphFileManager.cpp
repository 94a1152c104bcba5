/*
 * Builds the header that ties a record to its type, and does the file access for saves and reads
 * on the calling thread.
 */
#include "foundation/FileManagers/ObjectGraphFileManager.h"

namespace FileManagers {

// The newline ends the name: the reader only checks how the bytes start, so a type whose name
// begins another's would otherwise match.
std::string ObjectGraphFileManager::Header(const std::type_info& type) {
    return fmt::format("TVG1{}\n", type.name());
}

platform::Bytes ObjectGraphFileManager::ReadFile(const Path& path) {
    if (!FileInfo(path).Exists)
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
    return storage::ReadWhole(path);
}

FileInfo ObjectGraphFileManager::WriteFile(const Path& path, const platform::Bytes& bytes) {
    if (!path.has_parent_path())
        throw std::invalid_argument("The path names no folder: " + path.string());
    platform::ReplaceFile(path, bytes);
    return FileInfo(path);
}

} // namespace FileManagers
