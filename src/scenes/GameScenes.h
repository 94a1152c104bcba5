#pragma once

#include <filesystem>

namespace scenes {

/// Throws one line for the user unless the folder holds something from every step of the bake.
void RequireAssets(const std::filesystem::path& folder);

/// Registers the loader scene and the main scene with the running application, and gives the window its
/// icon. The loader comes up in the first frame.
void RegisterGameScenes();

void BuildLoaderScene();
void BuildMainScene();

} // namespace scenes
