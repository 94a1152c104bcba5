/*
 * Checks that the game's assets are in place, registers the loader and main scenes by name, and
 * sets the window's icon.
 */
#include "scenes/GameScenes.h"

#include "engine/Application.h"
#include "engine/assets/Assets.h"
#include "scenes/Theme.h"
#include "shell/LoadingScreen.h"

using namespace engine;

namespace scenes {

void RequireAssets(const std::filesystem::path& folder) {
    // Passing `error` makes a failed lookup count as a missing file, so the player gets this
    // message and not a filesystem exception.
    for (const char* sample :
         {theme::kBodyFont, "data/songs.json", "logo/title.png", "sounds/snip.wav", "characters/cast.json"})
        if (std::error_code error; !std::filesystem::exists(folder / sample, error))
            throw std::runtime_error("the game's assets are missing: there is no " +
                                     (folder / sample).string());
}

void RegisterGameScenes() {
    Scenes::Register("Loader", BuildLoaderScene);
    Scenes::Register(LoadingScreen::kMainScene, BuildMainScene);
    Application::SetWindowIcon(*Assets::GetTexture("logo/icon.png"));
}

} // namespace scenes
