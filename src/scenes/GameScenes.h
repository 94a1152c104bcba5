#pragma once

namespace scenes {

/// Registers the loader scene and the main scene with the running application, and gives the window its
/// icon. The loader comes up in the first frame.
void RegisterGameScenes();

void BuildLoaderScene();
void BuildMainScene();

} // namespace scenes
