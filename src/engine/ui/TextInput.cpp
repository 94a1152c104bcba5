/*
 * Edits one line of text held as code points, and shows it through a Text, a caret and optional
 * marks. Focus, typing, keys and taps change only `value`, `caretIndex` and `lastEditTime`;
 * OnLateFrame then carries that state to the screen once a frame. The handle `focused` is shared
 * by all fields, so giving one the keyboard takes it from another.
 */
#include "engine/ui/TextInput.h"

#include "engine/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1.1;
/// Kept free after the caret, so that it is not clipped.
constexpr float kCaretRoom = 4;

Handle<TextInput> focused;

bool IsControlCharacter(char32_t c) {
    // Line breaks and tabs are among these, so pasted text stays on one line.
    return c < U' ' || (c >= 0x7F && c < 0xA0);
}

} // namespace

TextInput* TextInput::Focused() {
    return focused;
}

void TextInput::Focus() {
    focused = this;
    caretIndex = value.size();
    // Restarts the blink, so that the caret shows at once.
    lastEditTime = Time::Now();
}

void TextInput::Unfocus() {
    // Another field may have the keyboard by now and must keep it.
    if (focused == this)
        focused = nullptr;
}

std::string TextInput::GetText() const {
    return EncodeUtf8(value);
}

void TextInput::SetText(std::string_view text) {
    // `characterLimit` and `accepts` are not applied here, only in Type.
    const std::u32string before = std::exchange(value, DecodeUtf8(text));
    caretIndex = value.size();
    if (value != before)
        Changed();
}

void TextInput::Type(std::string_view text) {
    const std::size_t before = value.size();
    // Unwanted characters are dropped one by one and the rest go in. With a limit of 5, typing
    // "xyz" after the "a" of "abc" gives "axybc".
    for (const char32_t c : DecodeUtf8(text))
        if (value.size() < characterLimit && !IsControlCharacter(c) && (!accepts || accepts(c)))
            value.insert(caretIndex++, 1, c);
    if (value.size() != before)
        Changed();
}

void TextInput::Press(Key key, bool shift, bool control) {
    lastEditTime = Time::Now();
    if (key == Key::Backspace && caretIndex > 0)
        Erase(--caretIndex);
    else if (key == Key::Delete && caretIndex < value.size())
        Erase(caretIndex);
    else if (key == Key::Left && caretIndex > 0)
        --caretIndex;
    else if (key == Key::Right && caretIndex < value.size())
        ++caretIndex;
    else if (key == Key::Home)
        caretIndex = 0;
    else if (key == Key::End)
        caretIndex = value.size();
    else if (key == Key::V && control)
        Type(Input::Clipboard());
    else if (key == Key::Tab)
        FocusNeighbour(shift);
    else if (key == Key::Enter)
        onSubmit();
}

void TextInput::Erase(std::size_t index) {
    value.erase(index, 1);
    Changed();
}

void TextInput::Changed() {
    lastEditTime = Time::Now();
    onValueChanged(GetText());
}

void TextInput::FocusNeighbour(bool backwards) {
    std::vector<TextInput*> fields;
    Scenes::FindObject([&](const SceneObject& object) {
        object.ForEachLive<TextInput>([&](TextInput& field) {
            // This field is listed even when it is not interactable, so that its place can be
            // found below.
            if (&field == this || field.IsInteractable())
                fields.push_back(&field);
        });
        return false;
    });
    if (fields.empty())
        return;
    const auto index = static_cast<std::size_t>(std::ranges::find(fields, this) - fields.begin());
    // Adding size - 1 steps back without going below zero: from 0 among three fields, (0 + 2) % 3
    // is 2.
    fields[(index + (backwards ? fields.size() - 1 : 1)) % fields.size()]->Focus();
}

std::string TextInput::Shown(std::size_t count) const {
    return EncodeUtf8(masked ? std::u32string(count, U'•') : value.substr(0, count));
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    if (event.gestureOnly || !IsInteractable())
        return;
    Focus();
    const LayoutRect& line = textComponent->GetRect();
    const float x = ScreenToLocalPoint(line, event.position).x - line.LocalRect().x;
    const auto edge = [&](std::size_t index) { return textComponent->Measure(Shown(index)); };
    // Focus has put the caret at the end, and it walks back while the tap is left of a character's
    // middle. With edges at 0, 10 and 20, a tap at 14 passes 15 but not 5, and so lands on 1.
    while (caretIndex > 0 && x < (edge(caretIndex - 1) + edge(caretIndex)) / 2)
        --caretIndex;
}

void TextInput::OnLateFrame() {
    Control::OnLateFrame();
    if (!IsInteractable())
        Unfocus();
    const bool hasFocus = focused == this;
    textComponent->text = Shown(value.size());
    if (placeholder)
        placeholder->SetActive(value.empty());
    if (focusMark)
        focusMark->SetActive(hasFocus);

    LayoutRect& line = textComponent->GetRect();
    float& shift = line.anchoredPosition.x;
    const float caretX = hasFocus ? textComponent->Measure(Shown(caretIndex)) : 0;
    const float room = line.Size().x - kCaretRoom;
    const float overhang = hasFocus ? std::max(0.f, textComponent->Measure(textComponent->text) - room) : 0;
    // The lower bounds keep the caret from leaving on the left and close a gap after the text's
    // end; the upper ones do the same on the right and at the start. With room 100 and the caret
    // at the end of a 150 wide text, a shift of 0 becomes -50. Without focus it returns to 0.
    shift = std::min(std::max({shift, -caretX, -overhang}), std::min(0.f, room - caretX));
    if (caret) {
        caret->anchoredPosition.x = caretX + shift;
        caret->Owner().SetActive(hasFocus &&
                                 std::fmod(Time::Now() - lastEditTime, kBlinkSeconds) < kBlinkSeconds / 2);
    }
}

void TextInput::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

} // namespace engine
