#pragma once

#include "engine/audio/AudioSource.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}
class ToggleButton;

struct SongInfo {
    std::string Title;
    engine::AudioClipPtr Clip;
};

/// Plays the playlist round and round while the player wants music, and silences it during an ad.
class Music : public engine::Component {
public:
    /// "1" or "0". Music is off until the player turns it on.
    static constexpr const char* PlayMusicKey = "Data_PlayMusic";

    engine::Handle<engine::AudioSource> MusicSource;
    /// At least one song.
    std::vector<SongInfo> songInfos;
    engine::Handle<ToggleButton> MusicToggleButton;
    engine::Handle<engine::Text> SongTitleText;
    /// Set by the intro; no song starts before.
    bool canPlayMusic = false;

    /// Silences at once.
    void ShowingRewardedAd(bool showing);
    /// Lets the volume come back gradually.
    void RewardedAdComplete() { showingRewardedAd = false; }

    void ToggleMusic();
    /// Stores the choice; it takes effect at the next `UpdatedPlayMusic`.
    void TurnMusicOn(bool on);
    void UpdatedPlayMusic();

    /// While music plays, the song changes in the next frame.
    void NextSong() { SelectSong(currentSong + 1); }
    void PreviousSong() { SelectSong(currentSong - 1); }
    void PlayClip(const SongInfo& song);

    /// Never negative; `b` must be positive.
    static int Modulus(int a, int b) { return (a % b + b) % b; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void SelectSong(int index);
    const SongInfo& CurrentSong() const { return songInfos.at(static_cast<std::size_t>(currentSong)); }

    bool currentlyPlaying = false;
    bool playMusic = false;
    int currentSong = 0;
    bool lastFrameWasPlaying = false;
    bool showingRewardedAd = false;
    float defaultVolume = 1;
    float playPercentOfDefaultVolume = 1;
};

/// Marks the object that stands for the device's audio session.
class AudioSessionController : public engine::Component {};
