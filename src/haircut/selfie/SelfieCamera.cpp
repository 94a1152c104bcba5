/*
 * Turns a picked or dropped file into a bordered square picture for the haircut controller. Both
 * sources meet in Take, which replaces a read under way with a new one. The routine waits for the
 * photo to load, then reports either the finished square or a message through the same callback.
 */
#include "haircut/selfie/SelfieCamera.h"

#include "engine/Application.h"
#include "engine/assets/Photo.h"
#include "haircut/CutHair.h"
#include "platform/picker/ImagePicker.h"
#include "shell/pages.h"

using namespace engine;

namespace {

/// With its border, a photo is no larger than the layers of a drawn character.
constexpr int kLargestSide = 1000;
constexpr int kBorderShare = 80;

void CopyToMiddle(const Texture& picture, Texture& target) {
    target.CopyBlock(picture, picture.Bounds(), (target.Size() - picture.Size()) / 2);
}

/// The photo as a print with a white border, on a clear square: the skin's quad would stretch any other
/// shape.
TexturePtr OnSquare(const Texture& photo) {
    // A 1000 by 750 photo gets 1000 / 80 = 12 pixels on each side: the print is 1024 by 774 and
    // sits 125 pixels in on a square of 1024.
    const int longerSide = std::max(photo.Width(), photo.Height());
    const int borders = 2 * (longerSide / kBorderShare);
    Texture print{photo.Width() + borders, photo.Height() + borders, photo.Format()};
    print.Fill(Color::White());
    CopyToMiddle(photo, print);

    auto square = std::make_shared<Texture>(longerSide + borders, longerSide + borders, photo.Format());
    CopyToMiddle(print, *square);
    square->Apply();
    return square;
}

} // namespace

void SelfieCamera::OnCreate() {
    Application::OnFileDropped().Subscribe(*this, [this](const std::string& file) {
        if (!picking)
            Take(file);
    });
}

void SelfieCamera::ChoosePhoto() {
    picking = true;
    platform::Get<platform::ImagePicker>().Pick(
        Guard([this](const std::optional<std::filesystem::path>& file) {
            picking = false;
            if (file)
                Take(*file);
        }));
}

// The drop subscription is made once, on creation, so a file can arrive while this is not live.
// Stopping the earlier read lets the latest file win.
void SelfieCamera::Take(const std::filesystem::path& file) {
    if (!IsLive())
        return;
    reading.Stop();
    reading = StartRoutine(Read(file));
}

// The path is taken by value because the routine outlives the call that started it.
Routine SelfieCamera::Read(std::filesystem::path file) {
    const TextureLoad load = LoadPhotoAsync(std::move(file), kLargestSide);
    co_await load;
    if (load->result)
        white::pages->CutHair->LoadImageCallback("", OnSquare(*load->result));
    else
        white::pages->CutHair->LoadImageCallback(
            "That file is not a PNG or JPG photo, or it is far too large.", nullptr);
}
