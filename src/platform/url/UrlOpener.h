#pragma once

#include "platform/Services.h"

#include <string>

namespace platform {

/// Hands an address to the system's browser or store.
class UrlOpener : public Service {
public:
    /// False, with a log line, when the address is empty or nothing takes it.
    virtual bool Open(const std::string& url) = 0;
};

} // namespace platform
