#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace engine {

class Text;

/// One line of editable text. A tap gives it the keyboard; Tab passes that on in scene order.
class TextInput : public Control {
public:
    /// Shows the text. It is moved sideways within its parent, which should clip, to keep the caret in view.
    Handle<Text> textComponent;
    /// Optional: shown while the text is empty, and while the field has the keyboard.
    Handle<SceneObject> placeholder;
    Handle<SceneObject> focusMark;
    /// A sibling of the text, anchored to the left.
    Handle<LayoutRect> caret;

    /// Shows a dot for each character.
    bool masked = false;
    std::size_t characterLimit = 256;
    /// When set, typed and pasted characters for which it is false are dropped.
    std::function<bool(char32_t)> accepts;

    Event<const std::string&> onValueChanged;
    /// Enter was pressed.
    Event<> onSubmit;

    std::string GetText() const;
    /// Raises `onValueChanged` when the text changes.
    void SetText(std::string_view text);

    /// The field that has the keyboard, or null.
    static TextInput* Focused();
    void Focus();
    void Unfocus();

    /// For the input step.
    void Type(std::string_view text);
    void Press(Key key, bool shift, bool control);

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    std::string Shown(std::size_t count) const;
    void Erase(std::size_t index);
    void FocusNeighbour(bool backwards);
    void Changed();

    std::u32string value;
    std::size_t caretIndex = 0;
    double lastEditTime = 0;
};

} // namespace engine
