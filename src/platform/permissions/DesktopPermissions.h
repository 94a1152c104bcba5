#pragma once

#include "platform/permissions/Permissions.h"

namespace platform {

/// A desktop has no runtime permissions: everything is granted.
class DesktopPermissions : public Permissions {
public:
    bool Has(std::string_view) const override { return true; }
    void Request(std::string_view) override {}
    std::string OperatingSystem() const override;
};

} // namespace platform
