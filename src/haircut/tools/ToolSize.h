#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Image;
class LayoutElement;
class Text;
} // namespace engine

struct ToolInfo;

/// One button of the strip of sizes.
class ToolSizeItem : public engine::Component {
public:
    /// Its index in the strip.
    int size = 0;
    engine::Handle<engine::Image> Image;
    engine::Handle<engine::LayoutElement> LayoutElement;
    /// The caption. Its whole object is shown and hidden.
    engine::Handle<engine::Text> text;
    /// Optional: shown while this is the size in use.
    engine::Handle<engine::SceneObject> mark;
    /// The controller's record of the tool that the item was last set up for.
    const ::ToolInfo* ToolInfo = nullptr;

    void Initialize(const ::ToolInfo& info, int index, bool isSmallest);
    void Highlight(bool on);
    void OnClick();
    engine::Routine HideTextAfter(float seconds);

protected:
    void OnFrame() override;

private:
    /// The strip may be hidden when an item is highlighted, and then no routine can start.
    bool captionTimerPending = false;
};

/// The strip of sizes of the tool in hand.
class ToolSize : public engine::Component {
public:
    static constexpr int kNone = -1;

    /// At least as many as any tool has sizes.
    std::vector<engine::Handle<ToolSizeItem>> ToolSizeItems;

    void ShowSizes(const ToolInfo& info);
    void Highlight(int size);
};
