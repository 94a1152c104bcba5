#pragma once

#include "foundation/FileManagers/IFileBrowser.h"

#include <memory>

/// The steps that the storage back ends have in common.
namespace FileManagers::storage {

/// Throws `std::system_error`, which names the path.
platform::Bytes ReadWhole(const Path& path);
/// A missing file is no error. A folder is one, and stays.
void Delete(const Path& path, const Resolve<FileInfo>& resolve, const Reject& reject);

void RunOnWorker(std::function<void()> work, std::function<void(std::exception_ptr)> completion);

/// Resolves with what `work` returns, or rejects with what it throws.
template <class D, class Work>
void SettleNow(Work work, const Resolve<D>& resolve, const Reject& reject) {
    std::optional<D> result;
    try {
        result.emplace(work());
    } catch (...) {
        return reject(std::current_exception());
    }
    resolve(*std::move(result));
}

/// The same with `work` on a worker; the callback runs on the main thread, in a later frame.
template <class D, class Work>
void SettleLater(Work work, Resolve<D> resolve, Reject reject) {
    const auto result = std::make_shared<std::optional<D>>();
    RunOnWorker([result, work = std::move(work)] { result->emplace(work()); },
                [result, resolve, reject](std::exception_ptr failure) {
                    failure ? reject(failure) : resolve(std::move(**result));
                });
}

} // namespace FileManagers::storage
