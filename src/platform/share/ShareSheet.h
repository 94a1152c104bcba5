#pragma once

#include "platform/Services.h"

#include <filesystem>
#include <string>

namespace platform {

/// The device's own screen for handing a picture to another program.
class ShareSheet : public Service {
public:
    struct Content {
        std::filesystem::path file;
        std::string subject;
        std::string text;
        /// Of the sheet itself, which has one of its own when this is empty.
        std::string title;
    };

    /// Replaces a sheet that is still open.
    virtual void Show(Content content) = 0;
};

} // namespace platform
