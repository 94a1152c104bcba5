#pragma once

#include "platform/Services.h"

#include <string>
#include <string_view>

namespace platform {

/// The device's protected storage for secrets. No back end writes one to a plain file or to the log.
class Credentials : public Service {
public:
    /// The empty text when there is none.
    virtual std::string Get(std::string_view key) = 0;
    virtual void Set(std::string_view key, std::string_view secret) = 0;
    virtual void Delete(std::string_view key) = 0;
};

} // namespace platform
