/*
 * Turns the chosen design into a JPEG and keeps it by one of two routes. The in-game route is a
 * routine that spreads encoding and writing over frames and puts a file in the designs folder. The
 * album route encodes at once, hands the bytes to the photo album and learns the outcome through a
 * callback. Both choose texture and prefix by `IsFourSide`, so picture and file name agree.
 * `OnStart` has to run before either, as it fills in the folder and the textures.
 */
#include "pictures/gallery/SaveImages.h"

#include "engine/graphics/ImageCodec.h"
#include "haircut/CutHair.h"
#include "pictures/gallery/SavedDesigns.h"
#include "pictures/gallery/StoragePermission.h"
#include "platform/album/PhotoAlbum.h"
#include "platform/log/Log.h"
#include "platform/settings/StoredSettings.h"
#include "shell/Toast.h"
#include "shell/pages.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kDesignQuality = 75, kAlbumQuality = 100;

/// A stored value is outside input, and must not lead out of the folder or cut the name short.
std::string ForFileName(std::string text) {
    // Taking the byte as unsigned keeps UTF-8 letters: as negative chars they would count as below
    // a space and be replaced. "a/b" becomes "a_b".
    std::ranges::replace_if(
        text, [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; }, '_');
    return text;
}

} // namespace

void SaveImages::OnStart() {
    savePath = saved_designs::Folder();
    BeforeAfter = white::pages->CutHair->BeforeAfterTex;
    FourSides = white::pages->CutHair->FourSidesTex;
}

std::string SaveImages::ChosenPrefix() const {
    return IsFourSide ? saved_designs::kFourSidesPrefix : saved_designs::kBeforeAfterPrefix;
}

void SaveImages::SaveImage() {
    StartRoutine(SaveDesignAsJpg(ChosenTexture(), savePath, ChosenPrefix()));
}

Routine SaveImages::SaveDesignAsJpg(TexturePtr texture, std::filesystem::path directory, std::string prefix) {
    CurrentCharacter = platform::Get<platform::StoredSettings>().GetString(kCurrentCharacterKey);
    // Prefix "BA", character "3" and the stamp 20250317142530 give "BA3_20250317142530.jpg".
    const std::filesystem::path path =
        directory / (prefix + ForFileName(CurrentCharacter) + "_" + saved_designs::TimeStamp() + ".jpg");
    try {
        co_await EndOfFrame{};
        const platform::Bytes jpg = EncodeJpg(*texture, kDesignQuality);
        co_await EndOfFrame{};
        platform::ReplaceFile(path, jpg);
    } catch (const std::exception& error) {
        platform::LogError("The design was not saved: {}", error.what());
        saved_designs::ReportFailure();
        // Leaves here so that the success message below is not shown after a failure.
        co_return;
    }
    white::pages->Toast->ShowToast("Success", "Design saved successfully.");
    platform::LogInfo("Saved texture to {}", path.string());
}

void SaveImages::SaveImageToGallery() {
    if (!IsStoragePermissionGranted())
        return RequestStoragePermission();
    platform::Get<platform::PhotoAlbum>().SavePicture(
        EncodeJpg(*ChosenTexture(), kAlbumQuality), saved_designs::kAlbum,
        ChosenPrefix() + saved_designs::TimeStamp() + ".jpg",
        Guard([](bool success, const std::filesystem::path&) { saved_designs::ReportAlbumCopy(success); }));
    platform::LogInfo("Save image to gallery initiated.");
}
