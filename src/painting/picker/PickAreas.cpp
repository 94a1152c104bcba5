/*
 * Turns the finger's place on the hue bar or the colour square into fractions for `ColorPicker`,
 * and moves the handles to match. Pointer and finger events only store the position and the
 * `picking` flag, and each area's `OnFrame` reads them, so values are passed on once a frame while
 * picking. The handles are placed in every frame, so they also follow a change in the area's size.
 */
#include "painting/picker/PickAreas.h"

#include "engine/Screen.h"
#include "engine/input/TouchGestures.h"
#include "engine/ui/Canvas.h"
#include "painting/picker/ColorPicker.h"
#include "platform/log/Log.h"
#include "shell/pages.h"

using namespace engine;

namespace {

/// Along a length of nothing, a point is at one end or the other.
float Fraction(float distance, float length) {
    // The comparison becomes 1 for a point past the start and 0 otherwise, which avoids dividing
    // by zero.
    return length != 0 ? distance / length : distance > 0;
}

} // namespace

void PickArea::OnPointerDown(const PointerEvent& event) {
    picking = !event.gestureOnly;
    // Finger events may start a frame later, by when a quick tap is over.
    position = event.position;
}

void PickArea::OnEnable() {
    TouchGestures::OnFingerUpdate.Subscribe(*this,
                                            [this](const Touch& finger) { position = finger.position; });
}

void PickArea::OnDisable() {
    TouchGestures::OnFingerUpdate.Unsubscribe(*this);
    // Otherwise a press whose lift went unseen while disabled would still be picking once enabled
    // again.
    picking = false;
}

void PickHue::OnFrame() {
    const float width = PickRect->sizeDelta.x;
    if (picking) {
        hue = Fraction(position.x, width);
        platform::LogInfo("hue: {}", hue);
        white::pages->ColorPicker->ChooseHue(hue);
    }
    Vec3 handle = Picker->LocalPosition();
    // The bar's position is taken as its middle. For a bar 400 wide at x 200, a hue of 0.25 gives
    // 200 - 200 + 100 = 100. `ChooseHue` clamps only its own copy, so this handle can follow the
    // finger past the end.
    handle.x = PickRect->LocalPosition().x - width / 2 + width * hue;
    Picker->SetLocalPosition(handle);
}

void PickColor::OnFrame() {
    const Vec2 size = PickRect->sizeDelta;
    if (picking) {
        // Moves the origin from the middle to the lower left corner: in a square of 300, (-150, 0)
        // becomes (0, 150), a saturation of 0 and a brightness of 0.5.
        const Vec2 fromCorner = ScreenToLocalPoint(*PickRect, position) + size / 2.f;
        saturation = Fraction(fromCorner.x, size.x);
        brightness = Fraction(fromCorner.y, size.y);
        white::pages->ColorPicker->ChooseSaturation(saturation);
        white::pages->ColorPicker->ChooseBrightness(brightness);
    }
    // Clamped so that the handle stays in the square when the finger leaves it. In a square of
    // 300, saturation 1 and brightness 0 give (150, -150).
    const Vec2 handle = (Vec2{Clamp01(saturation), Clamp01(brightness)} - 0.5f) * size;
    Picker->SetLocalPosition({handle, Picker->LocalPosition().z});
}

Rect PickColor::LayoutRectToScreenSpace(const LayoutRect& rect) {
    const Vec2 size = rect.Size() * Vec2{rect.WorldScale()};
    const Vec3 pivot = rect.Position();
    // Finds the top edge and flips it: on a screen 1000 high, a rectangle 100 high with its pivot
    // on the bottom edge at 200 has its top at 1000 - 200 - 100 = 700.
    return {pivot.x - size.x * rect.pivot.x, Screen::Height() - pivot.y - size.y * (1 - rect.pivot.y), size.x,
            size.y};
}
