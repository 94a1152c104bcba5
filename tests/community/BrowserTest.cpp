/*
 * Drives the community browser inside a running game against a scripted server, and checks which
 * requests go out, which cards show and what late or broken replies do. A test scripts its replies
 * first, acts by tapping named objects, lets frames run until the wanted state is reached, and
 * then reads the cards or the server's list of requests. Replies marked Held wait for
 * server.Release, which lets a test change tabs or leave between a request and its answer. Request
 * counts run from the start of the test, so later figures include earlier steps.
 */
#include "BrowserFixture.h"

#include "accounts/AccountManager.h"
#include "accounts/PHPPaths.h"
#include "accounts/screens/MyProfile.h"
#include "community/CompetitionNavItem.h"
#include "community/TopUserItem.h"
#include "engine/ui/Image.h"
#include "platform/log/MemoryLog.h"
#include "shell/GameController.h"

namespace {

using platform::HttpField;
using testing::ElementsAre;
using testing::IsEmpty;
using Browsing = BrowserFixture;

TEST_F(Browsing, EachTabAsksForItsOwnListAndSaysWhenItIsEmpty) {
    server.On(PHPPaths::getAccountInfo, Account(",12,40"));
    Open();
    WaitUntilLoaded();
    const HttpField id{"id", "7"}, name{"username", "ann"};
    const std::tuple<std::string, const char*, std::vector<HttpField>> tabs[] = {
        {"Shared", PHPPaths::getalluserdesigns, {id, name}},
        {"Top", PHPPaths::getalltopdesigns, {id, name}},
        {"Selfies", PHPPaths::getallselfiedesigns, {id, name}},
        {"Liked", PHPPaths::getallsearchedmylikeddesigns, {id, name, {"likedUserDesignIds", ",12,40"}}},
        {"Players", PHPPaths::gettopusersstat, {}},
        {"Mine", PHPPaths::getallmydesigns, {id, name}}};
    for (const auto& [tab, script, fields] : tabs) {
        game.Tap(tab + "Tab");
        WaitUntilLoaded();
        // Calling back() below is undefined on an empty list, so the test stops here if nothing
        // was asked.
        ASSERT_GT(Asked(script), 0u) << tab;
        EXPECT_EQ(server.Requests(script).back().Fields(), fields) << tab;
        EXPECT_TRUE(game.IsShown(tab + "List/EmptyNote")) << tab;
        game.SaveFrame("empty-" + tab);
    }
    EXPECT_THAT(server.Requests(PHPPaths::gettopusersstat).at(0).target, testing::EndsWith("?id=7"));
    for (const auto& tab : Browser().CompetitionNavItems)
        EXPECT_TRUE(tab->CompetitionPageType != CompetitionPageType::ProfilePage &&
                    tab->CompetitionPageType != CompetitionPageType::SomebodysProfile)
            << "those pages have nothing to list";
}

TEST_F(Browsing, ShowsTheFirstFiveAndReusesItsCardsOnTheNextVisit) {
    server.On(PHPPaths::getalltopdesigns, List({{1, "bob", 2}, {2, "cy", 9}}));
    OpenLibrary({{1}, {2}, {3}, {4}, {5}, {6}, {7}});
    // The server lists 1 to 7, but the library starts from the highest id and stops after five.
    EXPECT_THAT(ShownIds(), ElementsAre(7, 6, 5, 4, 3));
    const std::vector<DesignItem*> firstCards = Cards();
    EXPECT_EQ(Asked("/7.png"), 1u);
    EXPECT_EQ(Asked(PHPPaths::setAccountInfo), 0u) << "the first visit is not counted";

    game.Tap("TopTab");
    WaitForCards(2);
    EXPECT_THAT(ShownIds(), ElementsAre(2, 1));
    game.Tap("CommunityPage/Back");
    Open();
    WaitForCards(5);
    // Addresses are compared, not contents: the same five objects must be back in use, in
    // whichever order they were handed out.
    EXPECT_THAT(Cards(), testing::UnorderedElementsAreArray(firstCards));
    EXPECT_EQ(Sent(PHPPaths::setAccountInfo, "loginCount"), "4");
}

TEST_F(Browsing, AVisitAfterAChangeOfPlayerCountsForTheNewPlayerAlone) {
    server.On(PHPPaths::getAccountInfo, Account(",12,40"));
    Open();
    WaitUntilLoaded();
    game.Tap("CommunityPage/Back");
    AccountManager& manager = *game.Pages().AccountManager;
    manager.ForgetLogin();
    EXPECT_FALSE(manager.AccountInfo);

    server.On("/checklogin.php", Reply::Ok("8"));
    manager.Login("bob", "secret-2", true, {});
    game.WaitUntil([&] { return manager.isLoggedIn; });
    server.On(PHPPaths::getAccountInfo, Account("", 8, "bob", 1));
    Open();
    WaitUntilLoaded();
    // Ann's single visit sent nothing, so the one request is Bob's. His 1 login becomes 2, and his
    // empty liked list must not carry Ann's 12 and 40.
    ASSERT_EQ(Asked(PHPPaths::setAccountInfo), 1u);
    for (const auto& [field, value] :
         {std::pair{"id", "8"}, {"username", "bob"}, {"likedUserDesignIDs", ""}, {"loginCount", "2"}})
        EXPECT_EQ(Sent(PHPPaths::setAccountInfo, field), value) << field;
}

TEST(TopUsers, RowsThatCannotBeReadAreSkipped) {
    // A row is split at dashes into six fields, the like count last. The first row has five
    // fields, x is no id, many is no count and one row is empty, so d and e are kept, e with an
    // empty location. The limit of 2 counts kept rows, not rows read, and leaves f out.
    const auto users =
        TopUser::ParseList("1-a-A-x-p;x-b-B-x-p-3;2-c-C-x-p-many;3-d-D-Oslo-p-4;;4-e-E--p-5;5-f-F--p-6", 2);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].location, "Oslo");
    EXPECT_EQ(users[1].totalLikeCount, 5);
}

TEST_F(Browsing, TopPlayersAreFetchedOnceAVisitAndLeadToTheirDesigns) {
    std::string rows = "12-bob-Bob-Oslo-p.png-3;13-cy-Cy-Unknown-p.png-1;";
    // Together with Bob and Cy this makes 25 rows, 5 more than the 20 that are shown.
    for (int i = 0; i < 23; ++i)
        rows += "1-somebody-S--p.png-0;";
    server.On(PHPPaths::gettopusersstat, Reply::Ok(rows));
    server.On(PHPPaths::getallsearcheduserdesigns, List({{4, "cy"}}));
    OpenLibrary({{1}});
    game.Tap("PlayersTab");
    WaitUntilLoaded();
    game.SaveFrame("top-players");
    EXPECT_EQ(Browser().GetTotalTopUserItemsEnabled(), 20);
    EXPECT_EQ(game.TextOf("TopPlayer1/Player"), "bob\nOslo\n3 Likes");
    EXPECT_EQ(game.TextOf("TopPlayer2/Player"), "cy\n1 Like");

    game.Tap("TopPlayer2");
    WaitForCards(1);
    EXPECT_THAT(server.Requests(PHPPaths::getallsearcheduserdesigns).at(0).Fields(),
                ElementsAre(HttpField{"username", "cy"}));
    game.Tap("PlayersTab");
    WaitUntilLoaded();
    EXPECT_TRUE(game.IsShown("TopPlayer20"));
    EXPECT_EQ(Asked(PHPPaths::gettopusersstat), 1u);
}

TEST_F(Browsing, WithoutAnAccountRecordDesignsShowButCannotBeLiked) {
    server.On(PHPPaths::getAccountInfo, Reply::Ok("<html>"));
    OpenLibrary({{1}});
    TapOn(*Cards()[0], "Like");
    EXPECT_EQ(game.TextOf("LikeCount"), "0 Likes");
    for (const std::string tab : {"Liked", "Players"}) {
        game.Tap(tab + "Tab");
        Pass(1);
        EXPECT_TRUE(game.IsShown(tab + "List/EmptyNote"));
    }
    // Counting .php requests of whatever kind shows that neither the tap on Like nor the two tabs
    // sent anything.
    EXPECT_EQ(Asked(".php"), 2u) << "the account and the library, once each";
}

TEST_F(Browsing, AFailingServerIsAskedAgainUntilTheBrowserIsLeft) {
    server.On(PHPPaths::getAccountInfo, Reply::Status(500, "Oops"));
    Open();
    Pass(5);
    game.SaveFrame("community-loading");
    EXPECT_GT(Asked(PHPPaths::getAccountInfo), 5u);
    // The next attempt gets a good record, but it is held so that the browser can be left while
    // the request is under way.
    server.On(PHPPaths::getAccountInfo, Account().Held());
    const std::size_t asked = Asked(PHPPaths::getAccountInfo) + 1;
    StepUntilAsked(PHPPaths::getAccountInfo, asked);

    game.Tap("CommunityPage/Back");
    server.Release();
    Pass(3);
    EXPECT_EQ(game.CurrentScreen(), ScreenType::MainMenu);
    // The released record is valid, so an equal count shows that it started neither another
    // attempt nor the library's list.
    EXPECT_EQ(Asked(".php"), asked);
}

TEST_F(Browsing, ABrokenDownloadIsTriedThreeTimesAndRubbishOnce) {
    server.On("/3.png", Reply::HangUp());
    server.On("/2.png", Reply::Ok("no picture"));
    server.On(PHPPaths::getallmydesigns, List({{1}, {2}, {3}}));
    Open();
    Pass(8);
    EXPECT_THAT(ShownIds(), ElementsAre(1));
    EXPECT_EQ(Asked("/3.png"), 3u);
    // A complete reply that is no picture counts as final, unlike a connection that breaks off.
    EXPECT_EQ(Asked("/2.png"), 1u);
    EXPECT_TRUE(game.Log().Contains("Download Image Request Finished with Error! "));
}

TEST_F(Browsing, WhatOneTabAskedForNeverLandsOnAnother) {
    // This picture is 4 wide so that it can be told from the width of 16 expected at the end.
    server.On("/1.png", Picture(4, 4).Held());
    server.On(PHPPaths::getallmydesigns, List({{1}}));
    server.On(PHPPaths::gettopusersstat, Reply::Ok("1-bob-Bob--p-3").Held());
    server.On(PHPPaths::getalltopdesigns, Reply::Status(500, "Oops"));
    server.On(PHPPaths::getalluserdesigns, List({{2, "bob"}}));
    Open();
    StepUntilAsked("/1.png");
    game.Tap("PlayersTab");
    StepUntilAsked(PHPPaths::gettopusersstat);
    game.Tap("TopTab");
    // The picture for Mine and the list for Players both arrive now, while Top is open and its own
    // request fails, so no card may show.
    server.Release();
    Pass(1);
    EXPECT_THAT(Cards(), IsEmpty());
    EXPECT_TRUE(game.IsShown("CommunityPage/Loading"));

    // The download that was cut short must have given up the slot.
    game.Tap("SharedTab");
    WaitForCards(1);
    EXPECT_EQ(Cards()[0]->DesignImage->sprite.texture->Width(), 16);
}

TEST_F(Browsing, LeavingEndsTheDownloads) {
    server.On("/2.png", Picture(4, 4).Held());
    server.On(PHPPaths::getallmydesigns, List({{1}, {2}}));
    Open();
    StepUntilAsked("/2.png");
    game.Tap("CommunityPage/Back");
    // Design 2 comes first and its picture is still held, so a rise in this count would be a
    // repeat or the start of another picture.
    const std::size_t asked = Asked(".png");
    Pass(4);
    EXPECT_EQ(Asked(".png"), asked);
}

TEST_F(Browsing, ADownloadCanBeScaledDown) {
    OpenLibrary({{1}});
    server.On("/wide.png", Picture(16, 10));
    Browser().neededImages.insert(server.Url("/wide.png"));
    engine::TexturePtr picture;
    const auto arrived = [&](const engine::Sprite& sprite) { picture = sprite.texture; };
    Browser().StartRoutine(Browser().GetImage(server.Url("/wide.png"), 0, true, true, arrived, 4));
    game.WaitUntil([&] { return picture != nullptr; });
    // The longer side shrinks from 16 to 4, a quarter, and 10 / 4 gives the 2.5.
    EXPECT_EQ(picture->Size(), engine::Vec2i(4, 2)) << "2.5 rounds to the even side";
}

TEST_F(Browsing, TheProfileDownloadsThePlayersPicture) {
    OpenLibrary({});
    WaitUntilLoaded();
    const auto openProfile = [&] {
        game.Pages().GameController->GoTo(ScreenType::MyProfile);
        game.WaitForScreen(ScreenType::MyProfile);
    };
    server.On("/ann_profileImage.png", Picture(12, 12).Held());
    openProfile();
    StepUntilAsked("/ann_profileImage.png");
    game.Pages().GameController->GoTo(ScreenType::MainMenu);
    Pass(3);
    // The library is empty, so the profile picture is the one .png in the count. A second would
    // mean that the download went on after the profile was left.
    EXPECT_EQ(Asked(".png"), 1u);

    server.On("/ann_profileImage.png", Picture(12, 12));
    openProfile();
    const engine::Image& picture = *game.Pages().MyProfile->profileImage;
    game.WaitUntil([&] { return picture.sprite.texture != nullptr; });
    EXPECT_EQ(picture.sprite.texture->Width(), 12);
}

} // namespace
