#pragma once

#include "engine/audio/AudioClip.h"

#include <array>
#include <optional>

struct Mix_Chunk;

namespace engine {

/// The sound device. Without one, nothing gets a channel and the game runs silently.
class Mixer {
public:
    explicit Mixer(bool headless);
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// The channel stays the caller's until it is stopped, also after the clip has ended.
    std::optional<int> Play(const AudioClip& clip, bool loop, float volume);
    void Stop(int channel);
    void SetPaused(int channel, bool paused);
    void SetVolume(int channel, float volume);

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };

    bool open = false;
    std::array<std::unique_ptr<Mix_Chunk, FreeChunk>, 8> channels;
};

} // namespace engine
