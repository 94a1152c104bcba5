#pragma once

#include "foundation/FileManagers/BaseFileManager.h"
#include "foundation/FileManagers/RecordArchive.h"

namespace FileManagers {

/// Stores a record's values and nothing else. Files are read and written on a worker, so those promises
/// settle in a later frame, and two saves to one path are not ordered. A save makes no folder.
class CompactFormatterFileManager : public BaseFileManager<CompactFormatterFileManager> {
public:
    template <class D>
    D DeepCopy_(const D& data) const {
        return Deserialize_<D>(Serialize_(data));
    }

    template <class D>
    void RetrieveData_(const Path& path, Resolve<D> resolve, Reject reject) const {
        storage::SettleLater([path] { return ReadRecord<D>(kHeader, storage::ReadWhole(path)); }, resolve,
                             reject);
    }

    void DeleteData_(const Path& path, const Resolve<FileInfo>& resolve, const Reject& reject) const {
        storage::Delete(path, resolve, reject);
    }

    template <class D>
    void SaveData_(const D& value, const Path& path, Resolve<FileInfo> resolve, Reject reject) const {
        storage::SettleLater([value, path] { return WriteFile(path, WriteRecord(kHeader, value)); }, resolve,
                             reject);
    }

    template <class D>
    platform::Bytes Serialize_(const D& record) const {
        return WriteRecord(kHeader, record);
    }

    template <class D>
    D Deserialize_(std::span<const std::uint8_t> bytes) const {
        return ReadRecord<D>(kHeader, bytes);
    }

private:
    static constexpr std::string_view kHeader = "TVC1";

    static FileInfo WriteFile(const Path& path, const platform::Bytes& bytes);
};

/// The manager to use when the format does not matter.
class FileManager : public CompactFormatterFileManager {
public:
    static void Initialize() {}
};

} // namespace FileManagers
