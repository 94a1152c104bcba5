#pragma once

#include "platform/permissions/Permissions.h"

#include <set>
#include <vector>

namespace platform {

/// Plays the phone and the player for a test. Everything is granted until it is denied.
class ScriptedPermissions : public Permissions {
public:
    std::string operatingSystem = "Linux";
    /// Every request so far, in order. A request grants nothing by itself.
    std::vector<std::string> requested;

    void Deny(std::string_view permission) { denied.emplace(permission); }
    void Grant(std::string_view permission) { denied.erase(std::string(permission)); }

    bool Has(std::string_view permission) const override { return !denied.contains(permission); }
    void Request(std::string_view permission) override { requested.emplace_back(permission); }
    std::string OperatingSystem() const override { return operatingSystem; }

private:
    std::set<std::string, std::less<>> denied;
};

} // namespace platform
