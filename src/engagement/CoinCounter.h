#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

/// Keeps a label at the stored balance, which missions, stickers and the account all change.
class CoinCounter : public engine::Component {
public:
    engine::Handle<engine::Text> label;

protected:
    void OnLateFrame() override;
};
