#pragma once

#include "engine/scene/Component.h"
#include "haircut/tools/ToolInfo.h"

namespace engine {
class Button;
}

/// One tool of the tool bar.
class ToolButton : public engine::Component {
public:
    ::ToolType ToolType{};

    void OnClick();
};

/// Opens the tool bar.
class CutHairButton : public engine::Component {
public:
    void OnClick();
};

/// Puts the tool down.
class RechooseToolButton : public engine::Component {
public:
    void OnClick();
};

class UndoButton : public engine::Component {
public:
    engine::Handle<engine::Button> Button;

    void OnClick();
};
