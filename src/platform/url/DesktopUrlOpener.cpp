#include "platform/url/DesktopUrlOpener.h"

#include "platform/log/Log.h"

#include <gio/gio.h>

#include <memory>

namespace platform {

bool DesktopUrlOpener::Open(const std::string& url) {
    if (url.empty()) {
        LogWarning("This link has no address in the configuration");
        return false;
    }
    // The program is looked up before anything starts, so "nothing takes it" is known here. It then runs
    // from its desktop entry with the address as one argument, no shell between, and is not waited for.
    GError* failure = nullptr;
    if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &failure)) {
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(failure, g_error_free);
        LogWarning("Cannot open {}: {}", url, failure ? failure->message : "no reason given");
        return false;
    }
    return true;
}

} // namespace platform
