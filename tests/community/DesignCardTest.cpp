/*
 * Follows single design cards through what they show and what their buttons send. A test opens a
 * list, taps a button on a card, and compares the card's text with the record the server received
 * last. Cards are reused from list to list, and pictures and replies may come late, so several
 * tests let an answer arrive after the card has been changed, deleted or given another design. For
 * extensions, WatchAd adds an ad and the music's volume to the chain.
 */
#include "BrowserFixture.h"

#include "accounts/AccountManager.h"
#include "accounts/PHPPaths.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "platform/advertising/HouseAds.h"
#include "platform/log/MemoryLog.h"
#include "platform/settings/StoredSettings.h"
#include "shell/Music.h"
#include "shell/Scalers.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DesignCards : public BrowserFixture {
protected:
    // The library is opened empty first, so WaitForCards counts these rows alone. Each row must
    // end in a showing card, or the wait is not met.
    void OpenShared(const std::vector<DesignRow>& rows) {
        server.On(PHPPaths::getalluserdesigns, List(rows));
        OpenLibrary({});
        WaitUntilLoaded();
        game.Tap("SharedTab");
        WaitForCards(rows.size());
    }

    /// Ann's picture arrives and shows her card, while that of design 1 is held back.
    DesignItem& OpenWithDesignPictureHeld() {
        server.On("/ann_profileImage.png", Picture(8, 8));
        server.On("/1.png", Picture(16, 8).Held());
        server.On(PHPPaths::getallmydesigns, List({{1}}));
        Open();
        StepUntilAsked("/1.png");
        game.Step(2);
        return *Cards().at(0);
    }

    // Leaves the ad with the back key after the given time; staying longer than HouseAds::kSeconds
    // counts as watching to the end. The two seconds afterwards let the music return and a request
    // for the extension be answered.
    void WatchAd(const DesignItem& card, float seconds) {
        TapOn(card, "Extend");
        game.Wait(seconds);
        EXPECT_EQ(Volume(), 0);
        game.PressKey(engine::Key::Escape);
        Pass(2);
        EXPECT_EQ(game.CurrentScreen(), ScreenType::Competition) << "the back key was the ad's";
    }

    const std::set<int>& Liked() const {
        return game.Pages().AccountManager->AccountInfo->likedUserDesignIDs;
    }
    float Volume() const { return game.Pages().Music->MusicSource->volume; }
};

TEST_F(DesignCards, FitTheirPictureAndShowOnlyWhatApplies) {
    server.On("/2.png", Picture(8, 8));
    server.On("/bob_profileImage.png", Picture(8, 8));
    // Ann is logged in, so design 1 is her own. Its values are the ones that hide something: -4
    // likes show as 0, while Unknown and 0 seconds taken hide their lines. Being 5 seconds past
    // its expiry must neither delete it nor show a countdown in the shared list.
    OpenShared({{2, "bob", 1, "Oslo"}, {1, "ann", -4, "Unknown", 0, -5}});
    Pass(2);
    const DesignItem &others = *Cards().at(0), &own = *Cards().at(1);
    const auto expectPicturesFit = [&](std::string_view frame) {
        game.SaveFrame(frame);
        for (const DesignItem* card : {&others, &own}) {
            const engine::Vec2 well = card->image->Parent()->GetRect().Size();
            EXPECT_NEAR(card->image->GetRect().Size().x, well.x, 4) << frame;
            EXPECT_NEAR(card->image->GetRect().Size().y, well.y, 4) << frame;
        }
    };
    expectPicturesFit("cards-plain");
    game.Resize({1200, 1600});
    Pass(1);
    expectPicturesFit("cards-1200x1600");
    game.Resize({540, 960});
    Pass(1);
    EXPECT_EQ(others.RectHeightScaler->sizeMultiplier, DesignItem::FourSidesMultiplier) << "a square picture";
    EXPECT_EQ(own.RectHeightScaler->sizeMultiplier, DesignItem::kBeforeAfterMultiplier);
    EXPECT_EQ(others.LikeCount->text, "1 Like");
    EXPECT_EQ(others.TimeTaken->text, "00:01:35");
    EXPECT_TRUE(others.LocationHolder->IsActive() && others.ProfileImageHolder->IsActive());
    EXPECT_FALSE(others.DeleteButton->IsActive() || others.WatchVideoBtn->IsActive());

    EXPECT_EQ(own.LikeCount->text, "0 Likes");
    EXPECT_FALSE(own.LocationHolder->IsActive() || own.ProfileImageHolder->IsActive() ||
                 own.TimeTaken->IsLive());
    EXPECT_TRUE(own.DeleteButton->IsActive());
    EXPECT_FALSE(own.LockOn->IsActive() || own.LockOff->IsActive());
    EXPECT_EQ(own.countdownText->text, "");

    // The delete button is hidden on Bob's card, so the method is called directly to show that it
    // sends nothing either.
    Cards()[0]->ConfirmDelete();
    Pass(1);
    EXPECT_EQ(Asked(PHPPaths::setuserdesigninfo), 0u)
        << "neither another's design nor an own one is deleted here";
}

TEST_F(DesignCards, LikingAndUnlikingSendBothRecords) {
    OpenShared({{5, "bob", 2}});
    // The count goes from 2 to 3 and back. Each liked id is written with a comma before it, so
    // having none leaves an empty string.
    for (const auto& [count, liked] : {std::pair{"3", ",5"}, std::pair{"2", ""}}) {
        TapOn(*Cards()[0], "Like");
        Pass(0.1f);
        EXPECT_EQ(Cards()[0]->LikeCount->text, std::string(count) + " Likes");
        EXPECT_EQ(Sent(PHPPaths::setuserdesigninfo, "likeCount"), count);
        EXPECT_EQ(Sent(PHPPaths::setAccountInfo, "likedUserDesignIDs"), liked);
    }
    EXPECT_EQ(platform::Get<platform::StoredSettings>().GetInt("ClickedLikeCount"), 2);
}

TEST_F(DesignCards, ARefusedLikeIsTakenBackOnceAndOnlyOnItsOwnCard) {
    server.On(PHPPaths::setAccountInfo, Reply::Status(500, "Oops"));
    server.On(PHPPaths::getalltopdesigns, List({{6, "cy", 8}}));
    OpenShared({{5, "bob", 2}});
    DesignItem& card = *Cards()[0];
    // With two taps, the like and the unlike go out before either refusal is back. Undoing each by
    // itself could move the count off 2, so both rounds must end where they began.
    for (const int taps : {1, 2}) {
        for (int i = 0; i < taps; ++i)
            card.ClickedLike();
        Pass(0.1f);
        EXPECT_EQ(card.LikeCount->text, "2 Likes");
        EXPECT_THAT(Liked(), IsEmpty());
    }

    server.On(PHPPaths::setAccountInfo, Reply::Status(500, "Oops").Held());
    card.ClickedLike();
    // The fourth request is the held one, as the rounds above sent 1 + 2.
    StepUntilAsked(PHPPaths::setAccountInfo, 4);
    game.Tap("TopTab");
    WaitForCards(1);
    // Design 6 must now be using the very card whose like is still unanswered, or the rest would
    // prove nothing.
    ASSERT_EQ(Cards()[0], &card);
    server.Release();
    Pass(0.1f);
    // The late refusal has to empty the account's liked list but leave the 8 likes of design 6
    // alone.
    EXPECT_EQ(card.LikeCount->text, "8 Likes");
    EXPECT_THAT(Liked(), IsEmpty());
}

TEST_F(DesignCards, ALatePictureKeepsTheLikeAndTheLock) {
    DesignItem& card = OpenWithDesignPictureHeld();
    game.SaveFrame("card-waiting");
    TapOn(card, "Share");
    EXPECT_TRUE(game.Log().Contains("Texture is null. Cannot convert to PNG."));
    TapOn(card, "Like");
    TapOn(card, "Lock");
    // The row said 0 likes and unlocked. Setting the card up from it again when the picture lands
    // would lose both taps.
    server.Release();
    WaitForCards(1);
    Pass(1.5f);
    EXPECT_EQ(card.LikeCount->text, "1 Like");
    EXPECT_EQ(card.countdownText->text, "Locked");
    EXPECT_TRUE(card.LockOff->IsActive());
}

TEST_F(DesignCards, ALatePictureDoesNotBringADeletedCardBack) {
    DesignItem& card = OpenWithDesignPictureHeld();
    TapOn(card, "Delete");
    game.SaveFrame("card-delete");
    TapOn(card, "ConfirmDelete");
    server.Release();
    Pass(1);
    EXPECT_THAT(Cards(), IsEmpty());
    EXPECT_EQ(Sent(PHPPaths::setuserdesigninfo, "deleted"), "1");
}

TEST_F(DesignCards, ExpiredDesignsGoUnlessTheyAreLocked) {
    // 90,061 seconds are 86,400 + 3,600 + 60 + 1, one of each unit in the countdown. Designs 3 and
    // 2 are both past their time and differ in the lock.
    server.On(PHPPaths::getallmydesigns, List({{.id = 4, .secondsLeft = 90'061},
                                               {.id = 3, .secondsLeft = -5},
                                               {.id = 2, .secondsLeft = -5, .locked = true},
                                               {.id = 1, .secondsLeft = 3}}));
    Open();
    Pass(0.7f);
    EXPECT_EQ(Cards().at(0)->countdownText->text, "Deleting in: 01:01:01:01");
    Pass(3.5f);
    // Design 1 had 3 seconds and still shows after 0.7 + 3.5 = 4.2, but not after 7.2, so a card
    // goes some time after its countdown ends. By then designs 3 and 1 account for the two records
    // sent.
    ASSERT_THAT(ShownIds(), ElementsAre(4, 2, 1));
    EXPECT_EQ(Cards()[1]->countdownText->text, "Locked");
    EXPECT_EQ(Sent(PHPPaths::setuserdesigninfo, "id"), "3");
    Pass(3);
    EXPECT_THAT(ShownIds(), ElementsAre(4, 2));
    EXPECT_EQ(Asked(PHPPaths::setuserdesigninfo), 2u);
}

TEST_F(DesignCards, AnExtensionIsAnnouncedOnlyOnceTheServerHasAcceptedIt) {
    constexpr float kWholeAd = platform::HouseAds::kSeconds + 0.2f;
    OpenLibrary({{9}});
    const float normal = Volume();
    DesignItem& card = *Cards()[0];
    // A shown ad is used up. This tap finds none and says so, and the next ad is ready two frames
    // later.
    const auto fetchNewAd = [&] {
        TapOn(card, "Extend");
        EXPECT_TRUE(game.ShowsText("No ad available"));
        game.Step(2);
    };

    WatchAd(card, 1);
    EXPECT_EQ(Asked(PHPPaths::ExtendExpiryTime), 0u);
    EXPECT_NEAR(Volume(), normal, 0.01);

    fetchNewAd();
    // This covers a single request, so the third ad meets the server's usual reply.
    server.Once(PHPPaths::ExtendExpiryTime, Reply::Status(500, "Oops"));
    WatchAd(card, kWholeAd);
    EXPECT_TRUE(game.Log().Contains("Error: HTTP 500"));
    EXPECT_FALSE(game.ShowsText("next 7 days"));
    EXPECT_EQ(Asked(PHPPaths::getallmydesigns), 1u);

    fetchNewAd();
    WatchAd(card, kWholeAd);
    EXPECT_EQ(server.Requests(PHPPaths::ExtendExpiryTime).back().body, "id=9");
    EXPECT_TRUE(game.ShowsText("You locked the picture for next 7 days."));
    EXPECT_EQ(Asked(PHPPaths::getallmydesigns), 2u);
}

TEST_F(DesignCards, AnAdThatCannotOpenGivesTheMusicBackAndExtendsNothing) {
    OpenLibrary({{9}});
    const float normal = Volume();
    dynamic_cast<platform::HouseAds&>(platform::Get<platform::Advertising>()).openError = "broken";
    TapOn(*Cards()[0], "Extend");
    Pass(2);
    EXPECT_TRUE(game.Log().Contains("Rewarded ad failed to open full screen content with error : broken"));
    EXPECT_FALSE(game.IsShown("HouseAd"));
    EXPECT_NEAR(Volume(), normal, 0.01);
    EXPECT_EQ(Asked(PHPPaths::ExtendExpiryTime), 0u);
}

TEST_F(DesignCards, ALateUnlockDoesNotFetchThePlayerBackToTheLibrary) {
    server.On(PHPPaths::LockImage, Reply::Ok("success").Held());
    OpenLibrary({{.id = 9, .locked = true}});
    TapOn(*Cards()[0], "Unlock");
    StepUntilAsked(PHPPaths::LockImage);
    EXPECT_EQ(server.Requests(PHPPaths::LockImage)[0].body, "id=9&isLock=0");
    EXPECT_EQ(server.Requests(PHPPaths::LockImage)[0].Header("Content-Type"),
              "application/x-www-form-urlencoded");
    // The unlock succeeds after the change of tab, and the shared designs must stay open.
    game.Tap("SharedTab");
    server.Release();
    Pass(1);
    EXPECT_EQ(Browser().type, CompetitionPageType::SharedDesigns);
}

} // namespace
