#include "shell/ScreenItem.h"

#include "engine/scene/SceneObject.h"
#include "platform/log/Log.h"
#include "shell/IScreen.h"

void ScreenItem::toggle(bool show) {
    // A controller that throws must not leave two pages showing, or none.
    if (IScreen* Screen = Owner().Get<IScreen>())
        platform::Contain("a screen controller", [&] { Screen->toggled(show); });
    Page->SetActive(show);
    on = show;
}
