#pragma once

#include "platform/Services.h"

#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kCameraPermission = "android.permission.CAMERA";
inline constexpr std::string_view kReadStoragePermission = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr std::string_view kWriteStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

/// What the player has allowed the game to use.
class Permissions : public Service {
public:
    virtual bool Has(std::string_view permission) const = 0;
    /// Asks the player and returns at once; the answer shows in a later `Has`.
    virtual void Request(std::string_view permission) = 0;

    /// Such as "Android OS 13 / API-33" or "Linux 6.1.0". Which permissions are needed depends on it.
    virtual std::string OperatingSystem() const = 0;
};

} // namespace platform
