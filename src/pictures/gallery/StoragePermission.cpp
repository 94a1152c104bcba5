/*
 * Decides whether writing a picture needs the storage permission, and asks for it where it does.
 * The version is parsed anew from the system's description at each call, and both the check and
 * the request compare it with the same limit.
 */
#include "pictures/gallery/StoragePermission.h"

#include "accounts/protocol/Text.h"
#include "platform/log/Log.h"
#include "platform/permissions/Permissions.h"

using platform::kWriteStoragePermission;

namespace {

constexpr std::string_view kSystemName = "Android OS ";
constexpr AndroidVersion kFirstWithoutPermission{11, 0};

platform::Permissions& Device() {
    return platform::Get<platform::Permissions>();
}

} // namespace

AndroidVersion GetAndroidVersion() {
    std::string description = Device().OperatingSystem();
    for (auto name = description.find(kSystemName); name != std::string::npos;
         name = description.find(kSystemName))
        description.erase(name, kSystemName.size());
    // "Android OS 8.1 / API-27" has become "8.1 / API-27" by now, and the cut at the first space
    // leaves "8.1". Without a space the whole text is kept.
    const std::string number = description.substr(0, description.find(' '));
    const auto pieces = accounts::Split(number, ".");
    const std::optional<int> major = accounts::ParseInt(pieces.front());
    if (!major)
        return {};
    // A missing or unreadable minor part counts as 0, so "13" gives 13.0.
    return {*major, pieces.size() > 1 ? accounts::ParseInt(pieces[1]).value_or(0) : 0};
}

bool IsStoragePermissionGranted() {
    return GetAndroidVersion() >= kFirstWithoutPermission || Device().Has(kWriteStoragePermission);
}

void RequestStoragePermission() {
    if (GetAndroidVersion() >= kFirstWithoutPermission)
        return;
    Device().Request(kWriteStoragePermission);
    platform::LogInfo("Requesting write-only storage permission for saving.");
}
