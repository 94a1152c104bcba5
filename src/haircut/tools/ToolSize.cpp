/*
 * Sets up the strip of size buttons for a tool and marks the one in use, with a caption that hides
 * after a few seconds. ShowSizes should come before Highlight, because the caption is read from
 * the tool record that Initialize stores. Clicks go to the haircut controller.
 */
#include "haircut/tools/ToolSize.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "haircut/CutHair.h"
#include "shell/pages.h"

using namespace engine;

namespace {

constexpr float kNarrowestItem = 25, kWidthRange = 25;
constexpr float kSmallestImage = 0.5f, kImageRange = 0.5f;
constexpr Color kDimmed{0.6f, 0.6f, 0.6f, 0.4f};
constexpr float kCaptionSeconds = 3;

} // namespace

// The record's address is kept, so it must outlive its use here. For the middle of three sizes the
// share is 0.5, giving a width of 37.5 and an image scale of 0.75.
void ToolSizeItem::Initialize(const ::ToolInfo& info, int index, bool isSmallest) {
    const float share = info.ShareOfBiggest(index);
    ToolInfo = &info;
    LayoutElement->preferredWidth = LayoutElement->flexibleWidth = kNarrowestItem + kWidthRange * share;
    Image->GetTransform().localScale = Vec3(kSmallestImage + kImageRange * share);
    Image->sprite = info.ImageFor(isSmallest);
}

void ToolSizeItem::Highlight(bool on) {
    // A timer left from an earlier highlight would cut this one's caption short.
    StopAllRoutines();
    // A tool may have fewer captions than sizes, and an item not yet set up has no record; both go
    // without a caption.
    captionTimerPending = on && ToolInfo && size < std::ssize(ToolInfo->text);
    text->text = captionTimerPending ? ToolInfo->text[size] : "";
    text->Owner().SetActive(captionTimerPending);
    Image->color = on ? Color::White() : kDimmed;
    if (mark)
        mark->SetActive(on);
}

void ToolSizeItem::OnClick() {
    white::pages->CutHair->ChooseToolSize(*ToolInfo, size);
}

// Clearing the flag as it is read starts the timer once, in the first frame that the item runs.
void ToolSizeItem::OnFrame() {
    if (std::exchange(captionTimerPending, false))
        StartRoutine(HideTextAfter(kCaptionSeconds));
}

Routine ToolSizeItem::HideTextAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    text->Owner().SetActive(false);
}

void ToolSize::ShowSizes(const ToolInfo& info) {
    for (int i = 0; i < std::ssize(ToolSizeItems); ++i) {
        if (i < info.totalSizes)
            ToolSizeItems[i]->Initialize(info, i, i == info.totalSizes - 1);
        ToolSizeItems[i]->Owner().SetActive(i < info.totalSizes);
    }
}

// With kNone no index matches, so every item is dimmed.
void ToolSize::Highlight(int size) {
    for (int i = 0; i < std::ssize(ToolSizeItems); ++i)
        ToolSizeItems[i]->Highlight(i == size);
}
