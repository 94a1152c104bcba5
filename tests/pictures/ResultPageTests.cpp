/*
 * Checks the page that follows a haircut's pictures: choosing a print, saving, uploading while
 * logged out, the messages about the design limit and the layout of both cards. The fixture plays
 * a cut through to the page and keeps the hair's pixels and the stopwatch from just before the
 * finish, so that tests can compare them with what comes later. Outcomes of an upload are produced
 * by calling the page's own methods, which needs no login.
 */
#include "accounts/AccountManager.h"
#include "engagement/GamePlayHandler.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "haircut/CountUp.h"
#include "pictures/ChoosePhotoToUpload.h"
#include "pictures/gallery/SaveImages.h"
#include "platform/log/MemoryLog.h"
#include "support/game/Photographer.h"

#include "scenes/Theme.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

/// A haircut whose pictures have been taken, with nobody logged in.
struct ResultPage : testing::Test {
    ResultPage() {
        game.Seat(CharacterType::BlackMale);
        game.Take("Scissors", 2);
        game.Stroke({0.1f, 0.5f}, {0.9f, 0.5f});
        game.Wait(2);
        const auto pixels = game.Haircut().HairTexture->RawPixels();
        // Copied out, so that the later comparison is with the hair as it was before the pictures
        // and not with the texture's present content.
        cut.assign(pixels.begin(), pixels.end());
        // Has to be read before Finish, as the first test expects the page to carry exactly this
        // number.
        stopwatch = game.Pages().CountUp->time;
        game.Finish();
    }

    bool Shown(const std::string& part) const { return game.IsShown("ResultPage/" + part); }

    // Declared before `page`, which is bound through it: members are initialised in the order of
    // their declaration.
    support::Photographer game;
    ChoosePhotoToUpload& page = *game.Pages().ChoosePhotoToUpload;
    std::vector<std::uint8_t> cut;
    int stopwatch = 0;
};

TEST_F(ResultPage, OpensOnTheChoiceAndThenOffersSavingSharingAndUploading) {
    EXPECT_TRUE(game.Log().Contains("Function run take picture and upload"));
    EXPECT_EQ(page.modelType, "BlackMale");
    // The fixture waits two seconds after the stroke. A stopwatch stuck at 0 would otherwise let
    // the next comparison pass as 0 == 0.
    EXPECT_GE(stopwatch, 2);
    EXPECT_EQ(page.completionTime, stopwatch) << "the time when the pictures were taken";
    for (const char* part : {"ChooseYourTemplate", "BeforeAndAfterSlot", "FourSidesSlot"})
        EXPECT_TRUE(Shown(part)) << part;
    for (const char* part : {"ShareHolder", "ShareToggleHolder", "UploadButtonHolder", "ResponseText"})
        EXPECT_FALSE(Shown(part)) << part;
    EXPECT_TRUE(page.ShareToggle->IsOn());

    game.Tap("ResultPage/FourSides");
    EXPECT_GT(page.FourSidesImage->GetRect().Size().y, 200) << "fitted to its new room at once";
    EXPECT_TRUE(page.isFourSides);
    // The page and the saver each hold a flag of their own, so both are checked after either
    // choice.
    EXPECT_TRUE(GamePlayHandler::instance->saveImages->IsFourSide);
    EXPECT_FALSE(Shown("BeforeAndAfterSlot"));
    for (const char* part :
         {"FourSidesSlot", "ShareHolder", "SaveButtonHolder", "ShareToggleHolder", "UploadButtonHolder"})
        EXPECT_TRUE(Shown(part)) << part;
    EXPECT_FALSE(page.FourSidesButton->interactable);
    game.Wait(1);
    game.SaveFrame("result-four-sides");

    // Switched off first, so that finding it on after ChooseAgain shows a reset and not a toggle
    // that was never touched.
    game.Tap("ResultPage/ShareToggle");
    EXPECT_FALSE(page.ShareToggle->IsOn());
    game.Tap("ResultPage/ChooseAgain");
    EXPECT_TRUE(Shown("ChooseYourTemplate"));
    EXPECT_TRUE(page.ShareToggle->IsOn()) << "every choice starts from sharing";
    game.Tap("ResultPage/BeforeAndAfter");
    EXPECT_GT(page.BeforeAndAfterImage->GetRect().Size().y, 150);
    EXPECT_FALSE(page.isFourSides);
    EXPECT_FALSE(GamePlayHandler::instance->saveImages->IsFourSide);
}

TEST_F(ResultPage, WithNobodyLoggedInAnUploadSendsNothingAndTheHaircutStays) {
    ASSERT_FALSE(game.Pages().AccountManager->isLoggedIn);
    game.Tap("ResultPage/BeforeAndAfter");
    game.Tap("ResultPage/Upload");
    game.Wait(1);
    EXPECT_TRUE(Shown("ResponseText"));
    EXPECT_NE(page.ResponseText->text.find("log in"), std::string::npos) << page.ResponseText->text;
    // The message alone would not show that nothing went out, so the log is searched as well.
    EXPECT_FALSE(game.Log().Contains("shareWithAllPlayers"));
    game.SaveFrame("result-upload-logged-out");

    game.Tap("ResultPage/Save");
    // The file may arrive some frames after the tap, so the test waits for exactly one before it
    // leaves the page.
    game.WaitUntil([&] { return support::FileNames(game.DesignsFolder()).size() == 1; });
    game.Tap("ResultPage/BackToCutHairButtonHolder/Back");
    EXPECT_FALSE(game.IsShown("ResultPage"));
    EXPECT_TRUE(game.IsShown("BottomBarMain"));
    const auto pixels = game.Haircut().HairTexture->RawPixels();
    EXPECT_TRUE(std::ranges::equal(pixels, cut));
}

TEST_F(ResultPage, TheDesignLimitRefusesAtFiveAndWarnsFromThree) {
    const std::string full =
        " You have reached the maximum number of designs (5). Kindly delete some to allow more designs.";
    // `had` is the count before the upload, and a success adds one: 2 becomes 3 and brings the
    // warning, 4 becomes 5 and brings the refusal of more. A failure adds nothing, so the last
    // case with 4 shows the bare message.
    const struct {
        int had;
        bool success;
        std::string shown;
    } cases[]{{0, true, "Done."},
              {1, true, "Done."},
              {2, true,
               "Done. You have 3 designs in My Designs feed. Consider deleting some before reaching the "
               "limit (5)."},
              {3, true,
               "Done. You have 4 designs in My Designs feed. Consider deleting some before reaching the "
               "limit (5)."},
              {4, true, "Done." + full},
              {4, false, "Done."}};
    game.Tap("ResultPage/FourSides");
    for (const auto& [had, success, shown] : cases) {
        // Set anew for each case, so that the count from the case before does not carry over.
        page.totalDesigns = had;
        page.UploadComplete(success, "Done.");
        EXPECT_EQ(page.ResponseText->text, shown) << had;
        EXPECT_TRUE(Shown("ResponseText"));
        EXPECT_TRUE(Shown("BackToCutHairButtonHolder"));
    }

    // A count already past the limit is refused like one that is exactly at it, and the message
    // quotes the count it was given.
    for (const int designs : {5, 7}) {
        page.YouHaveThisManyDesignsPreUpload(designs);
        EXPECT_EQ(page.ResponseText->text,
                  "Upload failed. You already have " + std::to_string(designs) +
                      " designs in My Design feed. Kindly delete some to allow more designs.");
    }
    EXPECT_FALSE(game.Log().Contains("shareWithAllPlayers"));
}

// Looks the object up on each call, so the result follows the layout as it is after the latest tap
// or step.
Rect Bounds(support::Game& game, std::string_view path) {
    return ScreenRect(game.Find(path).GetRect());
}

TEST(ResultPageLayout, BothCardsAreOneWidthAndAChosenOneSitsRightAboveItsButtons) {
    for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{1080, 2400}, Vec2i{1200, 1600}}) {
        const std::string at = fmt::format("{}x{}", size.x, size.y);
        support::Photographer game({.size = size});
        game.Seat(CharacterType::WhiteFemale);
        game.Finish();
        // Converts layout units to pixels, so that the same thresholds serve all three window
        // sizes.
        const float unit = Screen::InterfaceScale();
        const Rect pair = Bounds(game, "BeforeAndAfter/Card"), grid = Bounds(game, "FourSides/Card");
        EXPECT_NEAR(pair.width, grid.width, 1) << at;
        EXPECT_GT(pair.width, 300 * unit) << at;
        // Heights grow upwards: `y` is the lower edge and Max().y the upper one. With the grid
        // from 100 to 300, the pair has to start at 300 or higher.
        EXPECT_GE(pair.y, grid.Max().y) << at << ": one above the other";
        EXPECT_GE(grid.y, 0) << at;
        EXPECT_LE(pair.Max().y, Bounds(game, "ChooseYourTemplate").y + 1) << at;
        game.SaveFrame("result-choice-" + at);

        for (const char* print : {"FourSides", "BeforeAndAfter"}) {
            game.Tap(fmt::format("ResultPage/{}", print));
            // As a logged-in upload ends: the upload controls go, and the outcome shows.
            auto& page = *game.Pages().ChoosePhotoToUpload;
            page.GoToUploading();
            page.UploadComplete(true, "Upload successful.");
            game.Step();
            ASSERT_TRUE(game.IsShown("ResultPage/ResponseText")) << at;
            const Rect card = Bounds(game, fmt::format("{}/Card", print));
            const Rect actions = Bounds(game, "ShareHolder/Actions");
            // From the top of the buttons to the bottom of the card. A negative gap means that
            // they overlap, and one of two medium spacings or more means that the card has drifted
            // away from its buttons.
            const float gap = card.y - actions.Max().y;
            EXPECT_TRUE(gap >= 0 && gap < 2 * theme::kMedium * unit) << at << " " << print << ": " << gap;
            EXPECT_LE(card.Max().y, Bounds(game, "ResultPage/Home").y + 1) << at << " " << print;
            game.SaveFrame(fmt::format("result-uploaded-{}-{}", print, at));
            // Returns to the choice, so that the next print can be tapped.
            page.GoToChoosePicture();
            game.Step();
        }
    }
}

} // namespace
