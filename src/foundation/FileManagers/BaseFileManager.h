#pragma once

#include "foundation/FileManagers/Storage.h"
#include "foundation/Promise.h"
#include "foundation/Singleton.h"
#include "platform/files/Folders.h"

namespace FileManagers {

using foundation::Promise;
using Paths = std::vector<Path>;

/// Stores and copies records through the back end `T`, which derives from this class, is an `IFileBrowser`
/// and also has `Serialize_` and `Deserialize_`. RecordArchive.h says what a record is.
///
/// A file is named by a path, or by a name and the folders that lead to it; a rooted part replaces all before
/// it. A failure is logged by the read, write or delete that failed, again by a batch that it is part of, and
/// stays a rejection. A save that fails leaves the previous file as it was.
template <class T>
class BaseFileManager : public Singleton<T> {
public:
    static Path APP_PATH() { return platform::Get<platform::Folders>().persistentData; }

    template <class D>
    static Promise<FileInfo> SaveData(const D& value, const Path& path) {
        return Logged(Promise<FileInfo>(
            [&](auto resolve, auto reject) { BackEnd<D>()->SaveData_(value, path, resolve, reject); }));
    }
    template <class D>
    static Promise<FileInfo> SaveData(const D& value, const Path& name, const Paths& folders) {
        return SaveData(value, Join(name, folders));
    }
    template <class D>
    static Promise<FileInfo> SaveDataAppPath(const D& value, const Path& name, const Paths& folders = {}) {
        return SaveData(value, APP_PATH() / Join(name, folders));
    }
    template <class D>
    static Promise<std::vector<FileInfo>> SaveAllData(const Path& folder,
                                                      const std::vector<std::pair<D, Path>>& values) {
        return Batch(values, [&](const auto& pair) { return SaveData(pair.first, folder / pair.second); });
    }
    template <class D>
    static Promise<std::vector<FileInfo>> SaveAllData(const std::vector<std::pair<D, Path>>& values) {
        return SaveAllData(Path(), values);
    }

    static Promise<FileInfo> DeleteData(const Path& path) {
        return Logged(Promise<FileInfo>([&](auto resolve, auto reject) {
            Singleton<T>::instance()->DeleteData_(path, resolve, reject);
        }));
    }
    static Promise<FileInfo> DeleteData(const Path& name, const Paths& folders) {
        return DeleteData(Join(name, folders));
    }
    static Promise<FileInfo> DeleteDataAppPath(const Path& name, const Paths& folders = {}) {
        return DeleteData(APP_PATH() / Join(name, folders));
    }
    /// One file, despite the name; never a folder.
    static Promise<FileInfo> DeleteAllData(const Path& path) { return DeleteData(path); }

    template <class D>
    static Promise<D> RetrieveData(const Path& path) {
        return Logged(Promise<D>(
            [&](Resolve<D> resolve, Reject reject) { BackEnd<D>()->RetrieveData_(path, resolve, reject); }));
    }
    template <class D>
    static Promise<D> RetrieveData(const Path& name, const Paths& folders) {
        return RetrieveData<D>(Join(name, folders));
    }
    template <class D>
    static Promise<D> RetrieveDataAppPath(const Path& name, const Paths& folders = {}) {
        return RetrieveData<D>(APP_PATH() / Join(name, folders));
    }
    template <class D>
    static Promise<std::vector<D>> RetrieveAllDataIn(const Path& folder, const Paths& names) {
        return Batch(names, [&](const Path& name) { return RetrieveData<D>(folder / name); });
    }
    template <class D>
    static Promise<std::vector<D>> RetrieveAllData(const Paths& paths) {
        return RetrieveAllDataIn<D>(Path(), paths);
    }
    template <class D>
    static Promise<std::vector<D>> RetrieveAllData(const std::vector<FileInfo>& files) {
        return Batch(files, [](const FileInfo& file) { return RetrieveData<D>(file.FullName); });
    }
    /// Only the files that exist and are `wanted`. The paths stand as they are: the folder takes no part.
    template <class D>
    static Promise<std::vector<D>> RetrieveAllData(const std::function<bool(const FileInfo&)>& wanted,
                                                   const Path& /*folder*/, Paths paths) {
        std::erase_if(paths, [&](const Path& path) {
            const FileInfo file(path);
            return !file.Exists || !wanted(file);
        });
        return RetrieveAllData<D>(paths);
    }

    /// Reads the record and then deletes its file.
    template <class D>
    static Promise<D> TakeData(const Path& path) {
        return RetrieveData<D>(path).Then(
            [path](const D& record) { return After(DeleteData(path), record); });
    }
    template <class D>
    static Promise<D> TakeData(const Path& name, const Paths& folders) {
        return TakeData<D>(Join(name, folders));
    }
    template <class D>
    static Promise<D> TakeDataAppPath(const Path& name, const Paths& folders = {}) {
        return TakeData<D>(APP_PATH() / Join(name, folders));
    }
    template <class D>
    static Promise<D> TakeAllData(const Path& path) {
        return TakeData<D>(path);
    }

    /// Rewrites the file in the format of the manager `F`. The original stays until its replacement is whole.
    template <class D, class F>
    static Promise<D> ConvertSave(const Path& path) {
        return RetrieveData<D>(path).Then(
            [path](const D& record) { return After(BaseFileManager<F>::SaveData(record, path), record); });
    }

    // These four log nothing. The synchronous ones throw, and may be called on any thread.

    /// A copy that shares nothing with `data`.
    template <class D>
    static D Clone(const D& data) {
        return BackEnd<D>()->DeepCopy_(data);
    }
    /// Clones on a worker. Whatever `data` points to must not change until the promise has settled.
    template <class D>
    static Promise<D> PromisedClone(D data) {
        const Promise<D> promise;
        Clone(std::move(data), promise);
        return promise;
    }
    template <class D>
    static platform::Bytes Serialize(const D& record) {
        return BackEnd<D>()->Serialize_(record);
    }
    template <class D>
    static D Deserialize(std::span<const std::uint8_t> bytes) {
        return BackEnd<D>()->template Deserialize_<D>(bytes);
    }

protected:
    BaseFileManager() = default;

private:
    /// Copies on a worker, and settles `promise` on the main thread in a later frame.
    template <class D>
    static void Clone(D data, const Promise<D>& promise) {
        storage::SettleLater<D>([data = std::move(data)] { return Clone(data); },
                                [promise](D copy) { promise.Resolve(std::move(copy)); },
                                [promise](std::exception_ptr error) { promise.Reject(error); });
    }

    template <class D>
    static std::shared_ptr<const T> BackEnd() {
        static_assert(std::derived_from<T, BaseFileManager> && IFileBrowser<T, D>);
        return Singleton<T>::instance();
    }

    static Path Join(const Path& name, const Paths& folders) {
        Path joined;
        for (const Path& folder : folders)
            joined /= folder;
        return joined / name;
    }

    template <class Value>
    static Promise<Value> Logged(const Promise<Value>& promise) {
        return promise.Catch([](std::exception_ptr error) -> Value {
            platform::LogError("{}", foundation::MessageOf(error));
            std::rethrow_exception(error);
        });
    }

    template <class Item, class Start>
    static auto Batch(const std::vector<Item>& items, Start start) {
        using Started = std::invoke_result_t<Start&, const Item&>;
        std::vector<Started> started;
        for (const Item& item : items)
            started.push_back(start(item));
        return Logged(Started::All(started));
    }

    template <class D>
    static Promise<D> After(const Promise<FileInfo>& step, const D& record) {
        return step.Then([record](const FileInfo&) { return record; });
    }
};

} // namespace FileManagers
