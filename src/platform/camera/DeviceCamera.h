#pragma once

#include "platform/Services.h"

#include <cstdint>
#include <string>

namespace platform {

struct CameraFrame {
    int width = 0;
    int height = 0;
    /// Red, green, blue and alpha for each pixel, from the bottom row up.
    std::vector<std::uint8_t> pixels;
};

/// A camera that runs for as long as this object lives.
class CameraStream {
public:
    virtual ~CameraStream() = default;

    /// The latest picture. A camera that is still starting gives a tiny one, or one without pixels.
    virtual CameraFrame CurrentFrame() = 0;
};

/// The cameras that are attached to the device.
class DeviceCamera : public Service {
public:
    struct Format {
        int width = 0;
        int height = 0;
        int framesPerSecond = 0;
    };

    virtual std::vector<std::string> Devices() const = 0;
    /// Starts one of `Devices` in the nearest format that it has. Null when it cannot be started.
    virtual std::unique_ptr<CameraStream> Open(const std::string& device, Format wanted) = 0;
};

} // namespace platform
