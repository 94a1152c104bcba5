#pragma once

#include "platform/Services.h"

#include <string_view>

namespace platform {

/// The web page that the game is embedded in. Phones and desktops have none and provide no back end, so look
/// it up with `Find`.
class HostPage : public Service {
public:
    virtual void Evaluate(std::string_view script) = 0;
};

} // namespace platform
