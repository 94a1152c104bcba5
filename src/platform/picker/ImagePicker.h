#pragma once

#include "platform/Services.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class PickerPermission { Denied, Granted, ShouldAsk };

constexpr std::string_view ToString(PickerPermission permission) {
    constexpr std::string_view kNames[]{"Denied", "Granted", "ShouldAsk"};
    return kNames[static_cast<int>(permission)];
}

/// The device's own screen for choosing one of the player's pictures.
class ImagePicker : public Service {
public:
    /// Nothing when the player chose none. The file may be anything at all: see `engine::LoadPhoto`.
    using Picked = std::function<void(std::optional<std::filesystem::path> file)>;

    /// `picked` runs once, from a later `Poll`. A pick that is still open ends with nothing chosen. An empty
    /// title leaves the picker its own.
    virtual PickerPermission Pick(Picked picked, std::string title = "",
                                  std::string_view mimeType = "image/*") = 0;
};

} // namespace platform
