#pragma once

#include "platform/Services.h"

#include <string>
#include <string_view>

namespace platform {

/// Integers and strings that outlive the run. A value of the other kind reads as the default.
class StoredSettings : public Service {
public:
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Writes pending changes to storage. A failure is logged and the values stay in memory.
    virtual bool Save() = 0;
};

} // namespace platform
