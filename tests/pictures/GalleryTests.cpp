/*
 * Plays the game from the main menu to check how finished pictures are stored, listed, copied to
 * the phone's album and shared. A picture goes from the saver into the designs folder, the gallery
 * page reads that folder and makes an item for each design, and an item's controls copy or share
 * the file. The tests look at the files, the log and the visible texts. Much of this runs over
 * several frames, so the game has to be stepped before a result is there, and file names carry the
 * clock's time in seconds.
 */
#include "engagement/GamePlayHandler.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/ui/Image.h"
#include "pictures/gallery/Imageinfo.h"
#include "pictures/gallery/LoadImages.h"
#include "pictures/gallery/SaveImages.h"
#include "pictures/gallery/SavedDesigns.h"
#include "pictures/gallery/StoragePermission.h"
#include "platform/clock/Calendar.h"
#include "platform/clock/ManualClock.h"
#include "platform/files/Files.h"
#include "platform/log/MemoryLog.h"
#include "platform/permissions/ScriptedPermissions.h"
#include "platform/settings/StoredSettings.h"
#include "platform/url/RecordingUrlOpener.h"
#include "support/game/Photographer.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

platform::Bytes Jpg(int width, int height) {
    Texture picture(width, height);
    picture.Fill(Color::White());
    return EncodeJpg(picture, 75);
}

// The cast is to a reference, so it throws if the game runs with other permissions than the
// scripted ones.
platform::ScriptedPermissions& Phone() {
    return dynamic_cast<platform::ScriptedPermissions&>(platform::Get<platform::Permissions>());
}

/// The game at the main menu, whose saver holds a before-and-after and a four-sides picture already.
struct Gallery : testing::Test {
    // The sizes are those of the finished pictures, so that a saved file can be told by its size
    // when it is read back.
    Gallery() {
        CutHair& haircut = game.Haircut();
        haircut.BeforeAfterTex->Reinitialize(1024, 512);
        haircut.BeforeAfterTex->Fill(Color::White());
        haircut.FourSidesTex->Reinitialize(768, 768);
        haircut.FourSidesTex->Fill(Color::White());
    }

    SaveImages& Saver() const { return *GamePlayHandler::instance->saveImages; }
    /// Saves as the result page's control does, and lets the two frames of the save pass.
    void Save(bool fourSides) {
        Saver().IsFourSide = fourSides;
        Saver().SaveImageToGame();
        game.Step(3);
    }
    // Unlike a save into the game, the copy is there after a single frame.
    void CopyToAlbum(bool fourSides) {
        Saver().IsFourSide = fourSides;
        Saver().SaveImageToGalleryWithAd();
        game.Step();
    }
    // Items that are going to be destroyed can still hang below the parent until the frame ends,
    // so they are left out.
    std::vector<Imageinfo*> Items() const {
        std::vector<Imageinfo*> items;
        for (SceneObject* child : LoadImages::instance->ImagesParent->Children())
            if (!child->IsBeingDestroyed())
                items.push_back(child->Get<Imageinfo>());
        return items;
    }
    // The name may contain a folder, and missing folders are created on the way; several tests
    // start without a designs folder.
    void Write(const std::string& name, const platform::Bytes& bytes) const {
        platform::ReplaceFile(game.DesignsFolder() / name, bytes);
    }

    support::Photographer game;
};

TEST_F(Gallery, SavesAreNamedByKindAndTimeAndOneWithinTheSameSecondReplacesTheOther) {
    // Names carry whole seconds, so both saves below have to fall within the second read here for
    // one file to remain.
    const std::string pair = "BA_" + saved_designs::TimeStamp() + ".jpg";
    Save(false);
    Save(false);
    // Read again just before the save, since the clock may have moved on during the frames stepped
    // so far.
    const std::string grid = "FS_" + saved_designs::TimeStamp() + ".jpg";
    Save(true);
    EXPECT_THAT(support::FileNames(game.DesignsFolder()), ElementsAre(pair, grid));
    EXPECT_TRUE(game.ShowsText("Design saved successfully."));
    EXPECT_TRUE(game.Log().Contains("Saved texture to " + (game.DesignsFolder() / grid).string()));

    // Decoding the stored file shows that it is a whole picture, and its size that it is the grid
    // and not the pair.
    Texture read;
    const std::optional<platform::Bytes> bytes = platform::ReadFile(game.DesignsFolder() / grid);
    ASSERT_TRUE(bytes && DecodeImage(*bytes, read));
    EXPECT_EQ(read.Size(), (Vec2i{768, 768}));
}

TEST_F(Gallery, AStoredCharacterNameStaysWithinTheFileName) {
    platform::Get<platform::StoredSettings>().SetString(SaveImages::kCurrentCharacterKey, "/../../out\\x");
    Save(false);
    const std::vector<std::string> names = support::FileNames(game.DesignsFolder());
    ASSERT_EQ(names.size(), 1u);
    // The slashes and the backslash come out as underscores. The dots may stay, because without a
    // separator they are merely part of a name.
    EXPECT_THAT(names[0], StartsWith("BA_.._.._out_x_"));
    EXPECT_FALSE(fs::exists(game.DataFolder() / "out"));
    EXPECT_FALSE(fs::exists(game.DesignsFolder().parent_path().parent_path() / "out\\x_"));
}

TEST_F(Gallery, AFailedSaveLeavesNoFileTellsWhyAndClaimsNoSuccess) {
    // Each name that the save may take is a folder that cannot be replaced.
    std::vector<std::string> taken;
    const platform::Clock::LocalTime now = platform::Get<platform::Clock>().LocalNow();
    // The clock may move on while the save runs, so the names of three seconds in a row are
    // blocked. The folder inside each keeps it from being empty and so from being replaced.
    for (int second = 0; second < 3; ++second) {
        taken.push_back("BA_" + platform::FormatTime(now + std::chrono::seconds(second), "%Y%m%d%H%M%S") +
                        ".jpg");
        fs::create_directories(game.DesignsFolder() / taken.back() / "keep");
    }
    Save(false);
    // The folder holds just what was there before, so no partly written file is left behind
    // either.
    EXPECT_EQ(support::FileNames(game.DesignsFolder()), taken);
    EXPECT_FALSE(game.ShowsText("Design saved successfully."));
    EXPECT_TRUE(game.ShowsText("Design failed to save"));
    EXPECT_THAT(game.Log().Messages(platform::LogLevel::Error),
                testing::Contains(StartsWith("The design was not saved")));
}

TEST_F(Gallery, ListsOnlyDesignsOfTheTopLevelAndSkipsWhatIsNoPicture) {
    // Two of these eight are listed. The ending may be in capitals, but the prefix may not be in
    // small letters. An unknown prefix, a gif and a file in a subfolder are passed over, while a
    // broken or an empty file with a fitting name is tried and logged.
    Write("BA_20250317142530.jpg", Jpg(1024, 512));
    Write("FS_20250317142531.JPG", Jpg(768, 768));
    Write("fs_20250317142532.jpg", Jpg(8, 8));
    Write("XX_1.jpg", Jpg(8, 8));
    Write("BA_1.gif", Jpg(8, 8));
    Write("BA_20250317142533.jpeg", {'n', 'o', 'p', 'e'});
    Write("FS_20250317142534.png", {});
    Write("Old/BA_20250317142535.jpg", Jpg(8, 8));

    game.OpenGallery();
    const std::vector<Imageinfo*> items = Items();
    ASSERT_EQ(items.size(), 2u);
    // The design with the later time stamp comes first, although it was written second and its
    // name sorts after the other.
    EXPECT_EQ(items[0]->ImagePath, game.DesignsFolder() / "FS_20250317142531.JPG");
    EXPECT_TRUE(items[0]->IsFourSide);
    EXPECT_EQ(items[0]->image->sprite.texture->Size(), (Vec2i{768, 768}));
    EXPECT_FALSE(items[1]->IsFourSide);
    EXPECT_EQ(items[1]->image->sprite.texture->Size(), (Vec2i{1024, 512}));
    EXPECT_TRUE(
        game.Log().Contains("Not a picture: " + (game.DesignsFolder() / "BA_20250317142533.jpeg").string()));
    EXPECT_TRUE(
        game.Log().Contains("Empty file: " + (game.DesignsFolder() / "FS_20250317142534.png").string()));
    EXPECT_FALSE(game.IsShown("GalleryPanel/EmptyNote"));
    game.SaveFrame("gallery-two-designs");

    game.Tap("GalleryPanel/Back");
    EXPECT_TRUE(game.IsShown("MainMenuPage"));
    // Leaving the page removes the items, so the next visit builds the list afresh.
    EXPECT_TRUE(Items().empty());
}

TEST_F(Gallery, EachDesignTakesTwoFramesAnotherPictureOneAndAnyOtherFileNone) {
    // Counts the frames between the tap and the page showing, then goes back, so each call starts
    // from the menu.
    const auto framesToOpen = [&] {
        game.Tap("Menu/Gallery");
        int frames = 0;
        for (; !game.IsShown("GalleryPanel"); ++frames)
            game.Step();
        game.Tap("GalleryPanel/Back");
        return frames;
    };
    Write("BA_20250317142530.jpg", Jpg(16, 8));
    // One design sets the base. The files pile up, so each later count includes those before it:
    // the gif adds 0, the picture with another prefix 1 and the second design 2, which makes one +
    // 3.
    const int one = framesToOpen();
    Write("BA_1.gif", Jpg(8, 8));
    EXPECT_EQ(framesToOpen(), one);
    Write("XX_1.jpg", Jpg(8, 8));
    EXPECT_EQ(framesToOpen(), one + 1);
    Write("FS_20250317142531.jpg", Jpg(8, 8));
    EXPECT_EQ(framesToOpen(), one + 3);
}

TEST_F(Gallery, WithoutDesignsItSaysSoKindly) {
    game.OpenGallery();
    // First the folder itself is missing, which is logged; further down it exists but holds no
    // design. Both have to end in the same note.
    EXPECT_TRUE(
        game.Log().Contains("SavedImages directory does not exist: " + game.DesignsFolder().string()));
    EXPECT_TRUE(game.IsShown("GalleryPanel/EmptyNote"));
    game.Tap("GalleryPanel/Back");

    Write("notes.txt", {'h', 'i'});
    Write("XX_1.jpg", Jpg(8, 8));
    game.OpenGallery();
    EXPECT_TRUE(game.IsShown("GalleryPanel/EmptyNote"));
    game.SaveFrame("gallery-empty");
}

TEST_F(Gallery, AlbumCopiesGoToTheirOwnFolderAndNeverReplaceAPicture) {
    // Both copies have to fall within this second, or the second one would get a name of its own
    // instead of a number.
    const std::string time = saved_designs::TimeStamp();
    CopyToAlbum(false);
    EXPECT_TRUE(game.ShowsText("Design saved to gallery."));
    CopyToAlbum(false);
    // The numbered copy is listed first because a space sorts before a dot.
    EXPECT_THAT(support::FileNames(game.AlbumFolder()),
                ElementsAre("BA" + time + " (2).jpg", "BA" + time + ".jpg"));
    EXPECT_TRUE(game.Log().Contains("Save image to gallery initiated."));

    Write("FS_20250317142531.jpg", Jpg(768, 768));
    game.OpenGallery();
    game.Tap("FS_20250317142531.jpg/ToAlbum");
    game.Step();
    EXPECT_TRUE(game.Log().Contains("Save to gallery initiated. Result: Granted"));
    EXPECT_TRUE(game.Log().Contains("Gallery Save Success: " +
                                    (game.AlbumFolder() / "FS_20250317142531.jpg").string()));
    // A design taken from the list is copied byte for byte under its own name, not encoded again.
    EXPECT_EQ(*platform::ReadFile(game.AlbumFolder() / "FS_20250317142531.jpg"),
              *platform::ReadFile(game.DesignsFolder() / "FS_20250317142531.jpg"));

    // The saved file has gone meanwhile: nothing happens.
    fs::remove(game.DesignsFolder() / "FS_20250317142531.jpg");
    // The item is still on the page although its file is gone. The count stays at three: two
    // copies from the saver and one from the list.
    game.Tap("FS_20250317142531.jpg/ToAlbum");
    game.Step();
    EXPECT_EQ(support::FileNames(game.AlbumFolder()).size(), 3u);
}

TEST_F(Gallery, TheShareSheetShowsThePictureAndItsWordsAndOpensOrCopiesTheFileOrSaysItCannot) {
    Write("BA_20250317142530.jpg", Jpg(1024, 512));
    const fs::path file = game.DesignsFolder() / "BA_20250317142530.jpg";
    game.OpenGallery();
    game.Tap("BA_20250317142530.jpg/Share");
    const Image& preview = *game.Find("ShareSheet/Preview").Get<Image>();
    // The sheet opens before its picture is loaded; the preview is enabled once there is something
    // to show.
    game.WaitUntil([&] { return preview.IsEnabled(); });
    EXPECT_EQ(preview.sprite.texture->Size(), (Vec2i{1024, 512}));
    EXPECT_EQ(game.TextOf("ShareSheet/Title"), "Share Design");
    EXPECT_EQ(game.TextOf("ShareSheet/Subject"), "Trimvale Design");
    EXPECT_EQ(game.TextOf("ShareSheet/Text"), "Check out my hair design from Trimvale!");
    game.SaveFrame("share-sheet");

    game.Tap("ShareSheet/OpenFile");
    auto& desktop = dynamic_cast<platform::RecordingUrlOpener&>(platform::Get<platform::UrlOpener>());
    ASSERT_EQ(desktop.opened.size(), 1u);
    EXPECT_EQ(desktop.opened[0], "file://" + file.string());
    EXPECT_FALSE(game.IsShown("ToastHolder"));
    // From here the opener turns every request down but still records it, hence two entries below.
    // The sheet stays open, so the path can be copied instead.
    desktop.refuseAll = true;
    game.Tap("ShareSheet/OpenFile");
    game.Step();
    game.SaveFrame("share-sheet-cannot-open");
    EXPECT_EQ(desktop.opened.size(), 2u);
    EXPECT_TRUE(game.IsShown("ShareSheet"));
    EXPECT_EQ(game.TextOf("ToastHolder/Title"), "Sorry");
    EXPECT_EQ(game.TextOf("ToastHolder/Text"), "No program could open the picture.");
    game.Tap("ShareSheet/CopyPath");
    EXPECT_EQ(Input::Clipboard(), file.string());
    game.Tap("ShareSheet/Back");
    EXPECT_FALSE(game.IsShown("ShareSheet"));

    fs::remove(file);
    game.Tap("BA_20250317142530.jpg/Share");
    // The file is looked for again at the tap, so a design that has vanished gives a log entry and
    // no sheet.
    game.Step();
    EXPECT_FALSE(game.IsShown("ShareSheet"));
    EXPECT_TRUE(
        game.Log().Contains("Share Error: Image path is invalid or file missing at: " + file.string()));
}

TEST_F(Gallery, AnOlderPhoneIsAskedForStorageFirstAndANewerOneNever) {
    // Version 10 still needs the permission for writing and 11 does not. A refusal ends the copy
    // with no file and no message of success.
    Phone().operatingSystem = "Android OS 10 / API-29";
    Phone().Deny(platform::kWriteStoragePermission);
    CopyToAlbum(true);
    EXPECT_THAT(Phone().requested, ElementsAre(platform::kWriteStoragePermission));
    EXPECT_TRUE(game.Log().Contains("Requesting write-only storage permission for saving."));
    EXPECT_TRUE(support::FileNames(game.AlbumFolder()).empty());
    EXPECT_FALSE(game.ShowsText("Design saved to gallery."));

    Phone().Grant(platform::kWriteStoragePermission);
    CopyToAlbum(true);
    EXPECT_EQ(support::FileNames(game.AlbumFolder()).size(), 1u);

    Phone().operatingSystem = "Android OS 11 / API-30";
    Phone().Deny(platform::kWriteStoragePermission);
    game.Clock().Advance(std::chrono::seconds(1));
    CopyToAlbum(false);
    // Still the one request from the start: neither the copy with the permission granted nor the
    // one on version 11 asked, and the latter was written despite the refusal.
    EXPECT_EQ(Phone().requested.size(), 1u);
    EXPECT_EQ(support::FileNames(game.AlbumFolder()).size(), 2u);
}

TEST_F(Gallery, TheSystemVersionIsReadFromItsDescription) {
    // The first two numbers after the system's name count, so 8.1.0 is read as 8.1 and the API
    // level is ignored. An unreadable second number becomes 0, an unreadable first one makes the
    // whole version 0.0, and so does a description of another system.
    const std::pair<const char*, AndroidVersion> cases[]{{"Android OS 13 / API-33 (TP1A)", {13, 0}},
                                                         {"Android OS 8.1.0 / API-27 (OPM1)", {8, 1}},
                                                         {"Android OS 9.x / API-28", {9, 0}},
                                                         {"Android OS x.1 / API-28", {0, 0}},
                                                         {"Linux 6.1.0", {0, 0}},
                                                         {"", {0, 0}}};
    for (const auto& [description, version] : cases) {
        Phone().operatingSystem = description;
        EXPECT_EQ(GetAndroidVersion(), version) << description;
    }
    // Another system is taken for an old phone, so the permission decides.
    Phone().operatingSystem = "Linux 6.1.0";
    // Version 0.0 lies below 11, so the answer follows the permission: granted at first, then
    // denied.
    EXPECT_TRUE(IsStoragePermissionGranted());
    Phone().Deny(platform::kWriteStoragePermission);
    EXPECT_FALSE(IsStoragePermissionGranted());
}

} // namespace
