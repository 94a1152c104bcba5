/*
 * Runs the page where the player picks one of two pictures and may upload it. GoToChoosePicture
 * opens the choice, and Choose closes it and keeps in isFourSides which picture DoUpload will
 * send. Upload asks the account manager for a check, YouHaveThisManyDesignsPreUpload compares the
 * count with the limit, DoUpload sends the picture and UploadComplete reports the outcome.
 * ResponseText carries the messages, and SetChoosing hides it whenever the page changes between
 * choosing and uploading.
 */
#include "pictures/ChoosePhotoToUpload.h"

#include "accounts/AccountManager.h"
#include "engagement/GamePlayHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "haircut/CutHair.h"
#include "pictures/gallery/SaveImages.h"
#include "platform/log/Log.h"
#include "shell/pages.h"

using namespace engine;

namespace {

/// From this many designs on, the player is reminded of the limit.
constexpr int kDesignsWorthAWarning = 3;

std::string Designs(int count) {
    return fmt::format("{} design{}", count, count == 1 ? "" : "s");
}

// Starts with a space because UploadComplete appends it to the response. Counts of 3 and 4 give
// the reminder, 5 or more the notice that the limit is reached, and fewer than 3 nothing.
std::string LimitWarning(int designs) {
    constexpr int limit = ChoosePhotoToUpload::kDesignLimit;
    if (designs >= limit)
        return fmt::format(" You have reached the maximum number of designs ({}). Kindly delete some to "
                           "allow more designs.",
                           limit);
    if (designs >= kDesignsWorthAWarning)
        return fmt::format(
            " You have {} in My Designs feed. Consider deleting some before reaching the limit ({}).",
            Designs(designs), limit);
    return "";
}

// The page and the saver each hold a flag for the chosen picture; setting both here keeps them in
// agreement.
void ChooseForPageAndSaver(bool fourSides) {
    white::pages->ChoosePhotoToUpload->Choose(fourSides);
    GamePlayHandler::instance->saveImages->IsFourSide = fourSides;
}

} // namespace

void ChoosePhotoToUpload::SetChoosing(bool choosing) {
    ChooseYourTemplate->SetActive(choosing);
    ShareHolder->SetActive(!choosing);
    BeforeAndAfterButton->interactable = FourSidesButton->interactable = choosing;
    ResponseText->Owner().SetActive(false);
    BackToCutHairButtonHolder->SetActive(true);
    ShowUploadControls(!choosing);
    // A picture is fitted to its slot before the slots are shared out, so a pass now saves a frame with the
    // chosen picture fitted to the slot that it had.
    RebuildLayout(Owner());
}

void ChoosePhotoToUpload::ShowUploadControls(bool shown) {
    for (const ObjectHandle& part : {FriendlyReminder, ShareToggleHolder, UploadButtonHolder})
        part->SetActive(shown);
}

void ChoosePhotoToUpload::GoToChoosePicture() {
    FourSides->SetActive(true);
    BeforeAndAfter->SetActive(true);
    SetChoosing(true);
    ShareToggle->SetOn(true);

    const bool selfie = white::pages->CutHair->SelfieMode;
    chooseAgain->SetActive(!selfie);
    // The choice is made for the player. This has to come last, because SetChoosing(true) would
    // open the choice again.
    if (selfie)
        ChooseForPageAndSaver(false);
}

void ChoosePhotoToUpload::Choose(bool fourSides) {
    FourSides->SetActive(fourSides);
    BeforeAndAfter->SetActive(!fourSides);
    isFourSides = fourSides;
    SaveButtonHolder->SetActive(true);
    GoToUpload();
}

void ChoosePhotoToUpload::GoToUpload() {
    SetChoosing(false);
}

void ChoosePhotoToUpload::Upload() {
    AccountManager& accounts = *white::pages->AccountManager;
    if (!accounts.isLoggedIn) {
        ResponseText->text =
            "Please log in from the main menu to upload designs. You can still save this one.";
        FriendlyReminder->SetActive(false);
        Uploaded();
        return;
    }
    // Comes before the check, so that a quick answer replaces this message and not the reverse. It
    // also hides the upload button while the check runs.
    GoToUploading();
    accounts.CheckIfCanUploadHairDesign();
}

void ChoosePhotoToUpload::GoToUploading() {
    ResponseText->text = "Uploading photo. Kindly be patient.";
    ShowUploadControls(false);
    Uploaded();
}

void ChoosePhotoToUpload::YouHaveThisManyDesignsPreUpload(int designs) {
    totalDesigns = designs;
    // An account with 4 designs may add a fifth; one with 5 is refused and nothing is sent.
    if (designs < kDesignLimit)
        return DoUpload();
    UploadComplete(false, fmt::format("Upload failed. You already have {} in My Design feed. Kindly delete "
                                      "some to allow more designs.",
                                      Designs(designs)));
}

void ChoosePhotoToUpload::DoUpload() {
    const bool share = ShareToggle->IsOn();
    platform::LogInfo("shareWithAllPlayers: {}", share ? "True" : "False");
    const Sprite& sprite = (isFourSides ? FourSidesImage : BeforeAndAfterImage)->sprite;
    platform::LogInfo("to upload size: {}, {}", sprite.Area().width, sprite.Area().height);
    white::pages->AccountManager->UploadHairDesign(sprite, isFourSides, share, completionTime, modelType);
}

void ChoosePhotoToUpload::UploadComplete(bool success, const std::string& response) {
    ++totalDesigns;
    Uploaded();
    // The count given to LimitWarning includes the new design: an upload that began with 2 now has
    // 3 and draws the reminder, and one that began with 4 reaches the limit of 5.
    ResponseText->text = success ? response + LimitWarning(totalDesigns) : response;
}

// Also runs when an upload starts or is refused for want of a login: it just shows the message and
// the way back.
void ChoosePhotoToUpload::Uploaded() {
    BackToCutHairButtonHolder->SetActive(true);
    ResponseText->Owner().SetActive(true);
}

void ChoosePhotoToUploadButton::OnClick() {
    ChooseForPageAndSaver(isFourSides);
}

void Picture::OnClick() {
    white::pages->CutHair->TakePicturesAndUploadStarter();
    platform::LogInfo("Function run take picture and upload");
}
