/*
 * Plays the image picker inside a running game: tests write pictures into the album folder, open
 * the picker, tap its tiles and compare the answers that the fixture collects. Taps and newly
 * built tiles take effect as frames pass, hence the steps between an action and its check.
 */
#include "engine/assets/Assets.h"
#include "engine/ui/ScrollView.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/picker/ImagePicker.h"
#include "support/game/Game.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

class ImagePicking : public testing::Test {
protected:
    void Open() {
        platform::Get<platform::ImagePicker>().Pick([this](auto file) { answers.push_back(file); });
        game.Step(3);
    }

    // Sets the time of the last write itself, since files written in quick succession would leave
    // the order by age to chance.
    fs::path AddFile(const std::string& name, int hoursOld = 0) {
        const fs::path file = album / name;
        platform::ReplaceFile(file, picture, platform::FileAccess::Ordinary,
                              platform::FileFlush::LeaveToSystem);
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours{hoursOld});
        return file;
    }

    // Names the tiles that have been built, whether or not they are scrolled into view.
    std::vector<std::string> TilesIn(const std::string& grid) const {
        std::vector<std::string> names;
        for (const SceneObject* tile : game.Find("ImagePicker/" + grid).Children())
            names.push_back(tile->name);
        return names;
    }

    support::Game game;
    const fs::path album = platform::Get<platform::Folders>().pictures;
    const platform::Bytes picture = *platform::ReadFile(Assets::Folder() / "wallpapers/1-small.png");
    std::vector<std::optional<fs::path>> answers;
};

TEST_F(ImagePicking, ListsFoldersByNameAndPicturesNewestFirst) {
    for (const char* name : {"Zoo/a.png", "beach/b.png", ".hidden/c.png", "notes.txt"})
        AddFile(name);
    AddFile("old.png", 5);
    AddFile("a rather long name for a photo.JPG", 2);
    platform::ReplaceFile(album / "broken.jpeg", platform::AsBytes("no picture"));

    Open();
    // Plain byte order would put Zoo before beach, so the order ignores case. The hidden folder is
    // left out.
    EXPECT_THAT(TilesIn("Folders"), ElementsAre("beach", "Zoo"));
    // The broken file was written just now and so comes first, ahead of those 2 and 5 hours old.
    // The ending counts in capitals too.
    EXPECT_THAT(TilesIn("Pictures"),
                ElementsAre("broken.jpeg", "a rather long name for a photo.JPG", "old.png"));
    game.WaitUntilShown("old.png/Thumbnail");
    // A file that cannot be decoded keeps its tile but gets no thumbnail.
    EXPECT_FALSE(game.IsShown("broken.jpeg/Thumbnail"));
    game.SaveFrame("image-picker");

    game.Tap("ImagePicker/Zoo");
    game.Step(2);
    EXPECT_THAT(TilesIn("Pictures"), ElementsAre("a.png"));
    game.Tap("ImagePicker/Up");
    game.Step(2);
    game.Tap("ImagePicker/old.png");
    game.Step(2);
    EXPECT_THAT(answers, ElementsAre(album / "old.png"));
    EXPECT_FALSE(game.IsShown("ImagePicker"));
}

TEST_F(ImagePicking, EveryPickGetsOneAnswer) {
    Open();
    // Of two overlapping picks one ends without a file, and Back ends the other the same way.
    Open();
    game.Tap("ImagePicker/Back");
    Open();
    Application::OnFileDropped()("dropped.png");
    // The first drop has already answered the third pick, so this one finds none waiting.
    Application::OnFileDropped()("too late.png");
    game.Step(2);
    EXPECT_THAT(answers, ElementsAre(std::nullopt, std::nullopt, fs::path{"dropped.png"}));
}

TEST_F(ImagePicking, ALongListIsBuiltAsItIsScrolled) {
    constexpr std::size_t kPictures = 120;
    for (std::size_t i = 0; i < kPictures; ++i)
        AddFile(std::to_string(i) + ".png");
    Open();
    game.Wait(1);
    // Fewer than 60 of the 120 tiles may exist before any scrolling.
    EXPECT_LT(TilesIn("Pictures").size(), kPictures / 2);

    auto& list = *game.Find("ImagePicker/Files").Get<ScrollView>();
    // The scroll range grows as tiles are added, so the jump to its end is repeated until all of
    // them are built.
    game.WaitUntil([&] {
        list.ScrollTo(list.Range());
        return TilesIn("Pictures").size() == kPictures;
    });
}

} // namespace
