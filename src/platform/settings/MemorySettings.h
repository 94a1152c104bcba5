#pragma once

#include "platform/settings/StoredSettings.h"

#include <map>
#include <variant>

namespace platform {

/// Settings that last as long as the object does.
class MemorySettings : public StoredSettings {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    MemorySettings() = default;
    explicit MemorySettings(Values values) : values(std::move(values)) {}

    int GetInt(std::string_view key, int fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    bool HasKey(std::string_view key) const override;

    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    bool Save() override;

    const Values& All() const { return values; }
    /// Setting a key to the value that it has is no change.
    bool HasUnsavedChanges() const { return unsaved; }

private:
    void Set(std::string_view key, Value value);
    template <class Kind>
    const Kind* Lookup(std::string_view key) const;

    Values values;
    bool unsaved = false;
};

} // namespace platform
