#pragma once

/// The controller of a screen. It sits on an object that stays active, apart from its page.
class IScreen {
public:
    /// The page is about to be shown or hidden. May come repeatedly with the same value.
    virtual void toggled(bool on) = 0;

protected:
    ~IScreen() = default;
};
