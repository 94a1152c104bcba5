/*
 * Drives uploads through the running game against a scripted server: finished hair designs, the
 * profile picture, and changed account and design records. A test scripts its replies, then
 * uploads through the manager, a record or taps on the page. It then settles and compares the
 * captured requests, screen texts and callback reports. Replies must be scripted before the action
 * that asks for them. The server keeps its requests through a whole test, so the counts add up
 * from step to step.
 */
#include "accounts/BarberResultPhotoInfo.h"
#include "accounts/Records.h"
#include "accounts/ScriptedGame.h"
#include "accounts/screens/MyProfile.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/ui/Image.h"
#include "pictures/ChoosePhotoToUpload.h"
#include "platform/clock/ManualClock.h"
#include "platform/log/MemoryLog.h"
#include "platform/picker/DesktopImagePicker.h"

namespace {

using engine::Texture;
using platform::HttpOutcome;
using support::Reply;
using testing::ElementsAre;
using testing::IsEmpty;
using Fields = std::vector<platform::HttpField>;

using namespace std::chrono_literals;

// A design must get past the first two of these requests before the third is made.
constexpr const char* kCount = "/getallmydesigns.php";
constexpr const char* kUpload = "/uploaduserdesign.php";
constexpr const char* kRegister = "/barberresultphotoregister.php";
constexpr const char* kUploadFailed = "Upload failed. Please try again.";

/// Each pixel's red is its column, and its green is its row.
engine::TexturePtr Ruler(int width, int height) {
    auto texture = std::make_shared<Texture>(width, height);
    // The casts wrap at 256. In a picture 300 wide, column 256 has red 0 again and column 299 has
    // red 43, so reds 0 to 43 occur twice in a row.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            texture->SetPixel32(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 120, 255});
    }
    return texture;
}

// Logs ann in before the test body runs. Her name and id 7 therefore turn up in the expected file
// names and fields.
class UploadsTest : public ScriptedGame {
protected:
    UploadsTest() { LogInAs("ann", 7); }

    // Needs the MyProfile page to be open. It settles before returning, so the caller can check
    // the outcome of the upload at once.
    void PickProfilePicture(const platform::Bytes& content) {
        const std::filesystem::path file = game.DataFolder() / "picked.png";
        platform::ReplaceFile(file, content);
        game.Tap("ChangePicture");
        platform::DesktopImagePicker::Current()->Choose(file);
        Settle();
    }

    // Looks at whether the image is enabled, not at its pixels.
    bool ShowsProfilePicture() { return game.Pages().MyProfile->profileImage->IsEnabled(); }
};

// Holds back the answer to the file upload to prove that registering waits for it, then checks
// both requests in full.
TEST_F(UploadsTest, ADesignIsSentAndOnlyThenRegistered) {
    server.On(kUpload, Reply::Ok("").Held());
    server.On(kRegister, Reply::Ok("success"));
    // The extra 900 ms show that the time is cut to whole seconds: rounding would give 1700000001
    // in the name and in dateTime.
    game.Clock().Set(std::chrono::sys_seconds(1'700'000'000s) + 900ms);
    Manager().UploadHairDesign(Ruler(8, 4), true, false, 95, "c13");
    game.WaitUntil([&] { return !server.Requests(kUpload).empty(); });
    // Five more frames give a registration sent too early the chance to show up.
    game.Step(5);
    EXPECT_THAT(server.Requests(kRegister), IsEmpty());

    server.Release();
    Settle();
    const std::string name = "ann_profileImage_1700000000";
    const platform::HttpPart file = LastRequest(kUpload).Parts().at(0);
    EXPECT_EQ(file.name + " " + file.fileName + " " + file.mimeType, "file " + name + ".png image/png");
    EXPECT_EQ(file.content, engine::EncodePng(*Ruler(8, 4)));
    // The arguments 95 and "c13" come back as completionTime and modelType. The test has set no
    // location yet, so "Unknown" is expected.
    const std::string record = Record({{"imageName", name},
                                       {"imageURL", name + ".png"},
                                       {"ownerName", "ann"},
                                       {"location", "Unknown"},
                                       {"dateTime", "1700000000"},
                                       {"likeCount", "0"},
                                       {"templateType", "FourSides"},
                                       {"shared", "0"},
                                       {"deleted", "0"},
                                       {"ownerProfileImageURL", "ann_profileImage.png"},
                                       {"isSelfie", "0"},
                                       {"modelType", "c13"},
                                       {"completionTime", "95"}});
    // Stops the test here if nothing was registered, as the next line reads the last such request.
    ASSERT_EQ(server.Requests(kRegister).size(), 1u);
    EXPECT_EQ(LastRequest(kRegister).Fields(), (Fields{{"imageName", name}, {"info", record}}));
    EXPECT_EQ(game.TextOf("ResultPage/ResponseText"), "Upload successful.");
    EXPECT_EQ(Manager().hairDesignImageNameWithPng, name + ".png");

    // A location holding this text makes the upload fail before the file is sent: the upload count
    // stays at the 1 from the first half.
    Manager().location = "a$#@fs*&%shared";
    Manager().UploadHairDesign(Ruler(8, 4), true, false, 95, "c13");
    Settle();
    EXPECT_EQ(game.TextOf("ResultPage/ResponseText"), kUploadFailed);
    EXPECT_EQ(server.Requests(kUpload).size(), 1u);
}

// Fails one step per row and goes on with the same page, so a failure that left it stuck would
// break the rows after it. The last row succeeds after ten failures.
TEST_F(UploadsTest, EachDesignFailureHasItsTextAndAllowsAnotherTry) {
    game.Seat(CharacterType::AfroFemale);
    game.Finish();
    // Small, for it is encoded on every try.
    game.Pages().ChoosePhotoToUpload->FourSidesImage->sprite = Ruler(8, 8);

    // Some rows set the status against the body. A 413 or 500 whose body says "success" still
    // fails, and so does a 200 with another body when registering. The texts for a bad answer and
    // for a transport error differ in the capital of "Uploading".
    const std::pair<std::string, Ending> cases[] = {
        {kCount, {Reply::Status(500, "Oops"), kUploadFailed}},
        {kCount, {HttpOutcome::Error, kUploadFailed}},
        {kUpload, {Reply::Status(413, "Too Large", "success"), kUploadFailed}},
        {kUpload, {HttpOutcome::ProcessingTimedOut, kUploadFailed}},
        {kRegister, {Reply::Ok("no room"), "Error uploading. Please try again."}},
        {kRegister, {Reply::Status(500, "Oops", "success"), "Error uploading. Please try again."}},
        {kRegister, {HttpOutcome::Error, "Error Uploading. Please try again."}},
        {kRegister, {HttpOutcome::Aborted, "Error - Request Aborted!"}},
        {kRegister, {HttpOutcome::ConnectionTimedOut, "Error - Connection Timed Out!"}},
        {kRegister, {HttpOutcome::ProcessingTimedOut, "Error - Processing the request Timed Out!"}},
        {kRegister, {Reply::Ok("success"), "Upload successful."}},
    };
    for (const auto& [script, ending] : cases) {
        // Undoes the failure of the row before, since a newer script wins over an older one. It
        // must therefore come before Arrange.
        server.On("", Reply::Ok("success"));
        Arrange(script, ending);
        game.Tap("ResultPage/FourSides");
        game.Tap("ResultPage/Upload");
        Settle();
        EXPECT_THAT(game.TextOf("ResultPage/ResponseText"), ending.text) << script;
        // This holds only while the kRegister rows stand last, because requests of earlier rows
        // are still counted.
        if (script != kRegister) {
            EXPECT_THAT(server.Requests(kRegister), IsEmpty());
        }
        // Goes back to the choice of picture, where the next row starts with its tap on FourSides.
        game.Tap("ResultPage/ChooseAgain");
    }
    EXPECT_EQ(LastRequest(kCount).Fields(), (Fields{{"id", "7"}, {"username", "ann"}}));
}

// Goes through a file that is no picture, a refused upload and an accepted one, and then a change
// of user.
TEST_F(UploadsTest, TheProfilePictureIsTheCentreSquareAndShowsOnceAccepted) {
    Open(ScreenType::MyProfile);
    PickProfilePicture({'j', 'u', 'n', 'k'});
    EXPECT_TRUE(game.ShowsText("That picture could not be opened."));
    EXPECT_THAT(server.Requests("/uploadimage.php"), IsEmpty());

    // Wider than high, so the crop has to take (300 - 200) / 2 = 50 columns off either side.
    const platform::Bytes png = engine::EncodePng(*Ruler(300, 200));
    server.On("/uploadimage.php", Reply::Status(500, "Oops"));
    PickProfilePicture(png);
    EXPECT_TRUE(game.ShowsText(kUploadFailed));
    EXPECT_FALSE(ShowsProfilePicture());

    game.Wait(5);
    server.On("/uploadimage.php", Reply::Ok(""));
    PickProfilePicture(png);
    EXPECT_TRUE(ShowsProfilePicture());
    game.SaveFrame("profile-picked");
    const std::vector<platform::HttpPart> parts = LastRequest("/uploadimage.php").Parts();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].name + " " + parts[0].fileName + " " + parts[0].mimeType,
              "file ann_profileImage.png image/png");
    Texture sent;
    ASSERT_TRUE(engine::DecodeImage(parts[0].content, sent));
    EXPECT_EQ(sent.Size(), engine::Vec2i(200, 200));
    // Red 50 shows that the square starts at column 50. Green 3 shows that no row was cut off and
    // that the picture is not upside down, which would give 196.
    EXPECT_EQ(sent.GetPixel32(0, 3).r, 50);
    EXPECT_EQ(sent.GetPixel32(0, 3).g, 3);

    // The picture belongs to the account, so it must not outlive the session.
    game.Tap("LogOut");
    LogInAs("bob", 8);
    Open(ScreenType::MyProfile);
    EXPECT_FALSE(ShowsProfilePicture()) << "ann's picture on bob's page";
}

// With an empty texture pointer nothing can be sent, yet the callback must still run, exactly once
// and with false.
TEST_F(UploadsTest, AProfilePictureThatCannotBeSentReportsFailure) {
    std::vector<bool> reports;
    Manager().UploadProfileImage({}, [&](bool success) { reports.push_back(success); });
    Settle();
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_THAT(server.Requests("/uploadimage.php"), IsEmpty());
}

// The user name becomes part of the file name in a quoted header value. An unescaped quote would
// end that value, and a raw line break would start a header of its own.
TEST_F(UploadsTest, ANameCannotAlterTheMultipartHeader) {
    Manager().username = "a\"; name=\"other\r\nContent-Type: text/x";
    Manager().UploadProfileImage(Ruler(2, 2), {});
    Settle();
    // Searches the raw body, because parsed parts would not show how the header was written. The
    // second pattern begins with a line break, so the same words within a line are allowed.
    const std::string body = LastRequest("/uploadimage.php").body;
    EXPECT_THAT(body, testing::Not(testing::HasSubstr("name=\"other")));
    EXPECT_THAT(body, testing::Not(testing::HasSubstr("\nContent-Type: text/x")));
}

TEST_F(UploadsTest, ChangedRecordsArePostedAndReportAsTheyShould) {
    std::vector<bool> reports;
    const auto note = [&](bool success) { reports.push_back(success); };
    AccountInfo account{.id = 7};
    const BarberResultPhotoInfo design{.id = 3};
    // Sends the account first and then the design, and returns the reports of this round alone.
    // The account is captured by reference, so a later change to it is sent too.
    const auto uploadBoth = [&](const Reply& reply) {
        reports.clear();
        server.On("", reply);
        account.UploadChanges(note);
        design.UploadChanges(note);
        Settle();
        return reports;
    };

    EXPECT_THAT(uploadBoth(Reply::Ok("")), ElementsAre(true, true));
    EXPECT_EQ(LastRequest("/setaccountinfo.php").Fields(),
              (Fields{{"id", "7"}, {"info", accounts::AccountChangeRecord(account)}}));
    EXPECT_EQ(LastRequest("/setuserdesigninfo.php").Fields(),
              (Fields{{"id", "3"}, {"info", accounts::DesignChangeRecord(design)}}));

    // Two records are sent but one report is expected: after a server error, one of the two
    // uploads does not call back.
    EXPECT_THAT(uploadBoth(Reply::Status(500, "Oops", "why")), ElementsAre(false));
    EXPECT_TRUE(
        game.Log().Contains("BarberResultPhotoInfo Upload Changes Request finished Successfully, but the "
                            "server sent an error. Status Code: 500-Oops Message: why"));

    // A nickname holding this text stops the account record before it is sent. The count of 2
    // below comes from the two earlier rounds, while the design still goes through.
    account.nickname = "a$#@fs*&%b";
    EXPECT_THAT(uploadBoth(Reply::Ok("")), ElementsAre(false, true));
    EXPECT_EQ(server.Requests("/setaccountinfo.php").size(), 2u);
}

} // namespace
