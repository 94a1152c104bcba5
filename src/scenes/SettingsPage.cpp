/*
 * Builds the settings screen: one stacked card with a music section above the switches for the
 * haircut. BuildSettingsPage adds its parts from top to bottom, since the card stacks its children
 * in that order. BuildMusic creates the Music controller first, gives it the playlist and the
 * widgets it works with, and publishes it in the scene's registry last. The widgets call back into
 * that controller by subscription.
 */
#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "scenes/MainScene.h"
#include "shell/MenuScreens.h"
#include "shell/Music.h"
#include "shell/ToggleButton.h"

#include <nlohmann/json.hpp>

using namespace theme;

namespace scenes {
namespace {

/// The songs are baked well above the tools' level.
constexpr float kMusicVolume = 0.5f;

// Songs keep the order of the JSON array. Malformed JSON, or an entry without a title or clip,
// throws out of here and, as nothing catches it, out of BuildSettingsPage too.
std::vector<SongInfo> ReadPlaylist() {
    const auto table = nlohmann::json::parse(Assets::ReadText("data/songs.json"));
    std::vector<SongInfo> songs;
    for (const auto& song : table.at("songs"))
        songs.push_back({song.at("title"), Assets::GetClip(song.at("clip"))});
    return songs;
}

Text& AddSongChooser(SceneObject& card, Music& music) {
    HorizontalLayout& row = AddRow(card, "Song", 48);
    AddIconButton(row.Owner(), "PreviousSong", "skip_previous", kQuietButton, 48)
        .onClick.Subscribe(music, &Music::PreviousSong);
    Text& title = AddLabel(row.Owner(), "SongTitle", "", kBody);
    // The title takes the width that the two buttons leave: in a card 440 wide with a padding of
    // 24, that is 392 - 2 * 48 - 2 * 8 = 280.
    ShareWidth(title.Owner());
    AddIconButton(row.Owner(), "NextSong", "skip_next", kQuietButton, 48)
        .onClick.Subscribe(music, &Music::NextSong);
    return title;
}

void BuildMusic(MainScene& scene, SceneObject& card) {
    auto& music = scene.AddController<Music>("Music");
    music.Owner().Add<AudioSessionController>();
    music.MusicSource = music.Owner().Add<AudioSource>();
    music.MusicSource->volume = kMusicVolume;
    music.songInfos = ReadPlaylist();
    music.MusicToggleButton = AddSwitch(card, "MusicSwitch", "Music", "music_note");
    music.MusicToggleButton->toggle.Subscribe(music, &Music::ToggleMusic);
    music.SongTitleText = AddSongChooser(card, music);
    scene.registry.Music = music;
}

} // namespace

void BuildSettingsPage(MainScene& scene) {
    const auto screen =
        scene.AddScreen<Settings>("Settings", ScreenType::Settings, BackgroundType::BricksDark);
    AddPageTitle(screen.area, "Settings");
    AddBackButton(screen.area, ScreenType::MainMenu);

    SceneObject& card = AddStackedCard(screen.area, "Card");
    AddParagraph(card, "MusicHeading", "On the radio", kCardTitle.Sized(28));
    BuildMusic(scene, card);
    AddParagraph(card, "HaircutHeading", "While you cut", kCardTitle.Sized(28));
    scene.toolSoundsSwitch = AddSwitch(card, "ToolSoundsSwitch", "Tool sounds", "volume_up");
    scene.toolCursorSwitch = AddSwitch(card, "ToolCursorSwitch", "Show the tool", "content_cut");
    AddParagraph(card, "Version", "Trimvale " + Application::Version(), kCaption);
}

} // namespace scenes
