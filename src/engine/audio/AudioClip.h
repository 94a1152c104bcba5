#pragma once

#include <filesystem>
#include <memory>

namespace engine {

/// A sound file. Its samples are only in memory while it plays.
class AudioClip {
public:
    /// Null for a file that is no WAV.
    static std::shared_ptr<AudioClip> Open(const std::filesystem::path& file);

    std::filesystem::path file;
    /// Seconds.
    float length = 0;
};

} // namespace engine
