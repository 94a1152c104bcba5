#pragma once

#include "platform/url/UrlOpener.h"

namespace platform {

class DesktopUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

} // namespace platform
