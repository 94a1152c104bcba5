#pragma once

#include "platform/url/UrlOpener.h"

namespace platform {

/// Opens an address with the program the desktop chose for it: for a file, the one for its type.
class DesktopUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

} // namespace platform
