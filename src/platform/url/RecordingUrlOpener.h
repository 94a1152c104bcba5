#pragma once

#include "platform/log/Log.h"
#include "platform/url/UrlOpener.h"

#include <vector>

namespace platform {

/// Opens nothing, and remembers what it was asked for.
class RecordingUrlOpener : public UrlOpener {
public:
    std::vector<std::string> opened;
    /// As a desktop with no program for any address.
    bool refuseAll = false;

    bool Open(const std::string& url) override {
        opened.push_back(url);
        if (url.empty() || refuseAll) {
            LogWarning("Nothing takes the address \"{}\"", url);
            return false;
        }
        return true;
    }
};

} // namespace platform
