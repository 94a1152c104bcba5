/*
 * Asks uname for the system's name and release, and answers "Unknown" when that call fails.
 */
#include "platform/permissions/DesktopPermissions.h"

#include <sys/utsname.h>

namespace platform {

std::string DesktopPermissions::OperatingSystem() const {
    utsname system{};
    if (::uname(&system) != 0)
        return "Unknown";
    return std::string(system.sysname) + ' ' + system.release;
}

} // namespace platform
