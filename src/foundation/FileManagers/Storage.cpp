/*
 * Turns file system outcomes into the exceptions and callbacks that the storage back ends report
 * with. Delete settles on the calling thread before it returns.
 */
#include "foundation/FileManagers/Storage.h"

#include "platform/workers/WorkerPool.h"

namespace FileManagers::storage {

namespace fs = std::filesystem;

platform::Bytes ReadWhole(const Path& path) {
    if (std::optional<platform::Bytes> bytes = platform::ReadFile(path))
        return *std::move(bytes);
    // ReadFile gives no reason when it fails, so a second look at the path picks one: a file that
    // is there gives io_error, a missing one no_such_file_or_directory.
    const std::errc cause =
        FileInfo(path).Exists ? std::errc::io_error : std::errc::no_such_file_or_directory;
    throw std::system_error(std::make_error_code(cause), "Cannot read " + path.string());
}

void Delete(const Path& path, const Resolve<FileInfo>& resolve, const Reject& reject) {
    auto remove = [&] {
        // fs::remove would also take an empty folder, so folders are turned away first; SettleNow
        // passes the throw to reject.
        if (fs::is_directory(path))
            throw std::system_error(std::make_error_code(std::errc::is_a_directory),
                                    "Cannot delete " + path.string());
        fs::remove(path);
        return FileInfo(path);
    };
    SettleNow(remove, resolve, reject);
}

void RunOnWorker(std::function<void()> work, std::function<void(std::exception_ptr)> completion) {
    platform::Get<platform::WorkerPool>().Run(std::move(work), std::move(completion));
}

} // namespace FileManagers::storage
