#include "haircut/selfie/SelfieCamera.h"

#include "engine/Application.h"
#include "engine/assets/Photo.h"
#include "haircut/CutHair.h"
#include "platform/picker/ImagePicker.h"
#include "shell/pages.h"

using namespace engine;

namespace {

constexpr int kLargestSide = 1024;

/// The skin's quad is square, and would stretch any other shape.
TexturePtr OnSquare(const Texture& photo) {
    const int side = std::max(photo.Width(), photo.Height());
    auto square = std::make_shared<Texture>(side, side, photo.Format());
    square->CopyBlock(photo, photo.Bounds(), (square->Size() - photo.Size()) / 2);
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

void SelfieCamera::Take(const std::filesystem::path& file) {
    if (!IsLive())
        return;
    reading.Stop();
    reading = StartRoutine(Read(file));
}

Routine SelfieCamera::Read(std::filesystem::path file) {
    const TextureLoad load = LoadPhotoAsync(std::move(file), kLargestSide);
    co_await load;
    if (load->result)
        white::pages->CutHair->LoadImageCallback("", OnSquare(*load->result));
    else
        white::pages->CutHair->LoadImageCallback(
            "That file is not a PNG or JPG photo, or it is far too large.", nullptr);
}
