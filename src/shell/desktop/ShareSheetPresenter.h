#pragma once

#include "engine/scene/Component.h"

#include <filesystem>

namespace engine {
class AspectRatioFitter;
class Image;
class Text;
} // namespace engine

namespace platform {
class DesktopShareSheet;
}

/// Shows the desktop's share sheet while it is open. With any other back end it does nothing.
class ShareSheetPresenter : public engine::Component {
public:
    engine::Handle<engine::SceneObject> sheet;
    engine::Handle<engine::Text> title, subject, text;
    std::string defaultTitle;
    /// Hidden until the file has been read.
    engine::Handle<engine::Image> preview;
    engine::Handle<engine::AspectRatioFitter> previewShape;

    void OpenFile();
    void CopyPath();
    void Close();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Routine LoadPreview(std::filesystem::path file);

    platform::DesktopShareSheet* backEnd = nullptr;
    int shownRevision = 0;
};
