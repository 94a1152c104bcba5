#pragma once

#include "foundation/SingletonComponent.h"

namespace Trimvale {

/// The scene's choice between the two ways of building the character selection panel.
class LegacySystemToggleManager : public SingletonComponent<LegacySystemToggleManager> {
public:
    bool IsLegacy_ = false;

    static bool IsLegacySystem() { return instance().IsLegacy_; }
    static bool IsNotLegacySystem() { return !IsLegacySystem(); }

protected:
    void OnCreate() override { instance(this); }
};

} // namespace Trimvale
