/*
 * Turns the choice of a tool and a size into brush settings, a cursor, a sound and the right set
 * of menu parts. `ChooseTool` sets what depends on the tool alone and hands over to
 * `ChooseToolSize`, which fills in the brush and turns on `IsUsingATool`. Going back to choose
 * again, or picking a wallpaper or sticker, turns it off. The tool options live in the stored
 * settings, and the members are copies that are read again after each change.
 */
#include "haircut/CutHair.h"

#include "engine/audio/AudioSource.h"
#include "haircut/CountUp.h"
#include "haircut/HintToStartGame.h"
#include "haircut/tools/ToolButtons.h"
#include "haircut/tools/ToolCursor.h"
#include "haircut/tools/ToolSize.h"
#include "haircut/tools/Vexl_HoldToRaycastSubstep.h"
#include "painting/Vexl_Painter.h"
#include "platform/settings/StoredSettings.h"
#include "shell/ToggleButton.h"
#include "shell/pages.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using painting::Vexl_BlendMode;

namespace {

constexpr std::string_view kShowToolKey = "showToolDuringHaircut";
constexpr std::string_view kToolSoundsKey = "Data_PlayToolSounds";

/// Brush sizes, in texture pixels for each unit of `kHolderShare` times the character holder's scale.
constexpr float kSmallestBrush = 5, kBrushRange = 23, kBrushCurve = 1.4f, kHolderShare = 0.7f;
/// Cursors shrink faster than the sizes go down.
constexpr float kCursorShrink = 1.3f;
constexpr float kStepShare = 0.25f * 0.7f, kShortestStep = 0.1f, kLongestStep = 100;
constexpr float kDyeOpacity = 3;

platform::StoredSettings& Stored() {
    return platform::Get<platform::StoredSettings>();
}

// Size 0 is the biggest and higher numbers are smaller. Sizes 0 to 2 share the large shape, 3 and
// 4 take the medium one, and the rest the small one, except that Fade already turns small at 3.
const TexturePtr& ShapeFor(const ToolInfo& tool, int size) {
    if (size <= 2)
        return tool.LargeBrush;
    const bool small = size >= 5 || (size == 3 && tool.ToolType == ToolType::Fade);
    return small ? tool.SmallBrush : tool.MediumBrush;
}

float SizeFactor(ToolType tool) {
    return tool == ToolType::Comb ? 1.3f : tool == ToolType::Brush ? 2.3f : tool == ToolType::Fade ? 2.4f : 1;
}

float SizeFactor(CharacterType character) {
    return character == CharacterType::WhiteBoy         ? 1.5f
           : character == CharacterType::WheelchairGirl ? 1.7f
                                                        : 1;
}

} // namespace

void CutHair::ShowRechooseButton(bool shown) {
    white::pages->RechooseToolButton->Owner().SetActive(shown);
}

void CutHair::OpenCutHairMenu() {
    white::pages->HintToStartGame->stopFlashing();
    for (const ObjectHandle& part :
         {MiddleHintToStartGame, BottomBarMain, MiddleColorPicker, MiddleToolSizeHolder})
        Show(part, false);
    Show(BottomBarTools, true);
    ShowRechooseButton(false);
}

void CutHair::CloseCutHairMenu() {
    ShowPanelOf(std::nullopt);
    RechooseToolButton();
}

void CutHair::RechooseToolButton() {
    for (const ObjectHandle& part : {MiddleToolSizeHolder, MiddleColorPicker, BottomBarTools})
        Show(part, false);
    Show(BottomBarMain, true);
    ShowRechooseButton(false);
    IsUsingATool = false;
}

// An empty `tool` equals no tool type, so passing `std::nullopt` hides all of these parts.
void CutHair::ShowPanelOf(std::optional<ToolType> tool) {
    Show(BGColor, tool == ToolType::Wallpaper);
    for (const ObjectHandle& part : {Stickers, Bin, CoinForTatto})
        Show(part, tool == ToolType::Sticker);
}

void CutHair::ChooseTool(ToolType type) {
    if (type == ToolType::Wallpaper || type == ToolType::Sticker) {
        // Neither of these paints with the brush, so the brush settings of the last tool are left
        // as they were.
        IsUsingATool = false;
    } else {
        const ToolInfo& tool = *toolTypeToInfo.at(type);
        const bool colours = type == ToolType::Brush;
        currentToolType = type;
        white::pages->ToolSize->ShowSizes(tool);
        // Each newly chosen tool starts at its biggest size. The sizes are shown first, because
        // this call highlights one of them.
        ChooseToolSize(tool, 0);
        Show(MiddleToolSizeHolder, true);
        Show(MiddleColorPicker, colours);
        // Dye is laid over the hair, while the other tools take alpha away, and that is how hair
        // gets cut.
        Vexl_Painter->Brush.Blend = colours ? Vexl_BlendMode::AlphaBlend : Vexl_BlendMode::AlphaErase;
        ShowRechooseButton(true);
        toolAudioSource->clip = tool.audioClip;
    }
    // The count starts with the first choice, and changing tools while it runs does not restart
    // it.
    if (!white::pages->CountUp->isCounting)
        white::pages->CountUp->StartCounting();
}

void CutHair::ChooseToolSize(const ToolInfo& info, int size) {
    const float opacity = info.opacities.at(size);
    currentToolSize = size;
    currentTool = info.ToolType;
    // Must be set before `BrushSize` is called below, which reads it.
    currentToolSizePercentOfBiggest = info.ShareOfBiggest(size);

    white::pages->ToolSize->Highlight(size);
    Show(BottomBarTools, false);
    Show(BottomBarMain, true);
    LeavePanMode();
    // The cursor's share is taken at a point further down the scale than the brush's: size 3 is
    // looked up as 3.9.
    white::pages->ToolCursor->ShowImage(info, info.ShareOfBiggest(kCursorShrink * size),
                                        size == info.totalSizes - 1);

    painting::Vexl_Brush& brush = Vexl_Painter->Brush;
    brush.Shape = ShapeFor(info, size);
    brush.Size = Vec2(BrushSize(info.ToolType));
    brush.Opacity = opacity;
    if (info.ToolType == ToolType::Brush) {
        // For dye the tool's own opacity travels in the colour's alpha, and the brush opacity is a
        // constant. `ChooseColor` relies on this split.
        brush.Opacity = kDyeOpacity;
        brush.Color.a = opacity;
    }
    Vexl_Painter->GroupMask = info.GroupMask;
    // The step grows with the brush, so that the stamps of a stroke overlap alike at each size. A
    // brush of 20 with a multiplier of 1 steps by 20 * 0.175 = 3.5.
    Vexl_HoldToRaycastSubstep->StepSize =
        std::clamp(brush.Size.x * kStepShare * info.stepMultiplier, kShortestStep, kLongestStep);
    IsUsingATool = true;
}

// The exponent above 1 keeps middle sizes closer to the small end. A share of 1 gives 23 + 5 = 28,
// which at a holder scale of 1 becomes 19.6, and 25.48 for the comb. A share of 0 still leaves 5
// before scaling.
float CutHair::BrushSize(ToolType tool) const {
    const float base = std::pow(currentToolSizePercentOfBiggest, kBrushCurve) * kBrushRange + kSmallestBrush;
    const float holder = CharacterHolder->GetTransform().localScale.x * kHolderShare;
    return base * holder * SizeFactor(tool) * SizeFactor(EditorCharacter);
}

void CutHair::ChooseColor(Color color) {
    // Keeps the alpha, since it holds the opacity of the chosen size. With other tools the colour
    // is ignored.
    if (currentTool == ToolType::Brush)
        Vexl_Painter->Brush.Color = color.WithAlpha(Vexl_Painter->Brush.Color.a);
}

// Both options are on until something is stored. One is kept as a number and the other as text, so
// each must be written back in its own form.
void CutHair::ReadToolSettings() {
    showToolDuringHaircut = Stored().GetInt(kShowToolKey, 1) == 1;
    playToolSounds = Stored().GetString(kToolSoundsKey, "1") == "1";
}

void CutHair::ShowToolSettings() const {
    ShowToolToggle->Toggle(showToolDuringHaircut, true);
    ToolSoundsToggle->Toggle(playToolSounds, true);
}

void CutHair::ToggleToolDuringHaircut() {
    // Reading first makes the switch flip the stored value, even if the member is out of date.
    ReadToolSettings();
    Stored().SetInt(kShowToolKey, showToolDuringHaircut ? 0 : 1);
    Stored().Save();
    ReadToolSettings();
}

void CutHair::ToggleToolSounds() {
    ReadToolSettings();
    Stored().SetString(kToolSoundsKey, playToolSounds ? "0" : "1");
    Stored().Save();
    ReadToolSettings();
}
