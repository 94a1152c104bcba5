/*
 * Puts a design's record on a pooled card and handles its likes and sharing. SetInfo fills the
 * card and ResetInfo blanks it, and `source` ties it to its record in between. A like changes the
 * record, the account's liked set and the labels at once and is uploaded afterwards; TakeLikeBack
 * undoes it, for a second tap as well as for a refused upload. Sharing writes the picture to a PNG
 * file and hands over its path.
 */
#include "community/DesignItem.h"

#include "accounts/AccountManager.h"
#include "accounts/BarberResultPhotoInfo.h"
#include "accounts/protocol/Text.h"
#include "community/Competition.h"
#include "engagement/RateUs.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "platform/files/Folders.h"
#include "platform/log/Log.h"
#include "platform/settings/StoredSettings.h"
#include "platform/share/ShareSheet.h"
#include "shell/Scalers.h"
#include "shell/pages.h"

using namespace engine;

namespace {

std::optional<AccountInfo>& HeldAccount() {
    return white::pages->AccountManager->AccountInfo;
}

void ShowPicture(Image& image, AspectRatioFitter& fitter, const TexturePtr& picture) {
    image.sprite = picture;
    // Without a picture the previous ratio stays, as there is no size to divide. A picture of 512
    // by 256 gives 2.
    if (picture)
        fitter.aspectRatio = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
}

} // namespace

// Runs when the card is assigned and again for each picture that arrives, so it must be
// repeatable. `info.source` must not be null, because its completion time is read here.
void DesignItem::SetInfo(const DesignItemInfo& info) {
    source = info.source;
    designID = info.id;
    ShowPictures(info);
    ProfileName->text = info.profileName;
    Location->text = info.location == "Unknown" ? "" : info.location;
    // An unknown place has been turned into an empty text, so its holder is hidden, as it is for a
    // single character.
    LocationHolder->SetActive(accounts::CharacterCount(Location->text) > 1);
    TimeTaken->text = info.TimeTakenText;
    for (const auto& object : TimeTakenObjs)
        object->SetActive(source->completionTime != 0);
    SetLikeCountText(info.totalLikes);
    showLiked(HeldAccount() && HeldAccount()->likedUserDesignIDs.contains(designID));

    Locked = info.Islocked;
    // The subtraction is done in 64 bits so that it cannot overflow an int. An expiry of 1000 with
    // a server time of 400 leaves 600 seconds.
    timeRemainingInSeconds = std::int64_t{info.ExpiryTime} - info.CurrentServerTime;
    // A design past its expiry counts as having 0 seconds left. In the library, UpdateCountdown
    // then skips its loop and deletes the design at once, unless it is locked.
    if (timeRemainingInSeconds < 0) {
        timeRemainingInSeconds = 0;
        white::pages->Competition->Loading->SetActive(false);
    }
    ShowOwnerControls(white::pages->AccountManager->username == info.profileName);
}

void DesignItem::ShowPictures(const DesignItemInfo& info) {
    ShowPicture(*DesignImage, *DesignImageAspectRatio, info.HairDesign);
    DesignImage->SetEnabled(info.HairDesign != nullptr);
    // A missing picture counts as not square, so the card takes the other height until the design
    // arrives.
    ResizeToFourSides(info.HairDesign && info.HairDesign->Width() == info.HairDesign->Height());

    ShowPicture(*ProfileImage, *ProfileImageAspectRatio, info.ProfilePicture);
    ProfileImage->SetEnabled(info.HairDesign != nullptr);
    ProfileImageHolder->SetActive(info.ProfilePicture != nullptr);
    ProfileImageHolderSpacing->SetActive(info.ProfilePicture != nullptr);
}

void DesignItem::ResetInfo() {
    for (Image* picture : {DesignImage.Get(), ProfileImage.Get()}) {
        picture->sprite = {};
        picture->SetEnabled(false);
    }
    for (const auto& label : {ProfileName, Location, LikeCount, TimeTaken, countdownText})
        label->text.clear();
    DeleteContents->SetActive(false);
    designID = kNoDesign;
    // Once this is null, late pictures, answers and ad rewards that compare it with their own
    // record no longer match this card.
    source = nullptr;
}

void DesignItem::ResizeToFourSides(bool FourSides) {
    RectHeightScaler->sizeMultiplier = FourSides ? FourSidesMultiplier : kBeforeAfterMultiplier;
}

void DesignItem::showLiked(bool liked) {
    ThumbsUp->color = liked ? ThumbsUpLikedColor : Color::White();
}

void DesignItem::SetLikeCountText(int count) {
    // A negative count is shown as "0 Likes", and only exactly 1 gives the singular.
    LikeCount->text = fmt::format("{} {}", std::max(count, 0), count == 1 ? "Like" : "Likes");
}

void DesignItem::ClickedLike() {
    if (!HeldAccount() || !source)
        return;
    auto& settings = platform::Get<platform::StoredSettings>();
    // Every accepted tap is counted, including one that takes a like back.
    settings.SetInt(RateUs::kClickedLikeCountKey, settings.GetInt(RateUs::kClickedLikeCountKey) + 1);
    settings.Save();

    // The account's liked set decides the direction of the tap, not the record's `IsLike`.
    if (!HeldAccount()->likedUserDesignIDs.contains(source->id))
        return Like();
    TakeLikeBack(*source);
    source->UploadChanges({});
    HeldAccount()->UploadChanges({});
}

void DesignItem::Like() {
    source->IsLike = 1;
    // The comparison adds 1, or 0 when the count is already the largest int, so it cannot
    // overflow.
    source->likeCount += source->likeCount < std::numeric_limits<int>::max();
    showLiked(true);
    SetLikeCountText(source->likeCount);
    source->UploadChanges({});

    AccountInfo& account = *HeldAccount();
    account.likedUserDesignIDs.insert(source->id);
    // The answer may come after the card was reused or another player signed in. The captured
    // record stays alive for it, and the account id is compared so that the like is not removed
    // from someone else's set.
    account.UploadChanges(Guard([this, design = source, player = account.id](bool success) {
        if (!success && HeldAccount() && HeldAccount()->id == player)
            TakeLikeBack(*design);
    }));
    platform::LogInfo("{}Source Owner name", source->ownerName);
}

void DesignItem::TakeLikeBack(BarberResultPhotoInfo& design) {
    // A like that fails late may have been taken back by the player already.
    if (HeldAccount()->likedUserDesignIDs.erase(design.id) == 0)
        return;
    // A count of 0 is not lowered any further.
    if (design.likeCount > 0) {
        design.IsLike = 0;
        --design.likeCount;
    }
    // The record is corrected in any case, but the labels change only if this card still shows it.
    if (source.get() == &design) {
        showLiked(false);
        SetLikeCountText(design.likeCount);
    }
}

void DesignItem::Share() {
    if (ConvertTextureToPNG())
        platform::Get<platform::ShareSheet>().Show(
            {.file = ImagePath, .subject = "Trimvale, Check out this hair design!"});
}

bool DesignItem::ConvertTextureToPNG() {
    const std::string& filename = image->name;
    platform::LogInfo("{} File name of image", filename);
    const TexturePtr texture = image->Get<Image>()->sprite.texture;
    if (!texture) {
        platform::LogError("Texture is null. Cannot convert to PNG.");
        return false;
    }
    platform::LogInfo("{} Texxture name", texture->name);

    const std::filesystem::path path =
        platform::Get<platform::Folders>().persistentData / (filename + ".png");
    // A failed encoding or write is logged and reported as false, so Share opens no sheet.
    // `ImagePath` is set only after the write and keeps its earlier value on failure.
    try {
        platform::ReplaceFile(path, EncodePng(*texture), platform::FileAccess::Ordinary,
                              platform::FileFlush::LeaveToSystem);
    } catch (const std::exception& error) {
        platform::LogError("The design could not be written for sharing: {}", error.what());
        return false;
    }
    ImagePath = path.string();
    platform::LogInfo("Texture converted to PNG and saved at: {}", ImagePath);
    return true;
}
