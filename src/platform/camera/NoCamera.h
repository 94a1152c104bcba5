#pragma once

#include "platform/camera/DeviceCamera.h"

namespace platform {

/// The desktop's back end: its selfies come from the image picker.
class NoCamera : public DeviceCamera {
public:
    std::vector<std::string> Devices() const override { return {}; }
    std::unique_ptr<CameraStream> Open(const std::string&, Format) override { return nullptr; }
};

} // namespace platform
