#pragma once

#include <compare>

struct AndroidVersion {
    int major = 0;
    int minor = 0;

    auto operator<=>(const AndroidVersion&) const = default;
};

/// 0.0 on any other system, where the permission is therefore looked at.
AndroidVersion GetAndroidVersion();
/// From Android 11 on, the photo album takes pictures without a permission.
bool IsStoragePermissionGranted();
/// Returns at once: the player saves again after granting it.
void RequestStoragePermission();
