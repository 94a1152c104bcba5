#pragma once

#include "community/DesignItemInfo.h"
#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "platform/advertising/Advertising.h"
#include "platform/http/HttpMessages.h"

namespace engine {
class AspectRatioFitter;
class Button;
class Image;
class Text;
} // namespace engine
class RectHeightScaler;

/// The owner's picture on a card.
class ProfileButton : public engine::Component {
public:
    std::string ProfileUserID;

    void OnClick() {}
};

/// Carries the attribution of the share button's symbol.
class ShareIconSource : public engine::Component {
public:
    std::string Source;
};

/// One design in the community browser. Cards are pooled, so whatever completes later first checks that
/// `source` is still the record that it was started for.
class DesignItem : public engine::Component {
public:
    template <class T>
    using Handle = engine::Handle<T>;

    /// The card's height for a square picture, and for any other.
    static constexpr float FourSidesMultiplier = 1.29f;
    static constexpr float kBeforeAfterMultiplier = 0.84f;
    static constexpr int kNoDesign = -1;

    Handle<engine::LayoutRect> layoutRect, TopAndMiddleLayoutRect;
    Handle<::RectHeightScaler> RectHeightScaler;
    Handle<engine::SceneObject> ProfileImageHolder, ProfileImageHolderSpacing;
    Handle<engine::Image> ProfileImage, DesignImage;
    Handle<engine::AspectRatioFitter> ProfileImageAspectRatio, DesignImageAspectRatio;
    Handle<engine::Text> ProfileName, Location, LikeCount, TimeTaken, countdownText;
    Handle<engine::SceneObject> LocationHolder;
    std::vector<Handle<engine::SceneObject>> TimeTakenObjs;
    Handle<engine::Text> ThumbsUp;
    engine::Color ThumbsUpLikedColor;
    /// The owner's controls: delete and its confirmation, lock, unlock, and extend by an ad.
    Handle<engine::SceneObject> DeleteButton, DeleteContents, LockOn, LockOff, WatchVideoBtn;
    /// Its image holds the picture to share, and its name names the file.
    Handle<engine::SceneObject> image;
    /// The library's tab, which is clicked to reload it.
    Handle<engine::Button> MyLibraryButton;
    std::string RewardedID;

    /// `kNoDesign` and null while pooled.
    int designID = kNoDesign;
    std::shared_ptr<BarberResultPhotoInfo> source;
    /// 1 when locked. It changes before the server is asked, and stays changed if the server refuses.
    int Locked = 0;

    void SetInfo(const DesignItemInfo& designItemInfo);
    void ResetInfo();
    void ResizeToFourSides(bool FourSides);

    /// Does nothing while no account record is held.
    void ClickedLike();
    void Share();

    /// Asks first.
    void Delete();
    void ConfirmDelete();
    void CancelDelete();

    void LockImage();
    void UnlockLockImage();
    void ShowAdforImageTimeExtension();

protected:
    void OnEnable() override;

private:
    void ShowPictures(const DesignItemInfo& info);
    void ShowOwnerControls(bool owned);
    void showLiked(bool liked);
    void SetLikeCountText(int count);
    void Like();
    /// Lowers the count and leaves the liked set, without telling the server.
    void TakeLikeBack(BarberResultPhotoInfo& design);
    /// Whether `ImagePath` now names a file that holds the picture.
    bool ConvertTextureToPNG();

    void ToggleOnAndOffButton();
    engine::Routine UpdateCountdown(std::int64_t totalSeconds);
    /// Posts this design's id and `moreFields`. `accepted` is told whether the card still shows the design.
    void PostChange(const char* script, std::vector<platform::HttpField> moreFields,
                    std::function<void(bool stillShown)> accepted);
    void ExtendDeleteTime();
    void RefreshLibrary();

    void LoadRewardedAd();
    bool CanShow() const { return _rewardedAd && _rewardedAd->CanShow(); }
    void ShowRewardedAd();
    engine::Routine GiveReward();

    std::int64_t timeRemainingInSeconds = 0;
    std::string ImagePath;
    std::unique_ptr<platform::RewardedAd> _rewardedAd;
};
