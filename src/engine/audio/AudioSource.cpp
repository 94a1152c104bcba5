/*
 * Keeps a playback clock of its own and drives a mixer channel alongside it. Without a channel the
 * state and position advance just the same, only silently.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Runtime.h"
#include "engine/Time.h"

namespace engine {
namespace {

Mixer& TheMixer() {
    return Runtime::Current().mixer;
}

} // namespace

void AudioSource::Play() {
    Stop();
    if (!clip || !IsLive())
        return;
    // Holds the clip being played, so changing `clip` midway does not affect its length or end.
    playing = clip;
    state = State::Playing;
    channel = TheMixer().Play(*clip, loop, volume);
}

void AudioSource::Stop() {
    if (channel)
        TheMixer().Stop(*channel);
    channel.reset();
    playing.reset();
    state = State::Stopped;
    position = 0;
}

void AudioSource::Pause() {
    if (state != State::Playing)
        return;
    state = State::Paused;
    if (channel)
        TheMixer().SetPaused(*channel, true);
}

void AudioSource::UnPause() {
    if (state != State::Paused)
        return;
    state = State::Playing;
    if (channel)
        TheMixer().SetPaused(*channel, false);
}

float AudioSource::ClipLength() const {
    return clip ? clip->length : 0;
}

void AudioSource::OnLateFrame() {
    if (channel)
        TheMixer().SetVolume(*channel, volume);
    if (state != State::Playing)
        return;
    position += Time::Delta();
    if (position < playing->length)
        return;
    // Keeps the overshoot, so a 2 second loop at 2.05 goes on from 0.05. A looping clip of no
    // length stops instead, as fmod by 0 gives NaN.
    if (loop && playing->length > 0)
        position = std::fmod(position, playing->length);
    else
        Stop();
}

} // namespace engine
