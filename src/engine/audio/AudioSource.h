#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// Plays one clip at a time. Its position follows the game clock, so it behaves the same with no sound
/// device.
class AudioSource : public Component {
public:
    /// Takes effect at the next `Play`.
    AudioClipPtr clip;
    float volume = 1;
    bool loop = false;

    /// From the start.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    bool IsPlaying() const { return state == State::Playing; }
    /// Seconds into the clip; 0 once it has ended.
    float Position() const { return position; }
    /// Seconds; 0 without a clip.
    float ClipLength() const;

protected:
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    State state = State::Stopped;
    AudioClipPtr playing;
    float position = 0;
    std::optional<int> channel;
};

} // namespace engine
