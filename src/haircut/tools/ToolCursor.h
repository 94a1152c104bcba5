#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

struct ToolInfo;

/// The picture of the tool under the finger. Its rectangle's pivot is the tool's working end.
class ToolCursor : public engine::Component {
public:
    bool Show = false;
    engine::Handle<engine::Image> Image;
    /// Optional: while this is active, the cursor is left as it is.
    engine::Handle<engine::SceneObject> sticker;

    /// `size` is 1 for the largest, and may be a little below 0.
    void ShowImage(const ToolInfo& info, float size, bool smallest);

protected:
    void OnFrame() override;
};
