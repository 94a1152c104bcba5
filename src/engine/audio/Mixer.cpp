/*
 * Measures WAV files and plays them through SDL_mixer. Each entry of `channels` owns the chunk for
 * the mixer channel of the same index, and an empty entry means a free channel. A sound that has
 * run out keeps its entry until Stop is called, so callers must stop what they started.
 */
#include "engine/audio/Mixer.h"

#include "engine/Math.h"
#include "platform/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {
namespace {
constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
} // namespace

std::shared_ptr<AudioClip> AudioClip::Open(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &size))
        return nullptr;
    // The samples were loaded only to learn their size.
    SDL_FreeWAV(samples);
    // Stereo 16-bit sound at 44100 Hz takes 44100 * 2 * 2 = 176400 bytes a second, so 352800 bytes
    // last 2 seconds.
    const int bytesPerSecond = format.freq * format.channels * (SDL_AUDIO_BITSIZE(format.format) / 8);
    return std::make_shared<AudioClip>(
        AudioClip{file, static_cast<float>(size) / static_cast<float>(bytesPerSecond)});
}

void Mixer::FreeChunk::operator()(Mix_Chunk* chunk) const {
    // This also halts the channel that plays it.
    Mix_FreeChunk(chunk);
}

Mixer::Mixer(bool headless) {
    if (headless)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
    if (open)
        Mix_AllocateChannels(static_cast<int>(channels.size()));
    else
        platform::LogInfo("There is no sound device, so the game runs silently ({})", SDL_GetError());
}

Mixer::~Mixer() {
    // Chunks must be freed while the audio device is still open.
    channels = {};
    if (open)
        Mix_CloseAudio();
    Mix_Quit();
}

std::optional<int> Mixer::Play(const AudioClip& clip, bool loop, float volume) {
    // With every entry taken, or no device, the sound is skipped and the caller gets no channel.
    const auto slot = std::ranges::find_if(channels, [](const auto& chunk) { return !chunk; });
    if (!open || slot == channels.end())
        return std::nullopt;
    slot->reset(Mix_LoadWAV(clip.file.c_str()));
    if (!*slot)
        return std::nullopt;
    const auto channel = static_cast<int>(slot - channels.begin());
    SetVolume(channel, volume);
    Mix_PlayChannel(channel, slot->get(), loop ? -1 : 0);
    return channel;
}

void Mixer::Stop(int channel) {
    channels.at(static_cast<std::size_t>(channel)).reset();
}

void Mixer::SetPaused(int channel, bool paused) {
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void Mixer::SetVolume(int channel, float volume) {
    // Clamping matters at both ends: SDL_mixer takes a negative volume as a mere query and changes
    // nothing. A volume of 0.5 becomes 64 of 128.
    Mix_Volume(channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

} // namespace engine
