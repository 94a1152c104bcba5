#pragma once

#include "engine/scene/Component.h"

#include <filesystem>

/// Gets the player's photo, from the image picker or dropped on the window, and hands it to the haircut
/// controller. It belongs on an object that is only active while a photo is wanted; a photo that is still on
/// its way when that ends is dropped.
class SelfieCamera : public engine::Component {
public:
    void ChoosePhoto();
    /// Whether a file is being read.
    bool IsBusy() const { return reading.IsRunning(); }

protected:
    void OnCreate() override;

private:
    void Take(const std::filesystem::path& file);
    engine::Routine Read(std::filesystem::path file);

    /// While the picker is open, a dropped file is the picker's.
    bool picking = false;
    engine::RoutineHandle reading;
};
