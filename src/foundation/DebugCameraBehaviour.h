#pragma once

#include "engine/input/Input.h"
#include "foundation/SingletonComponent.h"

#include <filesystem>

namespace Trimvale {

/// The screenshot key of the development environment; anywhere else it removes itself.
class DebugCameraBehaviour : public SingletonComponent<DebugCameraBehaviour> {
public:
    engine::Key SnapShotKey = engine::Key::S;

    /// Captures the screen into the persistent data folder and returns the file's path.
    std::filesystem::path Snap(std::string_view filename);

protected:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace Trimvale
