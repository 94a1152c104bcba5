/*
 * Shows the player's name and picture, and lets them replace the picture. Opening the screen
 * refreshes the labels and starts a download; a change of player clears the picture and stops
 * whatever is loading. A picked file is loaded by a routine, previewed in front of the camera,
 * cropped to a square and uploaded. Downloads and uploads can end after the player or the picture
 * has changed, so each path has its own way of dropping a late result.
 */
#include "accounts/screens/MyProfile.h"

#include "accounts/AccountManager.h"
#include "accounts/PHPPaths.h"
#include "community/Competition.h"
#include "engine/assets/Photo.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/log/Log.h"
#include "platform/permissions/Permissions.h"
#include "platform/picker/ImagePicker.h"
#include "shell/GameController.h"
#include "shell/Toast.h"
#include "shell/pages.h"

using namespace engine;

namespace {

constexpr float kPreviewSeconds = 5;
constexpr float kPreviewDistance = 2.5f;

AccountManager& Manager() {
    return *white::pages->AccountManager;
}

// The crop is centred on the longer side. An image of 400 by 300 gives a side of 300 and starts at
// x = 200 - 150 = 50, y = 0. The offsets are never negative, since neither dimension is shorter
// than the side. The caller rules out an empty image.
TexturePtr CentreSquare(const Texture& image) {
    const int side = std::min(image.Width(), image.Height());
    auto square = std::make_shared<Texture>(side, side);
    square->CopyBlock(image, {image.Width() / 2 - side / 2, image.Height() / 2 - side / 2, side, side},
                      {0, 0});
    square->Apply();
    return square;
}

} // namespace

void MyProfile::OnStart() {
    Manager().onPlayerChanged.Subscribe(*this, &MyProfile::PlayerChanged);
    // Called once by hand, because the subscription only reports later changes.
    PlayerChanged();
}

// The clean-up runs on showing as well as on hiding, so a repeated call cannot leave two downloads
// running. The preview has to be removed explicitly: it is a root object of the scene and is not
// hidden along with this screen.
void MyProfile::toggled(bool on) {
    StopAllRoutines();
    RemovePreview();
    if (!on)
        return;
    ShowPlayer();
    FetchPicture();
}

void MyProfile::PlayerChanged() {
    // A picture that is under way is the last player's.
    StopAllRoutines();
    // An empty sprite takes the last player's picture off the screen at once. The new player's
    // picture is not fetched here but when the screen is next shown.
    ShowPicture({});
    ShowPlayer();
}

void MyProfile::ShowPlayer() {
    const bool loggedIn = Manager().isLoggedIn;
    nameLabel->text = loggedIn ? Manager().username : "";
    for (const auto& part : shownToPlayer)
        part->SetActive(loggedIn);
    for (const auto& part : shownToGuest)
        part->SetActive(!loggedIn);
}

void MyProfile::ShowPicture(Sprite picture) {
    // The test comes before the move, which may leave `picture` empty.
    profileImage->SetEnabled(static_cast<bool>(picture));
    profileImage->sprite = std::move(picture);
}

void MyProfile::FetchPicture() {
    // Only the community browser reads the account record, and the player need not have been there yet.
    const AccountManager& manager = Manager();
    if (!manager.AccountInfo && !manager.isLoggedIn)
        return;
    // The name in the account record goes first; the log-in name stands in until that record has
    // arrived.
    const std::string& name = manager.AccountInfo ? manager.AccountInfo->username : manager.username;
    const std::string address = accounts::ProfilePictureAddress(accounts::ProfilePictureName(name));
    Competition& browser = *white::pages->Competition;
    // Must happen before the download ends, because the browser throws away a picture whose
    // address is not in this set.
    browser.neededImages.insert(address);
    // The routine is started on this component, so it is stopped from here and not by the
    // browser's own change of tab.
    download = StartRoutine(
        browser.GetImage(address, 0, false, false, std::bind_front(&MyProfile::ShowPicture, this), 0));
}

void MyProfile::StartPhotoSelection() {
    auto& permissions = platform::Get<platform::Permissions>();
    if (!permissions.Has(platform::kReadStoragePermission))
        permissions.Request(platform::kReadStoragePermission);
}

void MyProfile::PickImage(int maxSize) {
    const auto picked = Guard([this, maxSize](std::optional<std::filesystem::path> file) {
        if (file)
            StartRoutine(LoadPicked(file->string(), maxSize));
    });
    platform::LogInfo("Permission result: {}", ToString(platform::Get<platform::ImagePicker>().Pick(picked)));
}

// `path` is taken by value because the routine outlives the call that starts it. A reference to
// the caller's temporary string would dangle after the first wait.
Routine MyProfile::LoadPicked(std::string path, int maxSize) {
    platform::LogInfo("Image path: {}", path);
    const TextureLoad load = LoadPhotoAsync(path, maxSize);
    co_await load;
    if (load->result)
        ShowPreview(load->result);
    else
        platform::LogInfo("Couldn't load texture from {}", path);
    // Also called when loading failed: the empty result makes the callback show its message.
    LoadImageCallback("", load->result);
}

void MyProfile::ShowPreview(const TexturePtr& image) {
    // Leaves at most one preview, and cancels the timer of the one before.
    RemovePreview();
    const Transform& camera = white::pages->Camera->GetTransform();
    preview = Scenes::CreateRoot("PickedPicture");
    Transform& plane = preview->GetTransform();
    plane.SetPosition(camera.Position() + camera.Forward() * kPreviewDistance);
    plane.SetRotation(camera.Rotation());
    // The width stays 1 and the height follows the picture: 800 by 600 gives a height of 0.75.
    plane.localScale = {1, static_cast<float>(image->Height()) / static_cast<float>(image->Width()), 1};

    const auto material = std::make_shared<Material>();
    material->SetTexture(PropertyId::MainTexture(), image);
    preview->Add<MeshRenderer>(Mesh::Quad({-0.5f, -0.5f, 1, 1}), material);
    CallLater(kPreviewSeconds, [this] { RemovePreview(); });
}

void MyProfile::RemovePreview() {
    // Without this, the timer of an earlier preview could remove a later one. It names no
    // particular call, so another delayed call added to this component would be cancelled too.
    CancelDelayedCalls();
    if (preview)
        preview->Destroy();
}

void MyProfile::LoadImageCallback(const std::string& error, const TexturePtr& image) {
    if (!error.empty())
        return ShowError(error);
    if (!image || image->IsEmpty())
        return ShowError("That picture could not be opened.");

    const Sprite square(CentreSquare(*image));
    // `owner` is a copy of the name at the start of the upload. If another player has logged in by
    // the time the reply comes, neither the picture nor an error is shown to them.
    const auto ended = Guard([this, square, owner = Manager().username](bool success) {
        if (owner != Manager().username)
            return;
        if (!success)
            return ShowError("Upload failed. Please try again.");
        // Or a download of the old picture could still land on the new one.
        download.Stop();
        ShowPicture(square);
    });
    Manager().UploadProfileImage(square, ended);
}

void MyProfile::ShowError(std::string s) {
    white::pages->Toast->ShowToast("Error", std::move(s));
}

void MyProfile::Logout() {
    // The log-in is forgotten before the main menu opens.
    Manager().ForgetLogin();
    white::pages->GameController->GoTo(ScreenType::MainMenu);
    platform::LogInfo("logged out");
}
