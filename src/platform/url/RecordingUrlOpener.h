#pragma once

#include "platform/url/UrlOpener.h"

#include <vector>

namespace platform {

/// Opens nothing, and remembers what it was asked for.
class RecordingUrlOpener : public UrlOpener {
public:
    std::vector<std::string> opened;

    bool Open(const std::string& url) override {
        opened.push_back(url);
        return !url.empty();
    }
};

} // namespace platform
