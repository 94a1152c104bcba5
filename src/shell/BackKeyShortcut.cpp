#include "shell/BackKeyShortcut.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

using namespace engine;

void BackKeyShortcut::OnFrame() {
    if (!Input::WasReleased(Key::Escape) || !button->IsInteractable())
        return;
    // After the frame steps, or what the click uncovers would react to the same key.
    if (PressTarget(ScreenRect(button->GetRect()).Center()) == &button->Owner())
        CallLater(0, [this] { button->onClick(); });
}

void BackKeyCloses::OnFrame() {
    // Later, like the shortcut above, so that no back button under the box sees the key once it is gone.
    if (Input::WasReleased(Key::Escape))
        CallLater(0, [this] { close(); });
}
