/*
 * Runs the background music as a small state machine driven once a frame. The player's choice goes
 * from the stored setting to `playMusic`, and `UpdatedPlayMusic` carries it over to
 * `currentlyPlaying`, which `OnFrame` obeys. Changing the song only moves `currentSong`; the next
 * frame notices that the source holds another clip and starts the right one.
 */
#include "shell/Music.h"

#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "platform/log/Log.h"
#include "platform/settings/StoredSettings.h"
#include "shell/ToggleButton.h"

using namespace engine;

namespace {

constexpr float kDuckingRate = 5;
/// A song paused earlier than this starts again from its beginning.
constexpr float kShortestResume = 1;

bool StoredChoice() {
    return platform::Get<platform::StoredSettings>().GetString(Music::PlayMusicKey, "0") == "1";
}

} // namespace

void Music::OnStart() {
    // The last song, so that music that is on from the start advances to the first.
    SelectSong(-1);
    playMusic = StoredChoice();
    MusicToggleButton->Toggle(playMusic, true);
    defaultVolume = MusicSource->volume;
    UpdatedPlayMusic();
}

void Music::OnFrame() {
    const float target = showingRewardedAd ? 0 : 1;
    // Closes a share of the remaining gap each frame, about a twelfth at 60 frames a second. The
    // clamp keeps a frame longer than 0.2 seconds from overshooting the target.
    playPercentOfDefaultVolume +=
        (target - playPercentOfDefaultVolume) * Clamp01(kDuckingRate * Time::Delta());
    MusicSource->volume = playPercentOfDefaultVolume * defaultVolume;

    if (canPlayMusic && currentlyPlaying) {
        if (!MusicSource->IsPlaying()) {
            // A silent source means that the song ended only if music was already on in the last
            // frame. Otherwise it was just switched on, and the current song starts without
            // advancing.
            if (lastFrameWasPlaying)
                NextSong();
            PlayClip(CurrentSong());
        }
        if (CurrentSong().Clip != MusicSource->clip)
            PlayClip(CurrentSong());
    }
    lastFrameWasPlaying = currentlyPlaying;
}

void Music::ShowingRewardedAd(bool showing) {
    showingRewardedAd = showing;
    if (showing)
        MusicSource->volume = playPercentOfDefaultVolume = 0;
}

void Music::ToggleMusic() {
    platform::LogInfo("ToggleMusic");
    TurnMusicOn(!StoredChoice());
    UpdatedPlayMusic();
}

void Music::TurnMusicOn(bool on) {
    playMusic = on;
    auto& settings = platform::Get<platform::StoredSettings>();
    settings.SetString(PlayMusicKey, on ? "1" : "0");
    settings.Save();
}

void Music::UpdatedPlayMusic() {
    // Repeated calls with an unchanged choice must not pause or resume the source again.
    if (playMusic == currentlyPlaying)
        return;
    currentlyPlaying = playMusic;
    if (!playMusic)
        MusicSource->Pause();
    else if (MusicSource->Position() > kShortestResume && MusicSource->Position() < MusicSource->ClipLength())
        MusicSource->UnPause();
}

void Music::SelectSong(int index) {
    if (songInfos.empty())
        throw std::logic_error("The playlist is empty");
    // Wraps at both ends: with three songs, -1 selects 2 and 3 selects 0.
    currentSong = Modulus(index, static_cast<int>(songInfos.size()));
    SongTitleText->text = CurrentSong().Title;
}

void Music::PlayClip(const SongInfo& song) {
    SongTitleText->text = song.Title;
    MusicSource->clip = song.Clip;
    MusicSource->Play();
}
