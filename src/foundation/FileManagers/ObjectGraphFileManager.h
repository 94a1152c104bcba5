#pragma once

#include "foundation/FileManagers/BaseFileManager.h"
#include "foundation/FileManagers/RecordArchive.h"

namespace FileManagers {

/// Stores a record together with the name of its type, and reads it back as that type only. Everything is
/// done on the calling thread, so the promises are settled when they are returned. A save makes its folder,
/// and so needs a path that names one.
class ObjectGraphFileManager : public BaseFileManager<ObjectGraphFileManager> {
public:
    template <class D>
    D DeepCopy_(const D& data) const {
        return Deserialize_<D>(Serialize_(data));
    }

    template <class D>
    void RetrieveData_(const Path& path, const Resolve<D>& resolve, const Reject& reject) const {
        storage::SettleNow([&] { return ReadRecord<D>(Header(typeid(D)), ReadFile(path)); }, resolve, reject);
    }

    void DeleteData_(const Path& path, const Resolve<FileInfo>& resolve, const Reject& reject) const {
        storage::Delete(path, resolve, reject);
    }

    template <class D>
    void SaveData_(const D& value, const Path& path, const Resolve<FileInfo>& resolve,
                   const Reject& reject) const {
        storage::SettleNow([&] { return WriteFile(path, WriteRecord(Header(typeid(D)), value)); }, resolve,
                           reject);
    }

    /// No bytes for a null pointer or an empty optional.
    template <class D>
    platform::Bytes Serialize_(const D& record) const {
        if constexpr (requires { *record, static_cast<bool>(record); })
            if (!record)
                return {};
        return WriteRecord(Header(typeid(D)), record);
    }

    /// The default record for no bytes.
    template <class D>
    D Deserialize_(std::span<const std::uint8_t> bytes) const {
        return bytes.empty() ? D{} : ReadRecord<D>(Header(typeid(D)), bytes);
    }

private:
    static std::string Header(const std::type_info& type);
    static platform::Bytes ReadFile(const Path& path);
    static FileInfo WriteFile(const Path& path, const platform::Bytes& bytes);
};

} // namespace FileManagers
