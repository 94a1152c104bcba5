#pragma once

#include "platform/settings/MemorySettings.h"

#include <filesystem>
#include <optional>

namespace platform {

/// Settings in one owner-only JSON object. Keys and strings are percent-encoded there, because JSON cannot
/// hold bytes that are not UTF-8. Only `Save` writes; the destructor does not.
class FileSettings : public MemorySettings {
public:
    /// A file that cannot be read is renamed to end in ".damaged", and every setting has its default.
    explicit FileSettings(std::filesystem::path file);

    /// Runs whenever a finger lifts, so it writes only after a change and does not wait for the disk.
    bool Save() override;

    /// Leaves out the entries that do not parse; nothing when `text` is not a settings file at all.
    static std::optional<Values> Parse(std::string_view text);

private:
    std::filesystem::path file;
};

} // namespace platform
