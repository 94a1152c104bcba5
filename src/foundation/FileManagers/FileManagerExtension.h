#pragma once

#include "foundation/FileManagers/CompactFormatterFileManager.h"

namespace FileManagers::FileManagerExtension {

/// Reads the file as a `T` through the manager `M`.
template <class T, class M = CompactFormatterFileManager>
Promise<T> RetrieveFile(const FileInfo& file) {
    return BaseFileManager<M>::template RetrieveData<T>(file.FullName);
}

} // namespace FileManagers::FileManagerExtension
