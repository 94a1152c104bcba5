/*
 * Sends haircut designs and profile pictures to the backend and reports how that ended. A design
 * takes two requests: the picture goes first, and when it is accepted a coroutine posts the record
 * that registers it. Both steps end in a message on the ChoosePhotoToUpload page, while a profile
 * picture answers through the caller's callback. An exception while a request is being prepared is
 * reported as a failed upload too.
 */
#include "accounts/AccountManager.h"

#include "accounts/BarberResultPhotoInfo.h"
#include "accounts/PHPPaths.h"
#include "accounts/protocol/Requests.h"
#include "accounts/protocol/SeparatorRecord.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/Sprite.h"
#include "haircut/CutHair.h"
#include "pictures/ChoosePhotoToUpload.h"
#include "platform/clock/Clock.h"
#include "platform/http/Http.h"
#include "platform/log/Log.h"
#include "shell/pages.h"

using namespace accounts;
using platform::HttpOutcome;
using platform::HttpResult;

namespace {

void ReportEnd(bool success, const std::string& text) {
    white::pages->ChoosePhotoToUpload->UploadComplete(success, text);
}

void ReportUploadFailure() {
    ReportEnd(false, "Upload failed. Please try again.");
}

// Finished gets here when the transfer completed but the reply did not say success. Outcomes other
// than Finished and Error are worded by InterruptionText.
std::string RegistrationFailure(HttpOutcome outcome) {
    switch (outcome) {
    case HttpOutcome::Finished:
        return "Error uploading. Please try again.";
    case HttpOutcome::Error:
        return "Error Uploading. Please try again.";
    default:
        return fmt::format("Error - {}", InterruptionText(outcome));
    }
}

// A completed transfer is not enough: the reply itself must say success. If it does not, the
// player sees a failed upload although the picture was already accepted.
void RegistrationEnded(const HttpResult& result) {
    if (ReplySaysSuccess(result))
        return ReportEnd(true, "Upload successful.");
    LogOutcome(result);
    ReportEnd(false, RegistrationFailure(result.outcome));
}

// Floors to whole seconds, so 12.9 seconds after the epoch gives 12.
int SecondsSince1970() {
    const auto now = std::chrono::floor<std::chrono::seconds>(platform::Get<platform::Clock>().UtcNow());
    return static_cast<int>(now.time_since_epoch().count());
}

// Throws on an empty sprite before its texture is dereferenced. Both callers encode inside a try
// block, which turns this into a failed upload.
platform::Bytes Png(const engine::Sprite& sprite) {
    if (!sprite)
        throw std::runtime_error("There is no picture.");
    return engine::EncodePng(*sprite.texture);
}

void LogProgress(std::int64_t sent, std::int64_t total) {
    // An unknown or empty total would make the division meaningless, so it is skipped. 512 of 2048
    // bytes logs 25.00%.
    if (total > 0)
        platform::LogInfo("Uploaded: {:.2f}%", static_cast<float>(sent) / static_cast<float>(total) * 100);
}

} // namespace

// Only the number of designs is needed, so the rows are counted rather than parsed into a list. A
// failed request is shown as a failed upload, although no picture has been sent at this point.
void AccountManager::CheckIfCanUploadHairDesign() {
    Send(ScriptPost(PHPPaths::getallmydesigns, {{"id", std::to_string(UserID)}, {"username", username}}),
         [](const HttpResult& result) {
             if (!result.IsSuccess()) {
                 LogOutcome(result);
                 return ReportUploadFailure();
             }
             const int designs = CountDesigns(BodyOf(result));
             platform::LogInfo("countofphotos: {}", designs);
             white::pages->ChoosePhotoToUpload->YouHaveThisManyDesignsPreUpload(designs);
         });
}

void AccountManager::UploadHairDesign(const engine::Sprite& sprite, bool fourSides, bool share, int seconds,
                                      std::string model) {
    // One clock reading both names the picture and dates the record, so the two agree. For the
    // player ann at 1000 the image name is ann_profileImage_1000 and the file is
    // ann_profileImage_1000.png.
    dateTime = SecondsSince1970();
    isFourSides = fourSides;
    shareWithAllPlayers = share;
    completionTime = seconds;
    modelType = std::move(model);
    hairDesignImageName = DesignPicturePrefix(username) + std::to_string(dateTime);
    hairDesignImageNameWithPng = hairDesignImageName + ".png";
    try {
        // Written now and carried along: by the time the picture is accepted, there may be another haircut,
        // another upload or another player.
        const std::string record = SeparatorRecord::Write({
            {"imageName", hairDesignImageName},
            {"imageURL", hairDesignImageNameWithPng},
            {"ownerName", username},
            {"location", location.empty() ? "Unknown" : location},
            {"dateTime", dateTime},
            {"likeCount", 0},
            {"templateType",
             isFourSides ? BarberResultPhotoInfo::kFourSides : BarberResultPhotoInfo::kBeforeAfter},
            {"shared", shareWithAllPlayers},
            {"deleted", false},
            {"ownerProfileImageURL", ProfilePictureName(username)},
            {"isSelfie", white::pages->CutHair->SelfieMode},
            {"modelType", modelType},
            {"completionTime", completionTime},
        });
        // Prepared before the picture is posted, so an exception while building it leaves nothing
        // on the backend.
        const platform::HttpRequest registration = ScriptPost(
            PHPPaths::barberresultphotoregister, {{"imageName", hairDesignImageName}, {"info", record}});
        Send(PictureUpload(PHPPaths::uploadHairDesign, Png(sprite), hairDesignImageNameWithPng),
             [this, registration](const HttpResult& result) {
                 LogOutcome(result);
                 if (result.IsSuccess())
                     StartRoutine(RegisterDesign(registration));
                 else
                     ReportUploadFailure();
             });
    } catch (const std::exception& error) {
        platform::LogError("The design was not sent: {}", error.what());
        ReportUploadFailure();
    }
}

// Takes the request by value, because the coroutine suspends and must own what it uses afterwards.
// It waits a frame, so the registration is posted outside the picture's reply handler, and
// RegistrationEnded then reports the end.
engine::Routine AccountManager::RegisterDesign(platform::HttpRequest registration) {
    co_await engine::NextFrame{};
    Send(std::move(registration), RegistrationEnded);
}

void AccountManager::UploadProfileImage(const engine::Sprite& sprite, Uploaded completion) {
    uploaded = std::move(completion);
    // The handler holds its own copy of the callback, so a later upload that replaces the member
    // does not redirect this report. An empty callback is allowed.
    auto ended = Guard([report = uploaded](const HttpResult& result) {
        if (!result.IsSuccess())
            LogOutcome(result);
        if (report)
            report(result.IsSuccess());
    });
    try {
        // Goes to the Http service directly, with LogProgress as the progress callback.
        platform::Get<platform::Http>().Send(
            PictureUpload(PHPPaths::uploadProfileImage, Png(sprite), ProfilePictureName(username)), ended,
            LogProgress);
    } catch (const std::exception& error) {
        // The caller hears of it as of any other failed upload, and may try again.
        platform::LogError("The profile picture was not sent: {}", error.what());
        // The handler was passed to Send without being moved from, so it can still be called here.
        // The Error result makes it report false.
        ended(HttpResult{.outcome = HttpOutcome::Error, .error = error.what()});
    }
}
