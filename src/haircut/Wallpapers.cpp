/*
 * Hangs the chosen wallpaper, marks it in the list and goes back to the first one at the main
 * menu.
 */
#include "haircut/Wallpapers.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "shell/GameController.h"

using namespace engine;

void ChnageBG::ChangeWallpaper() {
    if (Background)
        Background->Get<Image>()->sprite = WallpaperImage->sprite;
}

void Wallpapers::OnCreate() {
    Hang(0);
    GameController::OnScreenTypeChanged.Subscribe(*this, [this](GameController&, ScreenType screen) {
        // The flag is cleared only when the main menu comes up, and the default is hung again only
        // if something had been chosen.
        if (screen == ScreenType::MainMenu && std::exchange(chosen, false))
            Hang(0);
    });
}

void Wallpapers::Choose(std::size_t index) {
    chosen = true;
    Hang(index);
}

void Wallpapers::Hang(std::size_t index) {
    // The picture is set first because `ChangeWallpaper` copies it from here. An index out of
    // range throws before anything changes.
    changer->WallpaperImage->sprite = Assets::GetTexture(options.at(index).address);
    changer->ChangeWallpaper();
    for (std::size_t i = 0; i < options.size(); ++i)
        options[i].mark->SetActive(i == index);
}

void Wallpapers::OnLateFrame() {
    changer->WallpaperImage->SetEnabled(chosen || panel->IsActive());
}
