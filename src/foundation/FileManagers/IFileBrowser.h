#pragma once

#include "foundation/FileManagers/FileInfo.h"
#include "platform/files/Files.h"

#include <concepts>
#include <exception>
#include <functional>

namespace FileManagers {

using Path = std::filesystem::path;

template <class D>
using Resolve = std::function<void(D)>;
using Reject = std::function<void(std::exception_ptr)>;

/// What a storage back end does for records of type `D`; a concept, because templates cannot be virtual. The
/// file operations throw nothing: they call exactly one of their two callbacks, once, now or later.
template <class Manager, class D>
concept IFileBrowser = requires(const Manager manager, const D data, Path path, Resolve<D> gotRecord,
                                Resolve<FileInfo> gotFile, Reject reject) {
    { manager.DeepCopy_(data) } -> std::same_as<D>;
    manager.RetrieveData_(path, gotRecord, reject);
    manager.DeleteData_(path, gotFile, reject);
    manager.SaveData_(data, path, gotFile, reject);
};

} // namespace FileManagers
