#include "platform/url/DesktopUrlOpener.h"

#include "platform/log/Log.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace platform {

bool DesktopUrlOpener::Open(const std::string& url) {
    if (url.empty()) {
        LogWarning("This link has no address in the configuration");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        LogWarning("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

} // namespace platform
