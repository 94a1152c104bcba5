/*
 * Finds a baked asset by name in the default desktop assets folder.
 */
#pragma once

#include "platform/files/Folders.h"

inline std::filesystem::path BakedFile(const std::filesystem::path& name) {
    platform::Folders folders;
    folders.UseDesktopDefaults();
    return folders.assets / name;
}
