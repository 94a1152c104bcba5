/*
 * Plays the community pages in two ways. In the first, two accounts use one game by turns: one
 * uploads, the other likes and shares, and the first comes back to lock, extend and delete, each
 * part building on what the last left on the server. In the second, a scripted server hangs up,
 * sends nonsense or stays silent, and the pages must still let the player out and save a haircut.
 * Cards are looked up among the live scene objects once the expected number has loaded.
 */
#include "accounts/AccountManager.h"
#include "accounts/BarberResultPhotoInfo.h"
#include "community/DesignItem.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/advertising/HouseAds.h"
#include "platform/clock/ManualClock.h"
#include "platform/config/Config.h"
#include "platform/share/DesktopShareSheet.h"
#include "support/ScriptedServer.h"
#include "support/game/Photographer.h"

#include <gmock/gmock.h>

namespace {

using support::Photographer;
using testing::StartsWith;

constexpr const char* kPassword = "curls-and-clippers";

/// Two players who take turns on one device, and so share its local server.
class CommunityJourney : public testing::Test {
protected:
    void Go(std::string_view button, ScreenType screen) {
        game.Tap(button);
        game.WaitForScreen(screen);
    }

    void Settle() {
        // The step lets the tap start its request; asked at once, the client could still be idle
        // and the wait would end too early.
        game.Step();
        game.WaitUntil([] { return !platform::Get<platform::Http>().IsBusy(); });
    }

    // Starts and ends on the main menu with the account logged in, so the next account needs a
    // logout first.
    void SignUp(const std::string& name) {
        Go("MainMenuPage/Profile", ScreenType::MyProfile);
        Go("MyProfilePage/SignUp", ScreenType::Register);
        game.Fill("RegisterPage/Username", name);
        game.Fill("RegisterPage/Email", name + "@example.org");
        game.Fill("RegisterPage/Password", kPassword);
        Go("RegisterPage/SignUp", ScreenType::MyProfile);
        Go("MyProfilePage/Back", ScreenType::MainMenu);
    }

    void LogOut() {
        Go("MainMenuPage/Profile", ScreenType::MyProfile);
        Go("MyProfilePage/LogOut", ScreenType::MainMenu);
    }

    /// From the haircut, and back to it.
    void Upload(const std::string& picture) {
        game.Finish();
        game.Tap("ResultPage/" + picture);
        game.Tap("ResultPage/Upload");
        game.WaitUntil([&] { return game.ShowsText("Upload successful."); });
        game.Tap("ResultPage/Back");
        // Lets the clock reach another second, by which the next upload gets its name.
        game.Wait(1);
    }

    /// Waits until the page has loaded exactly that many cards, and gives them from the top.
    std::vector<DesignItem*> Cards(std::size_t count) {
        std::vector<DesignItem*> cards;
        game.WaitUntil([&] {
            // Each try collects afresh, or cards from an earlier look would be counted twice.
            cards.clear();
            engine::Scenes::FindObject([&](engine::SceneObject& object) {
                if (auto* card = object.Get<DesignItem>(); card && card->DesignImage->IsEnabled())
                    cards.push_back(card);
                // Answering false keeps the search going, so it visits the objects one after
                // another instead of stopping at the first card.
                return false;
            });
            // The loading sign matters most for a count of 0, which would otherwise be met before
            // the server had answered.
            return cards.size() == count && !game.IsShown("CommunityPage/Loading");
        });
        game.Step(2);
        return cards;
    }

    std::vector<DesignItem*> OpenTab(const std::string& tab, std::size_t count) {
        game.Tap(tab + "Tab");
        return Cards(count);
    }

    void TapOn(const DesignItem* card, std::string_view button) {
        // Searches inside the card, because the other cards have buttons of the same names.
        game.Tap(*card->Owner().Find(button));
        Settle();
    }

    // The order counts: the four-sided picture is the older one and the before-and-after picture
    // the newer, and lists show the newer first.
    void AnnUploadsBothPictures() {
        SignUp("ann.lee");
        game.Seat(CharacterType::WhiteFemale);
        game.Take("Scissors", 2);
        game.Stroke({0.1f, 0.38f}, {0.9f, 0.38f});
        Upload("FourSides");
        Upload("BeforeAndAfter");
        game.Leave();
        LogOut();
    }

    void BobLikesOneAndFindsAnnAtTheTop() {
        SignUp("bob");
        Go("MainMenuPage/Community", ScreenType::Competition);
        Cards(0);
        const auto shared = OpenTab("Shared", 2);
        EXPECT_EQ(shared[0]->ProfileName->text, "ann.lee");
        EXPECT_FALSE(shared[0]->DeleteButton->IsActive());
        TapOn(shared[0], "Like");
        game.SaveFrame("community-shared");
        TapOn(shared[1], "Like");

        // A second tap takes the like back from the newer picture. The older one is left with 1
        // like and moves to the top, and its owner's total is 1 as well.
        TapOn(OpenTab("Liked", 2)[0], "Like");
        const auto top = OpenTab("Top", 2);
        EXPECT_EQ(top[0]->source->templateType, "FourSides");
        EXPECT_EQ(top[0]->LikeCount->text, "1 Like");
        EXPECT_EQ(top[1]->LikeCount->text, "0 Likes");
        game.SaveFrame("community-top");

        // This tab lists players and not designs, so no cards are expected.
        OpenTab("Players", 0);
        EXPECT_EQ(game.TextOf("TopPlayer1/Player"), "ann.lee\n1 Like");
        game.Tap("TopPlayer1");
        const DesignItem* newest = Cards(2)[0];
        game.SaveFrame("community-player");
        ExpectSharing(newest);
        Go("CommunityPage/Back", ScreenType::MainMenu);
        LogOut();
    }

    void ExpectSharing(const DesignItem* card) {
        TapOn(card, "Share");
        // Throws if nothing has been shared, which ends the test here.
        const auto content = platform::DesktopShareSheet::Current()->Shown().value();
        EXPECT_EQ(content.subject, "Trimvale, Check out this hair design!");
        engine::Texture file;
        ASSERT_TRUE(engine::DecodeImage(platform::ReadFile(content.file).value(), file));
        // The shared file has to match the picture on the card pixel for pixel.
        EXPECT_TRUE(file.GetPixels32() == card->DesignImage->sprite.texture->GetPixels32());
        game.Step(3);
        game.SaveFrame("community-share");
        game.Tap("ShareSheet/Back");
        game.Step();
    }

    void AnnLooksAfterHerDesigns() {
        // The other player has logged out, so the button leads to the login page, and logging in
        // goes straight on to the community.
        Go("MainMenuPage/Community", ScreenType::Login);
        game.Fill("LoginPage/Username", "ann.lee");
        game.Fill("LoginPage/Password", kPassword);
        Go("LoginPage/LogIn", ScreenType::Competition);
        const DesignItem* newest = Cards(2)[0];
        // Days come first, then hours: 7 days less the little time already gone reads 06:23.
        EXPECT_THAT(newest->countdownText->text, StartsWith("Deleting in: 06:23:"));
        TapOn(newest, "Lock");
        EXPECT_EQ(newest->countdownText->text, "Locked");
        game.SaveFrame("community-library");
        TapOn(newest, "Unlock");

        // Extending adds 7 days to what is left, so 06:23 becomes 13:23 once the advertisement has
        // run and been closed.
        TapOn(Cards(2)[0], "Extend");
        game.Wait(platform::HouseAds::kSeconds + 0.2f);
        game.Tap("HouseAd/Continue");
        game.WaitUntil([&] { return game.ShowsText("You locked the picture for next 7 days."); });
        // Fetched again, since the list may have been rebuilt after the extension.
        const auto extended = Cards(2);
        EXPECT_THAT(extended[0]->countdownText->text, StartsWith("Deleting in: 13:23:"));

        TapOn(extended[1], "Lock");
        // Fifteen days are more than the 13 days and 23 hours left on the extended design, so it
        // runs out, and only the locked one remains.
        game.Clock().Advance(std::chrono::days(15));
        // Going to another tab and back makes the list load again at the new time.
        OpenTab("Selfies", 0);
        const DesignItem* kept = OpenTab("Mine", 1)[0];
        EXPECT_EQ(kept->countdownText->text, "Locked");

        TapOn(kept, "Delete");
        // Cancelling must leave the card in place, so that the next tap can ask once more.
        TapOn(kept, "CancelDelete");
        TapOn(kept, "Delete");
        game.SaveFrame("community-delete");
        TapOn(kept, "ConfirmDelete");
        OpenTab("Shared", 0);
        EXPECT_TRUE(game.IsShown("SharedList/EmptyNote"));
    }

    Photographer game;
};

// The three parts share one game and one server and cannot be reordered: the likes need the
// uploads, and the last part needs both designs still there.
TEST_F(CommunityJourney, ADesignIsSharedLikedKeptAndDeleted) {
    AnnUploadsBothPictures();
    BobLikesOneAndFindsAnnAtTheTop();
    AnnLooksAfterHerDesigns();
}

TEST(OfflineJourney, EveryPageCanBeLeftAndAHaircutSavedWhateverTheServerDoes) {
    using support::Reply;
    // Created before the game, whose setup refers to it, and so destroyed after it.
    support::ScriptedServer server;
    Photographer game({.provide = [&](platform::Services&) {
        auto& config = platform::Get<platform::Config>();
        config.accountHost = config.secondHost = server.Host();
        config.restBaseUrl = server.Url("/");
        server.TrustIn(platform::Get<platform::Http>());
    }});
    // Set directly, because this server cannot carry out a login and the community page would ask
    // for one.
    game.Pages().AccountManager->isLoggedIn = true;

    // The flag says whether a request comes to an end. The held reply must stay last, as the
    // haircut below is meant to run while a request is still open.
    const std::pair<Reply, bool> replies[] = {
        {Reply::HangUp(), true}, {Reply::Ok("\xff@;-{\"$#@fs*&%"), true}, {Reply::Ok("late").Held(), false}};
    for (const auto& [reply, answers] : replies) {
        server.On("", reply);
        game.Tap("MainMenuPage/Community");
        game.Wait(1);
        for (const char* tab : {"SharedTab", "PlayersTab", "LikedTab"}) {
            game.Tap(tab);
            game.Wait(0.3f);
        }
        game.Tap("CommunityPage/Back");
        game.Wait(0.3f);
        // The menu must be the only page left, and the taps that follow start from it, so a page
        // that stays open stops the test.
        ASSERT_EQ(game.ShownPages(), std::vector{ScreenType::MainMenu});

        game.Tap("MainMenuPage/Profile");
        game.Wait(1);
        game.Tap("MyProfilePage/Back");
        game.Wait(0.3f);
        ASSERT_EQ(game.ShownPages(), std::vector{ScreenType::MainMenu});

        // Until the notice has come, the pop-up offers a way out of its own.
        game.Tap("MainMenuPage/Notice");
        if (answers)
            game.WaitUntilShown("NoticePopUp/Okay");
        else
            game.Wait(0.5f);
        game.Tap(answers ? "NoticePopUp/Okay" : "NoticePopUp/Back");
        ASSERT_TRUE(game.IsShown("MainMenuPage/Notice"));
    }

    // The coins are sent to a server that never answers, and that request stays open from here on.
    game.Tap("MainMenuPage/Missions");
    game.Tap("PlayOnce/Claim");
    game.Tap("MissionBoard/Back");
    game.Seat(CharacterType::WhiteFemale);
    game.Take("Scissors", 2);
    game.Stroke({0.1f, 0.38f}, {0.9f, 0.38f});
    game.Finish();
    game.Tap("ResultPage/BeforeAndAfter");
    game.Tap("ResultPage/Save");
    // Saving is judged by a file in the designs folder, not by a message, and must work with the
    // request still unanswered.
    game.WaitUntil([&] { return !support::FileNames(game.DesignsFolder()).empty(); });
}

} // namespace
