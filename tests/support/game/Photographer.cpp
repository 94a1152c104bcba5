/*
 * Places stickers, takes the pictures and opens the gallery as a player would, and gives tests the
 * folders, file names and colour differences to check the results with.
 */
#include "support/game/Photographer.h"

#include "pictures/stickers/SelectSticker.h"
#include "platform/files/Folders.h"

#include <algorithm>

using namespace engine;
namespace fs = std::filesystem;

namespace support {

SceneObject& Photographer::PlaceSticker(int number) {
    if (!IsShown("StickerScroll"))
        Take("Sticker");
    Tap("StickerScroll/Sticker" + std::to_string(number));
    // The new sticker is taken to be the last in the list, so it is fetched right after the tap.
    return *SelectSticker::instance->AllTattoo.back();
}

SceneObject& Photographer::PlaceSticker(int number, Vec2 place) {
    SceneObject& sticker = PlaceSticker(number);
    Drag(CenterOf(sticker), OnScreen(place));
    return sticker;
}

void Photographer::Finish() {
    // The picture button is on the main bar, so the tools are closed first.
    if (IsShown("BottomBarTools"))
        Tap("CloseTools");
    Tap("BottomBarMain/Picture");
    WaitUntilShown("ResultPage");
    // Until the page has faded in.
    Wait(0.3f);
}

void Photographer::OpenGallery() {
    Tap("Menu/Gallery");
    WaitUntilShown("GalleryPanel");
    Step();
}

fs::path Photographer::DesignsFolder() const {
    return platform::Get<platform::Folders>().persistentData / "SavedImages";
}

fs::path Photographer::AlbumFolder() const {
    return platform::Get<platform::Folders>().pictures / "Trimvale";
}

std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code missing;
    // With an error code, a missing folder yields no entries instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so sorting makes the lists comparable.
    std::ranges::sort(names);
    return names;
}

int Distance(Color32 a, Color32 b) {
    // {10, 20, 30, 255} and {13, 20, 25, 255} differ by 3, 0, 5 and 0, which gives 5.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

} // namespace support
