#pragma once

#include "engine/scene/Component.h"
#include "shell/IScreen.h"

// The controllers of the screens whose pages need no behaviour.

class MainMenu : public engine::Component, public IScreen {
public:
    void toggled(bool) override {}
};

class Settings : public engine::Component, public IScreen {
public:
    void toggled(bool) override {}
};

/// Its page shows a spinner, so the progress goes unused.
class LoadingCharacterForCut : public engine::Component, public IScreen {
public:
    void toggled(bool) override {}
    void SetProg(float) {}
    void setProg(float) {}
};
