#pragma once

#include "shell/ScreenType.h"
#include "shell/pages.h"
#include "support/engine/Harness.h"

namespace support {

/// The whole game, with its real scenes.
class Game : public Harness {
public:
    enum class Start { AtLoader, AtMainMenu };

    explicit Game(const HarnessOptions& options = {}, Start start = Start::AtMainMenu);

    ::pages& Pages() const { return *white::pages; }
    ScreenType CurrentScreen() const;
    /// The pages that are showing: exactly one, except while a backdrop loads.
    std::vector<ScreenType> ShownPages() const;
    /// Steps until that screen's page is the one showing.
    void WaitForScreen(ScreenType screen);
};

} // namespace support
