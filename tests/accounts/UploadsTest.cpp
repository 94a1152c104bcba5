#include "accounts/BarberResultPhotoInfo.h"
#include "accounts/Records.h"
#include "accounts/ScriptedGame.h"
#include "accounts/screens/MyProfile.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/ui/Image.h"
#include "platform/log/MemoryLog.h"
#include "platform/picker/DesktopImagePicker.h"

namespace {

using engine::Texture;
using platform::HttpOutcome;
using support::Reply;
using testing::ElementsAre;
using testing::IsEmpty;
using Fields = std::vector<platform::HttpField>;

/// Each pixel's red is its column, and its green is its row.
engine::TexturePtr Ruler(int width, int height) {
    auto texture = std::make_shared<Texture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            texture->SetPixel32(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 120, 255});
    }
    return texture;
}

class UploadsTest : public ScriptedGame {
protected:
    UploadsTest() { LogInAs("ann", 7); }

    void PickProfilePicture(const platform::Bytes& content) {
        const std::filesystem::path file = game.DataFolder() / "picked.png";
        platform::ReplaceFile(file, content);
        game.Tap("ChangePicture");
        platform::DesktopImagePicker::Current()->Choose(file);
        Settle();
    }

    bool ShowsProfilePicture() { return game.Pages().MyProfile->profileImage->IsEnabled(); }
};

TEST_F(UploadsTest, TheProfilePictureIsTheCentreSquareAndShowsOnceAccepted) {
    Open(ScreenType::MyProfile);
    PickProfilePicture({'j', 'u', 'n', 'k'});
    EXPECT_TRUE(game.ShowsText("That picture could not be opened."));
    EXPECT_THAT(server.Requests("/uploadimage.php"), IsEmpty());

    const platform::Bytes png = engine::EncodePng(*Ruler(300, 200));
    server.On("/uploadimage.php", Reply::Status(500, "Oops"));
    PickProfilePicture(png);
    EXPECT_TRUE(game.ShowsText("Upload failed. Please try again."));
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
    EXPECT_EQ(sent.GetPixel32(0, 3).r, 50);
    EXPECT_EQ(sent.GetPixel32(0, 3).g, 3);

    game.Tap("LogOut");
    LogInAs("bob", 8);
    Open(ScreenType::MyProfile);
    EXPECT_FALSE(ShowsProfilePicture()) << "ann's picture on bob's page";
}

TEST_F(UploadsTest, ANameCannotAlterTheMultipartHeader) {
    Manager().username = "a\"; name=\"other\r\nContent-Type: text/x";
    Manager().UploadProfileImage(Ruler(2, 2), {});
    Settle();
    const std::string body = LastRequest("/uploadimage.php").body;
    EXPECT_THAT(body, testing::Not(testing::HasSubstr("name=\"other")));
    EXPECT_THAT(body, testing::Not(testing::HasSubstr("\nContent-Type: text/x")));
}

TEST_F(UploadsTest, ChangedRecordsArePostedAndReportAsTheyShould) {
    std::vector<bool> reports;
    const auto note = [&](bool success) { reports.push_back(success); };
    AccountInfo account{.id = 7};
    const BarberResultPhotoInfo design{.id = 3};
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

    EXPECT_THAT(uploadBoth(Reply::Status(500, "Oops", "why")), ElementsAre(false));
    EXPECT_TRUE(
        game.Log().Contains("BarberResultPhotoInfo Upload Changes Request finished Successfully, but the "
                            "server sent an error. Status Code: 500-Oops Message: why"));

    account.nickname = "a$#@fs*&%b";
    EXPECT_THAT(uploadBoth(Reply::Ok("")), ElementsAre(false, true));
    EXPECT_EQ(server.Requests("/setaccountinfo.php").size(), 2u);
}

} // namespace
